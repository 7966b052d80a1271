/*
 * Turns styled characters into glyphs once, then breaks them into rows and places them for a given
 * setting. Shaping leaves an advance and an ink box in ems for the characters; Lay settles the
 * size, breaks rows at it and multiplies by it only while placing. Measuring, shrinking and
 * balancing all break rows through RowsWithin, so they agree on where a line may end. Heights grow
 * upwards, so lines run down from the box's upper edge.
 */
#include "engine/text/TextLayout.h"

namespace Ruridid {

namespace {

// An inline picture's square and its margin on each side, in ems.
constexpr float kPictureSize = 1;
constexpr float kPictureMargin = 0.08f;

/// Lets a text fit a box that was made from its own measured size.
constexpr float kSlack = 1.0005f;
// Wrapped texts of up to this many lines are balanced.
constexpr size_t kBalancedRows = 4;
// Each step halves the range, so nine leave 1/512 of it: a search from 10 to 20 ends within about
// 0.02.
constexpr int kFitSteps = 9;

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\r' || code == U'\n';
}

bool IsControl(char32_t code) {
    return code < U' ';
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

} // namespace

// At the end of the text there is no character to read, so the place follows the last one's
// advance, or is the line's left edge when the last line is empty.
Rect TextLayout::Caret(int index) const {
    index = std::clamp(index, 0, int(characters.size()));
    const bool atEnd = index == int(characters.size());
    const TextLine& line = atEnd ? lines.back() : lines[characters[index].line];
    float x = line.box.min.x;
    if (!atEnd)
        x = characters[index].origin.x;
    else if (line.count > 0)
        x = characters.back().origin.x + characters.back().advance;
    return {{x, line.box.min.y}, {x, line.box.max.y}};
}

int TextLayout::CaretAt(Vec2 point) const {
    // Lines run downwards, so the first whose lower edge is not above the point is taken. The last
    // line is left out of the search and so answers for points below them all.
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [&](const TextLine& candidate) { return point.y >= candidate.box.min.y; });
    // The index after a line's last character belongs to the next line.
    const int last = line->first + line->count - (line + 1 == lines.end() ? 0 : 1);
    int index = line->first;
    // A character is passed once the point is beyond its middle: with origin 10 and advance 4, 11
    // stays before it and 13 goes after it.
    while (index < last && point.x > characters[index].origin.x + characters[index].advance / 2)
        ++index;
    return index;
}

ShapedText::ShapedText(const Font& font, std::vector<StyledCharacter> characters)
    : _characters(std::move(characters)), _metrics(_characters.size()), _capHeight(font.CapHeight()) {
    int runStart = 0;
    for (int i = 0; i < int(_characters.size()); ++i) {
        const bool isPicture = _characters[i].sprite >= 0;
        if (!isPicture && !IsControl(_characters[i].code))
            continue;
        ShapeRun(font, runStart, i);
        runStart = i + 1;
        if (isPicture) {
            // With a margin of 0.08 on both sides the advance is 1.16 ems, and the square centred
            // at 0.58 spans 0.08 to 1.08.
            const float advance = kPictureSize + 2 * kPictureMargin;
            _metrics[i] = {advance, Rect::FromCenter({advance / 2, _capHeight / 2}, Vec2(kPictureSize))};
        } else if (_characters[i].code == U'\t') {
            _metrics[i].advance = 1;
        }
    }
    ShapeRun(font, runStart, int(_characters.size()));
}

void ShapedText::ShapeRun(const Font& font, int first, int end) {
    if (first == end)
        return;
    std::u32string run;
    for (int i = first; i < end; ++i)
        run += _characters[i].code;
    for (ShapedGlyph glyph : font.Shape(run)) {
        glyph.character += first;
        Metrics& metrics = _metrics[glyph.character];
        // A character may get several glyphs: with advances 0.5 and 0.1 the second starts 0.5
        // further on and the character's advance becomes 0.6.
        glyph.offset.x += metrics.advance;
        metrics.advance += glyph.advance;
        if (glyph.ink.Width() <= 0)
            continue;
        const Rect ink{glyph.ink.min + glyph.offset, glyph.ink.max + glyph.offset};
        metrics.ink = Union(metrics.ink.value_or(ink), ink);
        _glyphs.push_back(glyph);
    }
}

float ShapedText::Advance(int index, const TextSetting& setting) const {
    const float advance = _metrics[index].advance;
    // Characters without an advance, such as line breaks, get no letter spacing either.
    return advance > 0 ? (advance + setting.letterSpacing) * _characters[index].scale : 0;
}

// Returns the index after the row's last character, beyond `first` while characters remain, which
// RowsWithin needs to come to an end. With advances of 1 and a limit of 4, "ab cd" passes the
// limit at "d" and goes back to 3, after the space.
int ShapedText::EndOfRow(int first, float limit, const TextSetting& setting) const {
    int lastBreak = first;
    bool hasInk = false;
    float pen = 0;
    for (int i = first; i < int(_characters.size()); ++i) {
        const char32_t code = _characters[i].code;
        if (code == U'\n')
            return i + 1;
        pen += Advance(i, setting);
        // Spaces never test the limit, so they may hang over the edge. Those before the first word
        // offer no break, which would leave a row of blanks.
        if (IsSpace(code)) {
            if (hasInk)
                lastBreak = i + 1;
            continue;
        }
        // The spacing after the row's last character does not count as width.
        if (pen - setting.letterSpacing * _characters[i].scale > limit && _metrics[i].advance > 0) {
            if (lastBreak > first)
                return lastBreak;
            if (setting.breakWords && i > first)
                return i;
        }
        hasInk = true;
    }
    return int(_characters.size());
}

float ShapedText::Limit(const TextSetting& setting, float size) {
    const bool wraps = setting.wrap && setting.box.Width() > 0 && size > 0;
    return wraps ? setting.box.Width() / size * kSlack : std::numeric_limits<float>::infinity();
}

std::vector<ShapedText::Row> ShapedText::BreakRows(const TextSetting& setting, float size) const {
    return RowsWithin(setting, Limit(setting, size));
}

std::vector<ShapedText::Row> ShapedText::BalancedRows(const TextSetting& setting, float size) const {
    const float limit = Limit(setting, size);
    const bool wraps = limit < std::numeric_limits<float>::infinity();
    std::vector<Row> rows = RowsWithin(setting, limit);
    // A short centred message that wrapped is laid out in lines of even length, so that no word is left alone on the
    // last. Text that is left or right aligned, as what is being typed, keeps its lines full.
    if (!wraps || setting.align != TextAlign::Center || rows.size() < 2 || rows.size() > kBalancedRows ||
        std::ranges::any_of(_characters, [](const StyledCharacter& each) { return each.code == U'\n'; }))
        return rows;
    // `wide` always gives the wanted number of rows, so it is the one used at the end; `narrow`
    // only rises to widths that gave another number.
    float narrow = 0, wide = limit;
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        (RowsWithin(setting, middle).size() == rows.size() ? wide : narrow) = middle;
    }
    rows = RowsWithin(setting, wide);
    // The narrowest width with as many rows can still leave the last word alone, after a long first row.
    KeepLastWordCompany(rows, setting, limit);
    return rows;
}

ShapedText::Row ShapedText::MeasureRow(int first, int count, const TextSetting& setting) const {
    Row row{first, count};
    float pen = 0;
    for (int i = first; i < first + count; ++i) {
        pen += Advance(i, setting);
        row.scale = std::max(row.scale, _characters[i].scale);
        // Width stops at the last visible character, so trailing spaces do not shift a centred or
        // right-aligned line.
        if (!IsSpace(_characters[i].code))
            row.width = pen - setting.letterSpacing * _characters[i].scale;
    }
    return row;
}

// Needs at least two rows. With "one two " above "three", the word start moves from 8 back over
// the space to 7 and over "two" to 4, leaving "one " above "two three".
void ShapedText::KeepLastWordCompany(std::vector<Row>& rows, const TextSetting& setting, float limit) const {
    Row &previous = rows[rows.size() - 2], &last = rows.back();
    const auto space = [&](int i) { return IsSpace(_characters[i].code); };
    const int end = last.first + last.count;
    int ink = end;
    while (ink > last.first && space(ink - 1))
        --ink;
    for (int i = last.first; i < ink; ++i)
        if (space(i))
            return;
    // The start of the previous row's last word, which must not be its only one.
    int word = last.first;
    while (word > previous.first && space(word - 1))
        --word;
    while (word > previous.first && !space(word - 1))
        --word;
    if (word <= previous.first)
        return;
    const Row joined = MeasureRow(word, end - word, setting);
    if (joined.width > limit)
        return;
    previous = MeasureRow(previous.first, word - previous.first, setting);
    last = joined;
}

std::vector<ShapedText::Row> ShapedText::RowsWithin(const TextSetting& setting, float limit) const {
    std::vector<Row> rows;
    for (int first = 0; first < int(_characters.size()); first += rows.back().count)
        rows.push_back(MeasureRow(first, EndOfRow(first, limit, setting) - first, setting));
    // The loop starts no row after a closing line break or in an empty text, so one without
    // characters is added; its scale of 1 gives it a height.
    if (_characters.empty() || _characters.back().code == U'\n')
        rows.push_back({.first = int(_characters.size()), .scale = 1});
    return rows;
}

Vec2 ShapedText::Extent(std::span<const Row> rows, const TextSetting& setting) {
    Vec2 extent;
    for (const Row& row : rows)
        extent = {std::max(extent.x, row.width), extent.y + row.scale * setting.lineHeight};
    return extent;
}

Vec2 ShapedText::Measure(const TextSetting& setting) const {
    return Extent(BreakRows(setting, setting.size), setting) * setting.size;
}

float ShapedText::FitSize(const TextSetting& setting) const {
    const Vec2 room = setting.box.Size() * kSlack;
    // Rows are broken anew for each size, since a smaller one lets more ems into a row.
    const auto fits = [&](float size) {
        const Vec2 extent = Extent(BreakRows(setting, size), setting) * size;
        return (room.x <= 0 || extent.x <= room.x) && (room.y <= 0 || extent.y <= room.y);
    };
    if (setting.minSize >= setting.size || fits(setting.size))
        return setting.size;
    float small = setting.minSize, large = setting.size;
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

TextLayout ShapedText::Lay(const TextSetting& setting) const {
    TextLayout layout;
    const float size = layout.size = FitSize(setting);
    const std::vector<Row> rows = BalancedRows(setting, size);
    // Relies on the enums' order: 0, 1 and 2 become shares of 0, 0.5 and 1 of the spare room. With
    // 100 of height and 40 of text, Middle starts 30 below the upper edge.
    const float shareLeft = float(setting.align) / 2, shareAbove = float(setting.verticalAlign) / 2;
    float top = setting.box.max.y - (setting.box.Height() - Extent(rows, setting).y * size) * shareAbove;

    layout.characters.reserve(_characters.size());
    for (const Row& row : rows) {
        const float height = row.scale * setting.lineHeight * size;
        const float left = setting.box.min.x + (setting.box.Width() - row.width * size) * shareLeft;
        // Capitals sit in the middle of their line, so that a letter looks centred on its card.
        Vec2 pen(left, top - (height + _capHeight * row.scale * size) / 2);
        const TextLine line{row.first, row.count, {{left, top - height}, {left + row.width * size, top}}, pen.y};
        // Rows cover the text without gaps, so a laid out character keeps the index of its source,
        // which carets rely on.
        for (int i = row.first; i < row.first + row.count; ++i) {
            const std::optional<Rect>& ink = _metrics[i].ink;
            const float advance = Advance(i, setting) * size, em = _characters[i].scale * size;
            const Rect quad = ink ? Rect{pen + ink->min * em, pen + ink->max * em} : Rect{pen, pen + Vec2(advance, 0)};
            layout.characters.push_back(
                {_characters[i].code, int(layout.lines.size()), ink.has_value(), quad, pen, advance});
            pen.x += advance;
        }
        layout.bounds = layout.lines.empty() ? line.box : Union(layout.bounds, line.box);
        layout.lines.push_back(line);
        top -= height;
    }
    return layout;
}

} // namespace Ruridid
