#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <boost/describe.hpp>

#include <span>

namespace Ruridid {

BOOST_DEFINE_ENUM_CLASS(TextAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(TextVerticalAlign, Top, Middle, Bottom)

/// Where one character was laid out. Tags have no record; spaces, line breaks and inline pictures do.
struct TextCharacter {
    char32_t code = 0;
    int line = 0;
    /// False for white space, whose quad is its advance on the baseline.
    bool isVisible = false;
    /// What it inks.
    Rect quad;
    /// The pen on the baseline before the character, and how far the character moves it.
    Vec2 origin;
    float advance = 0;
};

struct TextLine {
    int first = 0, count = 0;
    /// From the first character to the last visible one, the whole line's height.
    Rect box;
    float baseline = 0;
};

/// How a text is set. All lengths share one unit, which the layout's results then have too.
struct TextSetting {
    /// A side of no length sets no limit, and the text is aligned on that point.
    Rect box;
    float size = 1;
    /// Below `size`, lets the text shrink this far to fit the box.
    float minSize = 1;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool breakWords = false;
    /// In ems.
    float lineHeight = 1.25f, letterSpacing = 0;

    bool operator==(const TextSetting&) const = default;
};

struct TextLayout {
    std::vector<TextCharacter> characters;
    /// Never empty: an empty text has one empty line.
    std::vector<TextLine> lines;
    /// The size that fitted.
    float size = 0;
    /// The lines' boxes together.
    Rect bounds;

    /// The caret before character `index` (at the end for the count), as a line-high rectangle of no width.
    Rect Caret(int index) const;
    /// The caret index nearest to a point.
    int CaretAt(Vec2 point) const;
};

/// A text turned into glyphs once, which can then be measured and laid out at any size and in any box.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(const Font& font, std::vector<StyledCharacter> characters);

    std::span<const StyledCharacter> Characters() const { return _characters; }
    /// Offsets are from the origin of each glyph's character.
    std::span<const ShapedGlyph> Glyphs() const { return _glyphs; }

    /// The room taken at the setting's full size.
    Vec2 Measure(const TextSetting& setting) const;
    TextLayout Lay(const TextSetting& setting) const;

private:
    struct Metrics {
        float advance = 0;
        std::optional<Rect> ink;
    };
    /// A line in ems.
    struct Row {
        int first = 0, count = 0;
        float width = 0, scale = 0;
    };

    void ShapeRun(const Font& font, int first, int end);
    float Advance(int index, const TextSetting& setting) const;
    int EndOfRow(int first, float limit, const TextSetting& setting) const;
    /// How many ems a row may take at a size; infinite when the text does not wrap.
    static float Limit(const TextSetting& setting, float size);
    /// The rows at a size, each filled as far as it goes.
    std::vector<Row> BreakRows(const TextSetting& setting, float size) const;
    /// The same number of rows, as even as they can be: how a short message is laid out.
    std::vector<Row> BalancedRows(const TextSetting& setting, float size) const;
    /// The characters from `first` on, as one row.
    Row MeasureRow(int first, int count, const TextSetting& setting) const;
    /// Gives a last row of one word the word before it too, where the two fit.
    void KeepLastWordCompany(std::vector<Row>& rows, const TextSetting& setting, float limit) const;
    std::vector<Row> RowsWithin(const TextSetting& setting, float limit) const;
    static Vec2 Extent(std::span<const Row> rows, const TextSetting& setting);
    float FitSize(const TextSetting& setting) const;

    std::vector<StyledCharacter> _characters;
    std::vector<Metrics> _metrics;
    std::vector<ShapedGlyph> _glyphs;
    float _capHeight = 0;
};

} // namespace Ruridid
