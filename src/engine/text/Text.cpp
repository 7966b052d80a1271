/*
 * Shapes, lays out and draws a text whose public fields may change without notice. Nothing marks
 * it as changed; instead each cache keeps the inputs that it was made from. Shaped compares the
 * source of the glyphs, Layout and PreferredSize compare a TextSetting, and each redoes its work
 * only on a difference. Draw refreshes all this through Layout, then goes over the glyphs for
 * shadow, outline and face, and adds the pictures last.
 */
#include "engine/text/Text.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/scene/App.h"
#include "engine/text/GlyphAtlas.h"

namespace Ruridid {

namespace {

constexpr Color kInk = Color::FromRgb(0x3B2A5A);
constexpr std::string_view kStar = "ui/star";

/// The fonts in use, which stay loaded, and the glyphs drawn from them.
class Fonts : public Tracked {
public:
    Fonts() {
        // Trim drops every texture that the atlas has handed out, so it is tied to a fixed point
        // ahead of rendering and not to a lookup in the middle of drawing.
        App::Current().On(FramePhase::BeforeRender) += Bind(this, [this] { atlas.Trim(); });
    }

    const Font& Load(const std::string& address) {
        // Builds the Font in place only for a new address. Map nodes stay where they are, which
        // `_font` in each Text and the atlas keys, both plain pointers, depend on.
        return _fonts.try_emplace(address, Assets::Current().Get(address, ".ttf .otf").path).first->second;
    }

    GlyphAtlas atlas;

private:
    std::map<std::string, Font> _fonts;
};

} // namespace

Text::Text() {
    color = kInk;
    shadowColor = kInk.WithAlpha(0.3f);
}

void Text::SetText(std::string value) {
    text = std::move(value);
    // Ends the effects even when the new text equals the old one, which Shaped would not notice.
    ClearEffects();
}

const TextLayout& Text::Layout() const {
    // Has to come before the comparison: new glyphs reset `_laidWith`, and an empty optional
    // differs from every setting.
    const ShapedText& shaped = Shaped();
    if (const TextSetting setting = Setting(); _laidWith != setting) {
        _layout = shaped.Lay(setting);
        _laidWith = setting;
    }
    return _layout;
}

const TextCharacter& Text::Character(int index) const {
    return At(Layout().characters, index, text);
}

Vec2 Text::PreferredSize(float width) const {
    const ShapedText& shaped = Shaped();
    // Has a cache apart from the layout's, so that asking for a size does not throw away the lines
    // being drawn.
    if (const TextSetting setting = SettingIn({{}, {width, 0}}); _measuredWith != setting) {
        _measured = shaped.Measure(setting);
        _measuredWith = setting;
    }
    return _measured;
}

Vec2 Text::NaturalSize(float width) const {
    const Vec2 given = box * UnitsPerPixel();
    // A little slack, so that rounding cannot wrap or shrink a text inside its own measure.
    const Vec2 measured = PreferredSize(given.x > 0 ? given.x : width) + 0.1f * UnitsPerPixel();
    return {given.x > 0 ? given.x : measured.x, given.y > 0 ? given.y : measured.y};
}

CharacterEffect& Text::Effect(int index) {
    // Shaped drops the effects of an older text, so it must run before one is handed out, or the
    // new effect would be lost at the next drawing.
    const int count = int(Shaped().Characters().size());
    if (index >= int(_effects.size()))
        _effects.resize(std::max(index + 1, count));
    return At(_effects, index, text);
}

Color Text::CharacterColor(int index) const {
    const auto characters = Shaped().Characters();
    const StyledCharacter& character = At(characters, index, text);
    const bool keepsOwnColors = character.sprite >= 0 && !character.tinted;
    // The effect wins over the tag, and the tag over the text. The text's alpha is left out
    // because Draw applies it through the tint.
    return EffectOf(index).color.value_or(keepsOwnColors ? Color() : character.color.value_or(color.WithAlpha(1)));
}

Rect Text::LocalRect() const {
    const float unitsPerPixel = UnitsPerPixel();
    Rect rect = Layout().bounds;
    // Effects may be fewer or more than the characters, so only indexes that have both are
    // visited. Moved characters can widen the bounds but never narrow them.
    for (int i = 0; i < int(std::min(_effects.size(), _layout.characters.size())); ++i) {
        const Rect quad = Placed(_layout.characters[i].quad, i, unitsPerPixel);
        rect = {glm::min(rect.min, quad.min), glm::max(rect.max, quad.max)};
    }
    // The margin is the same on opposite sides, whichever way the shadow falls: a shadow of (4,
    // -4) with an outline of 2 adds 6 all round.
    const Vec2 margin = (glm::abs(shadow) + outline) * unitsPerPixel;
    return {rect.min - margin, rect.max + margin};
}

void Text::Draw(DrawList& list) {
    // Besides testing the size, this brings `_layout`, `_shaped` and `_font` up to date, which the
    // passes below read directly.
    if (Layout().size <= 0)
        return;
    list.SetTint(Color().WithAlpha(color.a));
    if (shadow != Vec2())
        DrawGlyphs(list, Pass::Shadow);
    if (outline > 0)
        DrawGlyphs(list, Pass::Outline);
    DrawGlyphs(list, Pass::Face);
    DrawPictures(list);
}

void Text::Validate() {
    for (const StyledCharacter& character : Shaped().Characters()) {
        // Control characters such as a line break need no glyph. `_font` is set by the call to
        // Shaped above.
        if (character.sprite >= 0)
            PictureOf(character.sprite);
        else if (character.code >= U' ' && !_font->Has(character.code))
            throw ContentError(Format("{0} has no glyph for '{1}'", font, Utf8::Encode(character.code)));
    }
}

float Text::UnitsPerPixel() const {
    return _placement.UnitsPerPixel(Object());
}

TextSetting Text::Setting() const {
    // Each side is chosen by itself: a box of (200, 0) in a rectangle of 300 by 100 gives 200 by
    // 100, in units of one pixel. With neither, the side is 0, which sets no limit.
    const Vec2 own = box * UnitsPerPixel();
    const UiRect* rect = _placement.RectOf(Object());
    const Rect given = rect ? rect->LocalRect() : Rect();
    return SettingIn(
        Rect::FromCenter(given.Center(), {own.x > 0 ? own.x : given.Width(), own.y > 0 ? own.y : given.Height()}));
}

TextSetting Text::SettingIn(const Rect& area) const {
    const float unitsPerPixel = UnitsPerPixel();
    // Without autoSize the smallest size equals the full one, which leaves nothing to shrink.
    return {.box = area,
            .size = size * unitsPerPixel,
            .minSize = (autoSize ? minSize : size) * unitsPerPixel,
            .align = align,
            .verticalAlign = verticalAlign,
            .wrap = wrap,
            .breakWords = breakWords,
            .lineHeight = lineHeight,
            .letterSpacing = letterSpacing};
}

const ShapedText& Text::Shaped() const {
    // The size counts as a source because tags may give sizes in pixels, which are parsed as
    // shares of it.
    if (_font && _source.text == text && _source.font == font && _source.rich == rich && _source.capitals == capitals &&
        _source.size == size)
        return _shaped;
    // Effects go by character index, so a new text voids them, while a new font or size does not.
    if (_source.text != text)
        _effects.clear();
    _font = &App::Current().Get<Fonts>().Load(font);
    std::vector<StyledCharacter> characters = rich ? ParseRichText(text, size) : ParsePlainText(text);
    if (capitals)
        for (StyledCharacter& character : characters)
            character.code = Utf8::ToUpper(character.code);
    _shaped = ShapedText(*_font, std::move(characters));
    // Written only after shaping has succeeded. If loading or shaping throws, the old source still
    // differs and the next call tries again.
    _source = {text, font, rich, capitals, size};
    _laidWith.reset();
    _measuredWith.reset();
    return _shaped;
}

const CharacterEffect& Text::EffectOf(int index) const {
    static const CharacterEffect kNone;
    return index < int(_effects.size()) ? _effects[index] : kNone;
}

// Scales about the middle of the character's own quad, not of `rect`, so that face, outline and
// shadow stay together. With a middle of 10, an offset of 5 and a scale of 2, an edge at 12 goes
// to 19.
Rect Text::Placed(const Rect& rect, int index, float unitsPerPixel) const {
    const CharacterEffect& effect = EffectOf(index);
    const Vec2 middle = _layout.characters[index].quad.Center(), moved = middle + effect.offset * unitsPerPixel;
    return {moved + (rect.min - middle) * effect.scale, moved + (rect.max - middle) * effect.scale};
}

const Picture& Text::PictureOf(int sprite) {
    // Fills the public list itself on first need, which is why this method and its callers are not
    // const.
    if (sprites.empty())
        sprites.push_back(Assets::Current().Load<Picture>(kStar));
    if (sprite >= int(sprites.size()) || !sprites[sprite])
        throw ContentError(Format("There is no picture {0} for the text '{1}'", sprite, text));
    return *sprites[sprite];
}

void Text::DrawGlyphs(DrawList& list, Pass pass) const {
    GlyphAtlas& atlas = App::Current().Get<Fonts>().atlas;
    const float unitsPerPixel = UnitsPerPixel(), screenPixelsPerUnit = list.PixelsPerLocalUnit();
    // Outline and shadow shrink with an auto-sized text.
    const float growth = pass == Pass::Face ? 0 : outline / size;
    const Vec2 shift = pass == Pass::Shadow ? shadow / size * _layout.size : Vec2();
    for (const ShapedGlyph& glyph : _shaped.Glyphs()) {
        const int index = glyph.character;
        const CharacterEffect& effect = EffectOf(index);
        const Color face = CharacterColor(index);
        Color ink = pass == Pass::Face ? face.WithAlpha(1) : pass == Pass::Outline ? outlineColor : shadowColor;
        // What lies behind the face fades sooner, or it would show through and muddy it.
        const float alpha = face.a * effect.alpha;
        // At a face alpha of 0.5 the parts behind have 0.25. `color.a` is in the tint already, so
        // multiplying by it here makes them fade with its square too.
        ink.a *= pass == Pass::Face ? alpha : alpha * alpha * color.a;

        const float em = _shaped.Characters()[index].scale * _layout.size;
        // The effect's scale is included so that an enlarged letter is drawn larger and not
        // stretched. A negative scale mirrors, hence the absolute values.
        const float onScreen = em * screenPixelsPerUnit * std::max(std::abs(effect.scale.x), std::abs(effect.scale.y));
        // Written as a negation so that a size that is not a number is skipped as well.
        if (ink.a <= 0 || !(onScreen > 0))
            continue;
        const GlyphAtlas::Entry& entry = atlas.Find(*_font, glyph.id, onScreen, growth);
        if (!entry.texture)
            continue;
        const Vec2 origin = _layout.characters[index].origin + glyph.offset * em + shift;
        list.SetTexture(entry.texture);
        list.AddQuad(Placed({origin + entry.quad.min * em, origin + entry.quad.max * em}, index, unitsPerPixel),
                     entry.uv, ink);
    }
}

void Text::DrawPictures(DrawList& list) {
    for (int index = 0; index < int(_layout.characters.size()); ++index) {
        const int sprite = _shaped.Characters()[index].sprite;
        if (sprite < 0)
            continue;
        const Picture& picture = PictureOf(sprite);
        const Rect& square = _layout.characters[index].quad;
        // The longer side becomes 1, so the picture keeps its shape within the character's square:
        // 200 by 100 pixels give (1, 0.5).
        const Vec2 shape = picture.PixelSize() / std::max(picture.PixelSize().x, picture.PixelSize().y);
        const Color tint = CharacterColor(index);
        list.AddPicture(picture,
                        Placed(Rect::FromCenter(square.Center(), square.Size() * shape), index, UnitsPerPixel()),
                        tint.WithAlpha(tint.a * EffectOf(index).alpha));
    }
}

} // namespace Ruridid
