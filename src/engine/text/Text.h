#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiRect.h"

namespace Ruridid {

/// A change to how one character is drawn, which needs no new layout.
struct CharacterEffect {
    /// In place of the text's or the tag's colour.
    std::optional<Color> color;
    float alpha = 1;
    /// In design pixels.
    Vec2 offset;
    /// About the middle of the character.
    Vec2 scale{1};
};

/// Draws text, in the world or in UI. Its fields are in design pixels in both; what its methods take and give is in the
/// object's local space. Fields may be set at any time: it lays itself out again when next asked or drawn.
class Text : public Renderer, public IUiContent {
public:
    Text();

    std::string text;
    /// The em: capitals are 0.71 of it high.
    float size = 48;
    /// Centred on the object. A side left at zero is that of the object's UiRect, or else has no limit.
    Vec2 box;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Lets a word that is wider than the box be cut between lines.
    bool breakWords = false;
    /// Shrinks the text, down to `minSize`, until it fits the box.
    bool autoSize = false;
    float minSize = 12;
    /// In ems.
    float lineHeight = 1.25f, letterSpacing = 0;
    float outline = 0;
    Color outlineColor;
    /// Where the shadow falls; zero casts none.
    Vec2 shadow;
    Color shadowColor;
    /// Draws every letter as a capital, whatever its case in `text`.
    bool capitals = false;
    /// Whether tags are read. Switch it off for whatever a user has typed.
    bool rich = true;
    /// The pictures of the `sprite` tag. Left empty, picture 0 is the star.
    std::vector<std::shared_ptr<Picture>> sprites;
    std::string font = "fonts/andika-bold";

    const std::string& GetText() const { return text; }
    /// Also ends every character's effect.
    void SetText(std::string value);

    /// A record of each character and line. It holds until the text or its setting next changes.
    const TextLayout& Layout() const;
    int CharacterCount() const { return int(Layout().characters.size()); }
    /// Throws for an index that has no character.
    const TextCharacter& Character(int index) const;
    /// The room that the lines take as they are laid out now.
    Vec2 RenderedSize() const { return Layout().bounds.Size(); }
    /// The room that it asks for at full size when wrapped at `width`; zero is no limit.
    Vec2 PreferredSize(float width = 0) const;

    /// Lasts until the text changes. An index past the end has an effect too, which shows nowhere.
    CharacterEffect& Effect(int index);
    void ClearEffects() { _effects.clear(); }
    /// A character's colour from its effect, its tag or the text, without the text's own alpha.
    Color CharacterColor(int index) const;

    Vec2 NaturalSize(float width) const override;
    Rect LocalRect() const override;
    void Draw(DrawList& list) override;

private:
    enum class Pass { Shadow, Outline, Face };

    /// What the glyphs were made from.
    struct Source {
        std::string text, font;
        bool rich = false, capitals = false;
        float size = 0;
    };

    void Validate() override;

    float UnitsPerPixel() const;
    TextSetting SettingIn(const Rect& area) const;
    TextSetting Setting() const;
    const ShapedText& Shaped() const;
    const CharacterEffect& EffectOf(int index) const;
    Rect Placed(const Rect& rect, int index, float unitsPerPixel) const;
    const Picture& PictureOf(int sprite);
    void DrawGlyphs(DrawList& list, Pass pass) const;
    void DrawPictures(DrawList& list);

    UiPlacement _placement;
    mutable Source _source;
    mutable const Font* _font = nullptr;
    mutable ShapedText _shaped;
    mutable std::optional<TextSetting> _laidWith, _measuredWith;
    mutable Vec2 _measured;
    mutable TextLayout _layout;
    mutable std::vector<CharacterEffect> _effects;

    BOOST_DESCRIBE_CLASS(Text, (Renderer),
                         (text, size, box, align, verticalAlign, wrap, breakWords, autoSize, minSize, lineHeight,
                          letterSpacing, outline, outlineColor, shadow, shadowColor, capitals, rich, sprites, font),
                         (), ())
};

} // namespace Ruridid
