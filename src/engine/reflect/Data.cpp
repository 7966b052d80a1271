/*
 * Turns YAML text into a tree of immutable values that know their file and line, and reads them
 * back with checks of their kind. Parse checks the text, lets yaml-cpp load it, and has
 * DataBuilder copy the result into nodes. Accessors then work on those nodes, and a failed one
 * reports through Fail, which puts Place before the message. Copies of a Data share its node, and
 * the With methods make a new node instead of changing one.
 */
#include "engine/reflect/Data.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <functional>

namespace Ruridid {

// What a Data points to. All nodes of one parse share the same `file` string, so its address tells
// one parse from another. `line` counts from 1, and is 0 in a node derived from a Data without
// one. The alternative held in `value` is the kind, with monostate for null.
struct Data::Node {
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::variant<std::monostate, std::string, std::vector<Data>, std::vector<Entry>> value;
};

// Copies a yaml-cpp tree into nodes, depth first. It is a friend of Data because it sets `_node`
// directly.
class DataBuilder {
public:
    explicit DataBuilder(std::string_view fileName) : _file(std::make_shared<std::string>(fileName)) {}

    /// `key` is the key that the value is under, for the message of a failure.
    Data Build(const YAML::Node& yaml, int line, int depth, std::string_view key = {}) const {
        // A null takes the line passed in, which is that of its key or its list, or 1 for the
        // whole file. Other values use their own mark, which yaml-cpp counts from 0.
        auto node = std::make_shared<Data::Node>(_file, yaml.IsNull() ? line : yaml.Mark().line + 1);
        Data data;
        // Set before the node is filled, so that Fail can name the place, and Find below sees the
        // entries added so far.
        data._node = node;
        // Build calls itself for each level, so this bounds the stack it uses. The root has depth
        // 0, and depth 200 still passes.
        if (depth > 200)
            data.Fail("nested too deeply");
        if (yaml.IsScalar()) {
            if (yaml.Scalar().size() > kLongestContentText)
                data.Fail(Format("{0}a text of {1} bytes is longer than the {2} that a text may have",
                                 key.empty() ? "" : Format("'{0}' holds ", key), yaml.Scalar().size(),
                                 kLongestContentText));
            // Just the text is kept, so a quoted number and a plain one read alike.
            node->value = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            auto& items = node->value.emplace<std::vector<Data>>();
            // Items pass on the key of their list, so that the message about a text that is too
            // long can name it.
            for (const YAML::Node& item : yaml)
                items.push_back(Build(item, node->line, depth + 1, key));
        } else if (yaml.IsMap()) {
            auto& entries = node->value.emplace<std::vector<Data::Entry>>();
            for (const auto& entry : yaml) {
                // Built before the check for a duplicate, so that the failure names the place of
                // the second value, not that of the map.
                Data value = Build(entry.second, entry.first.Mark().line + 1, depth + 1, entry.first.Scalar());
                if (data.Find(entry.first.Scalar()))
                    value.Fail(Format("'{0}' is given twice", entry.first.Scalar()));
                entries.emplace_back(entry.first.Scalar(), std::move(value));
            }
        }
        return data;
    }

private:
    std::shared_ptr<const std::string> _file;
};

namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: 12px fails, and so does 1.5 when read as an integer. A
    // number out of range gives an error too. NaN passes for a double, so the callers rule it out.
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

void Data::CheckContentText(std::string_view text, std::string_view fileName) {
    if (text.size() > kLargestContentFile)
        throw ContentError(Format("{0}: {1} bytes is larger than the {2} that a content file may have", fileName,
                                  text.size(), kLargestContentFile));
    if (const size_t invalid = Utf8::FindInvalid(text); invalid != std::string_view::npos)
        throw ContentError(Format("{0}:{1}: the text is not valid UTF-8", fileName,
                                  std::ranges::count(text.substr(0, invalid), '\n') + 1));
}

Data Data::Parse(std::string_view yaml, std::string_view fileName) {
    CheckContentText(yaml, fileName);
    try {
        return DataBuilder(fileName).Build(YAML::Load(std::string(yaml)), 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(Format("{0}:{1}: {2}", fileName, error.mark.line + 1, error.msg));
    }
}

bool Data::IsNull() const {
    return !_node || std::holds_alternative<std::monostate>(_node->value);
}

bool Data::IsScalar() const {
    return _node && std::holds_alternative<std::string>(_node->value);
}

bool Data::IsList() const {
    return _node && std::holds_alternative<std::vector<Data>>(_node->value);
}

bool Data::IsMap() const {
    return _node && std::holds_alternative<std::vector<Entry>>(_node->value);
}

bool Data::IsNumber() const {
    double number = 0;
    return IsScalar() && ParseNumber(Text(), number) && !std::isnan(number);
}

const std::string& Data::Text() const {
    if (!IsScalar())
        Fail("expected a single value");
    return std::get<std::string>(_node->value);
}

bool Data::AsBool() const {
    if (Text() != "true" && Text() != "false")
        Fail(Format("expected true or false, not '{0}'", Text()));
    return Text() == "true";
}

long long Data::AsInteger() const {
    long long number = 0;
    if (!ParseNumber(Text(), number))
        Fail(Format("expected a whole number, not '{0}'", Text()));
    return number;
}

double Data::AsDouble() const {
    double number = 0;
    if (!ParseNumber(Text(), number) || std::isnan(number))
        Fail(Format("expected a number, not '{0}'", Text()));
    return number;
}

const std::vector<Data>& Data::Items() const {
    // A static, because the method returns a reference that must outlive the call.
    static const std::vector<Data> none;
    if (IsNull())
        return none;
    if (!IsList())
        Fail("expected a list");
    return std::get<std::vector<Data>>(_node->value);
}

const std::vector<Data::Entry>& Data::Entries() const {
    static const std::vector<Entry> none;
    if (IsNull())
        return none;
    if (!IsMap())
        Fail("expected a map");
    return std::get<std::vector<Entry>>(_node->value);
}

// Compares the keys in the order of the file. The pointer leads into the shared node, so it holds
// only while some Data keeps that node or one above it alive.
const Data* Data::Find(std::string_view key) const {
    if (IsMap())
        for (const auto& [name, value] : Entries())
            if (name == key)
                return &value;
    return nullptr;
}

const Data& Data::Get(std::string_view key) const {
    const Data* value = Find(key);
    if (!value)
        Fail(Format("'{0}' is missing", key));
    return *value;
}

// A null node at this one's place, still open to change; the With methods fill it before it
// becomes const in a Data.
std::shared_ptr<Data::Node> Data::Derive() const {
    return _node ? std::make_shared<Node>(_node->file, _node->line) : std::make_shared<Node>();
}

Data Data::WithText(std::string text) const {
    Data data;
    const auto node = Derive();
    node->value = std::move(text);
    data._node = node;
    return data;
}

Data Data::WithItems(std::vector<Data> items) const {
    Data data;
    const auto node = Derive();
    node->value = std::move(items);
    data._node = node;
    return data;
}

Data Data::WithEntries(std::vector<Entry> entries) const {
    Data data;
    const auto node = Derive();
    node->value = std::move(entries);
    data._node = node;
    return data;
}

// Compares files by pointer and not by name, so a value from a second parse of the same file is a
// different one. The kinds are compared before the contents, so the accessors below cannot fail on
// `other`.
bool Data::SameAs(const Data& other) const {
    if (_node == other._node)
        return true;
    if (!_node || !other._node || _node->file != other._node->file || _node->line != other._node->line ||
        _node->value.index() != other._node->value.index())
        return false;
    if (IsScalar())
        return Text() == other.Text();
    if (IsList())
        return std::ranges::equal(Items(), other.Items(), [](const Data& a, const Data& b) { return a.SameAs(b); });
    if (IsMap())
        return std::ranges::equal(Entries(), other.Entries(), [](const Entry& a, const Entry& b) {
            return a.first == b.first && a.second.SameAs(b.second);
        });
    // Both are null, at the same place.
    return true;
}

// Mixes just what SameAs compares, so that values that are the same hash alike; a change to one
// method needs a matching change to the other. The file counts by its address, so a hash has no
// meaning in another run.
size_t Data::Hash() const {
    if (!_node)
        return 0;
    size_t hash = std::hash<const void*>()(_node->file.get()) ^ (size_t(_node->line) << 1) ^ _node->value.index();
    // The shifts of the running hash make the order of the parts count.
    const auto mix = [&](size_t part) { hash ^= part + 0x9E3779B97F4A7C15u + (hash << 6) + (hash >> 2); };
    if (IsScalar()) {
        mix(std::hash<std::string>()(Text()));
    } else if (IsList()) {
        for (const Data& item : Items())
            mix(item.Hash());
    } else if (IsMap()) {
        for (const auto& [key, value] : Entries()) {
            mix(std::hash<std::string>()(key));
            mix(value.Hash());
        }
    }
    return hash;
}

std::string Data::Place() const {
    return _node && _node->file ? Format("{0}:{1}", *_node->file, _node->line) : "(no file)";
}

void Data::Fail(std::string_view message) const {
    throw ContentError(Format("{0}: {1}", Place(), message));
}

} // namespace Ruridid
