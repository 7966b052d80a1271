/*
 * Converts described values to compact JSON text and back by walking their TypeInfo. Writing
 * appends straight to one string, while reading first parses the whole text into a tree and then
 * walks the type and the tree side by side. Both directions switch on the same kinds, so a kind
 * handled in one needs its counterpart in the other. A value that does not fit its type is
 * reported as a JsonError that names the key or the type.
 */
#include "engine/platform/Json.h"

#include "engine/base/Format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Ruridid::Json {
namespace {

using Kind = TypeInfo::Kind;
using Output = nlohmann::ordered_json;
// Reading needs no order, and an ordered object copies its members recursively as it grows.
using Input = nlohmann::json;

// Vectors and colours are treated as consecutive floats, so a type of 12 bytes has 3 channels.
size_t ChannelCount(const TypeInfo& type) {
    return type.size / sizeof(float);
}

const char* ChannelName(const TypeInfo& type, size_t index) {
    return (type.kind == Kind::Color ? std::array{"r", "g", "b", "a"} : std::array{"x", "y", "z", "w"})[index];
}

/// The double with the float's shortest digits, so that 0.1 is not written as 0.10000000149.
double Widened(float number) {
    char digits[32];
    double wide = 0;
    // Infinity and NaN survive the trip through digits, so Number still sees them as not finite.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, wide);
    return wide;
}

/// Writes the compact text that the library would for the same tree, without building the tree: a user's progress is
/// written on every change.
class Writer {
public:
    std::string text;

    void Write(const TypeInfo& type, void* value) {
        switch (type.kind) {
            case Kind::Bool: text += *static_cast<bool*>(value) ? "true" : "false"; return;
            case Kind::Integer:
            case Kind::Enum:
                // The cast gives back the upper half of the unsigned range: without it the largest
                // uint64_t would be written as -1.
                return type.isSigned ? Number(type.GetInteger(value)) : Number(uint64_t(type.GetInteger(value)));
            case Kind::Float:
                return Number(type.size == sizeof(float) ? Widened(*static_cast<float*>(value))
                                                         : *static_cast<double*>(value));
            case Kind::String: return String(*static_cast<std::string*>(value));
            case Kind::Vector:
            case Kind::Color:
                text += '{';
                for (size_t i = 0; i < ChannelCount(type); ++i) {
                    Key(i, ChannelName(type, i));
                    Number(Widened(static_cast<float*>(value)[i]));
                }
                text += '}';
                return;
            case Kind::Struct:
                text += '{';
                for (size_t i = 0; i < type.fields.size(); ++i) {
                    const FieldInfo& field = type.fields[i];
                    Key(i, field.name);
                    Write(field.type(), field.In(value));
                }
                text += '}';
                return;
            case Kind::Map:
                text += '{';
                for (size_t i = 0; i < type.count(value); ++i) {
                    Key(i, type.key(value, i));
                    Write(type.element(), type.item(value, i));
                }
                text += '}';
                return;
            case Kind::List:
                text += '[';
                for (size_t i = 0; i < type.count(value); ++i) {
                    if (i)
                        text += ',';
                    Write(type.element(), type.item(value, i));
                }
                text += ']';
                return;
            case Kind::Optional:
                // An empty optional becomes null, which Decode skips, so reading it back over a
                // filled one leaves that one filled.
                if (type.count(value))
                    return Write(type.element(), type.item(value, 0));
                text += "null";
                return;
            default: throw JsonError(Format("{0} has no JSON form", type.Name()));
        }
    }

private:
    // Takes the integers only: for a double, the overload below matches as well and wins because
    // it is no template. The longest result, the smallest int64_t, has 20 characters.
    template <class Integer>
    void Number(Integer number) {
        char digits[24];
        text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
    }

    void Number(double number) {
        // JSON has no infinity or NaN. The null written instead leaves the field as it was when
        // read.
        if (!std::isfinite(number)) {
            text += "null";
            return;
        }
        char digits[64];
        // The library's own conversion keeps the text equal to what it would write: a whole number
        // keeps its point, as in 1.0.
        text.append(digits, nlohmann::detail::to_chars(digits, std::end(digits), number));
    }

    void String(std::string_view string) {
        // Plain ASCII is written as it is; anything to escape or check as UTF-8 is left to the library.
        if (std::ranges::all_of(string, [](char c) { return c >= 0x20 && c != '"' && c != '\\'; })) {
            text += '"';
            text += string;
            text += '"';
        } else {
            // Invalid UTF-8 becomes the replacement character instead of an exception, and valid
            // text beyond ASCII stays unescaped.
            text += Output(std::string(string)).dump(-1, ' ', false, Output::error_handler_t::replace);
        }
    }

    // Writes what stands before a member's value, with a comma for all but index 0; the caller
    // must append the value next. Two channels come out as {"x":1.0,"y":2.5}.
    void Key(size_t index, std::string_view key) {
        if (index)
            text += ',';
        String(key);
        text += ':';
    }
};

void Expect(bool fits, const char* name, const char* expected) {
    if (!fits)
        throw JsonError(Format("The JSON value of {0} is not {1}", name, expected));
}

// Tells whether a JSON number fits the type's size and sign. For one signed byte the shift is 64 -
// 8 + 1 = 57, which leaves 127, and the lower bound is -127 - 1 = -128; unsigned, the shift is 56
// and leaves 255. The parser stores whole numbers without a minus sign as unsigned, hence the two
// tests. A number with a fraction or exponent, even 3.0, is refused.
bool FitsInteger(const TypeInfo& type, const Input& json) {
    const uint64_t largest = UINT64_MAX >> (64 - 8 * type.size + (type.isSigned ? 1 : 0));
    if (json.is_number_unsigned())
        return json.get<uint64_t>() <= largest;
    return json.is_number_integer() && json.get<int64_t>() >= (type.isSigned ? -int64_t(largest) - 1 : 0);
}

void Decode(const TypeInfo& type, void* value, const Input& json, const char* name);

// A missing key leaves the value untouched, which lets a partial object be read over a full one.
void DecodeMember(const TypeInfo& type, void* value, const Input& object, const char* name) {
    if (const auto member = object.find(name); member != object.end())
        Decode(type, value, *member, name);
}

void DecodeItems(const TypeInfo& type, void* list, const Input& json, const char* name) {
    // Emptied first so that the items start afresh. Decode leaves absent fields alone, so an old
    // item would otherwise show through a new one.
    type.resize(list, 0);
    type.resize(list, json.size());
    size_t index = 0;
    // An Input object iterates in the order of its sorted keys, not that of the text:
    // {"b":1,"a":2} fills a map with a, then b. Items of a list keep their order.
    for (auto item = json.begin(); item != json.end(); ++item, ++index) {
        if (type.kind == Kind::Map)
            type.key(list, index) = item.key();
        Decode(type.element(), type.item(list, index), *item, name);
    }
}

void Decode(const TypeInfo& type, void* value, const Input& json, const char* name) {
    // Null leaves the value as it is, whatever its kind. In a list it still takes up a place,
    // whose item keeps its initial value.
    if (json.is_null())
        return;
    switch (type.kind) {
        case Kind::Bool:
            Expect(json.is_boolean(), name, "true or false");
            *static_cast<bool*>(value) = json.get<bool>();
            break;
        case Kind::Integer:
        case Kind::Enum:
            // An enumeration is checked against the size of its storage, not against its
            // enumerators.
            Expect(FitsInteger(type, json), name, "a whole number in range");
            // An unsigned value above INT64_MAX passes through as the negative number with the
            // same bits, the reverse of the cast in Writer.
            type.SetInteger(value, json.get<int64_t>());
            break;
        case Kind::Float:
            Expect(json.is_number(), name, "a number");
            if (type.size == sizeof(float))
                *static_cast<float*>(value) = json.get<float>();
            else
                *static_cast<double*>(value) = json.get<double>();
            break;
        case Kind::String:
            Expect(json.is_string(), name, "a text");
            json.get_to(*static_cast<std::string*>(value));
            break;
        case Kind::Vector:
        case Kind::Color:
            Expect(json.is_object(), name, "an object");
            // Channels may be left out: {"x":5} read over (1, 2, 3) gives (5, 2, 3).
            for (size_t i = 0; i < ChannelCount(type); ++i)
                DecodeMember(TypeOf<float>(), static_cast<float*>(value) + i, json, ChannelName(type, i));
            break;
        case Kind::Struct:
            Expect(json.is_object(), name, "an object");
            for (const FieldInfo& field : type.fields)
                DecodeMember(field.type(), field.In(value), json, field.name);
            break;
        case Kind::Map:
            Expect(json.is_object(), name, "an object");
            DecodeItems(type, value, json, name);
            break;
        case Kind::List:
            Expect(json.is_array(), name, "a list");
            DecodeItems(type, value, json, name);
            break;
        case Kind::Optional:
            // Null has already returned above, so there is a value to hold, and the optional needs
            // its item before anything can be decoded into it.
            type.resize(value, 1);
            Decode(type.element(), type.item(value, 0), json, name);
            break;
        default: throw JsonError(Format("{0} has no JSON form", type.Name()));
    }
}

Input ParseObject(std::string_view text) {
    // With exceptions turned off, malformed or empty text yields a discarded value, which is no
    // object either. This keeps the library's own message, which can quote the text, out of the
    // error.
    Input json = Input::parse(text, nullptr, false);
    if (!json.is_object())
        throw JsonError(json.is_discarded() ? "The text is not well-formed JSON" : "The JSON text is not an object");
    return json;
}

} // namespace

std::string Write(const TypeInfo& type, const void* value) {
    Writer writer;
    // The TypeInfo accessors take a mutable pointer; Writer only reads through it.
    writer.Write(type, const_cast<void*>(value));
    return std::move(writer.text);
}

void Read(const TypeInfo& type, void* value, std::string_view text) {
    // The text is parsed in full before the value is touched, so malformed text changes nothing. A
    // member that does not fit throws midway, after earlier fields have been overwritten.
    Decode(type, value, ParseObject(text), "the text");
}

void CheckIsObject(std::string_view text) {
    ParseObject(text);
}

ObjectWriter& ObjectWriter::AddJson(std::string_view key, std::string_view json) {
    // The key goes through Write to be quoted and escaped, while the value is inserted unchecked.
    // Adding a as 1 and then b as 2 leaves "a":1,"b":2, to which ToString adds the braces. A
    // repeated key is simply written twice.
    _members += Format("{0}{1}:{2}", _members.empty() ? "" : ",", Write(std::string(key)), json);
    return *this;
}

} // namespace Ruridid::Json
