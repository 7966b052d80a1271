#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

/// Far more than any content file needs: a file past it is refused before it is parsed.
inline constexpr size_t kLargestContentFile = 1 << 20;
/// Far more than any line that a child reads or hears, or any list that a table holds: a longer text is refused.
inline constexpr size_t kLongestContentText = 8 << 10;

/// One value of a YAML file (nothing, a scalar, a list or an ordered map) that remembers its file and line.
/// Values never change, so copies are cheap. An accessor given the wrong kind throws ContentError with that place.
class Data {
public:
    using Entry = std::pair<std::string, Data>;

    Data() = default;

    /// Throws ContentError, naming the file and the line, for YAML that cannot be read, for a file larger than
    /// kLargestContentFile or not valid UTF-8, and for a text longer than kLongestContentText.
    static Data Parse(std::string_view yaml, std::string_view fileName);
    /// Throws ContentError, naming the file and the line, unless `text` is valid UTF-8 and no larger than
    /// kLargestContentFile.
    static void CheckContentText(std::string_view text, std::string_view fileName);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    /// True for a scalar that reads as a number.
    bool IsNumber() const;

    const std::string& Text() const;
    bool AsBool() const;
    long long AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return float(AsDouble()); }

    /// The items of a list; none for a null value.
    const std::vector<Data>& Items() const;
    /// The entries of a map; none for a null value.
    const std::vector<Entry>& Entries() const;
    /// The value under a key of a map; a null pointer when there is none or this is no map.
    const Data* Find(std::string_view key) const;
    const Data& Get(std::string_view key) const;

    // New values that report this one's place.
    Data WithText(std::string text) const;
    Data WithItems(std::vector<Data> items) const;
    Data WithEntries(std::vector<Entry> entries) const;

    /// Whether both hold the same values, read from the same places of the same parse, all the way down.
    bool SameAs(const Data& other) const;
    /// Equal for values that are the same as each other.
    size_t Hash() const;

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Node;
    friend class DataBuilder;

    std::shared_ptr<Node> Derive() const;

    std::shared_ptr<const Node> _node;
};

} // namespace Ruridid
