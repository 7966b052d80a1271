/*
 * Turns UTF-8 text into a flat list of characters that each carry their own look. Parser walks the
 * code points and offers each closed pair of angle brackets to ApplyTag; what that refuses is
 * added as plain characters. Colour and size tags push to and pop from two stacks, whose tops
 * style whatever Add appends, pictures and line breaks included.
 */
#include "engine/text/RichText.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"

#include <charconv>

namespace Ruridid {

namespace {

constexpr char32_t kPictureCharacter = U'\uFFFC';
constexpr float kLargestScale = 20;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12px" and an empty text give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A word of a tag: `name` or `name=value`.
struct Attribute {
    std::string name, value;
};

// Quotes are removed before the split, so they do not hold a value with spaces together. `sprite
// index="2"` gives `sprite` with an empty value and `index` with 2.
std::vector<Attribute> ParseAttributes(std::string_view tag) {
    std::vector<Attribute> attributes;
    for (const std::string& word : Split(ReplaceAll(tag, "\"", ""), ' ')) {
        const size_t equals = word.find('=');
        if (!word.empty())
            attributes.push_back({word.substr(0, equals), equals == word.npos ? "" : word.substr(equals + 1)});
    }
    return attributes;
}

class Parser {
public:
    explicit Parser(float textSize) : _textSize(textSize) {}

    std::vector<StyledCharacter> Parse(std::u32string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            // Stops at either bracket, so in `a < b <br>` the first one stays text and the tag is
            // still read.
            const size_t end = text[i] == U'<' ? text.find_first_of(U"<>", i + 1) : text.npos;
            if (end != text.npos && text[end] == U'>' && ApplyTag(Utf8::Encode(text.substr(i + 1, end - i - 1))))
                i = end;
            else
                Add(text[i]);
        }
        // Empties the parser, which therefore serves for one text.
        return std::move(_characters);
    }

private:
    // The reference holds only until the next Add, which may move the list.
    StyledCharacter& Add(char32_t code) {
        return _characters.emplace_back(StyledCharacter{code, _colors.back(), _scales.back()});
    }

    bool ApplyTag(std::string_view tag) {
        const std::vector<Attribute> attributes = ParseAttributes(tag);
        if (attributes.empty())
            return false;
        const auto& [name, value] = attributes.front();
        if (name == "color")
            return Open(_colors, Color::Parse(value));
        if (name == "/color")
            return Close(_colors);
        if (name == "size")
            return Open(_scales, ParseScale(value));
        if (name == "/size")
            return Close(_scales);
        if (name == "sprite")
            return AddSprite(attributes);
        if (name == "br")
            Add(U'\n');
        return name == "br";
    }

    template <class Stack, class Value>
    static bool Open(Stack& stack, const std::optional<Value>& value) {
        // A value that cannot be read leaves the stack alone, and false keeps the tag visible as
        // text.
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class Stack>
    static bool Close(Stack& stack) {
        // The bottom entry is the untagged look, which Add always reads, so a surplus closing tag
        // is swallowed without removing it.
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    std::optional<float> ParseScale(std::string_view value) const {
        const bool percent = value.ends_with('%');
        // `percent` counts as 1 here and cuts off the sign.
        const std::optional<float> number = ParseNumber<float>(value.substr(0, value.size() - percent));
        if (!number || !std::isfinite(*number) || *number < 0 || _textSize <= 0)
            return std::nullopt;
        // Measured against the text and not the enclosing tag, so nested sizes do not multiply. At
        // a text size of 48, "24" gives 0.5 and "150%" gives 1.5.
        return std::min(*number / (percent ? 100 : _textSize), kLargestScale);
    }

    bool AddSprite(const std::vector<Attribute>& attributes) {
        int index = -1;
        bool tinted = false;
        for (const auto& [name, value] : attributes) {
            if (name == "sprite" || name == "index")
                index = ParseNumber<int>(value).value_or(-1);
            else if (name == "tint")
                tinted = value != "0";
        }
        // Without a usable index nothing has been added yet, so the tag can still stay as text.
        if (index < 0)
            return false;
        StyledCharacter& picture = Add(kPictureCharacter);
        picture.sprite = index;
        picture.tinted = tinted;
        return true;
    }

    float _textSize;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<float> _scales{1.f};
    std::vector<StyledCharacter> _characters;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float textSize) {
    return Parser(textSize).Parse(Utf8::Decode(text));
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (char32_t code : Utf8::Decode(text))
        characters.push_back({code});
    return characters;
}

} // namespace Ruridid
