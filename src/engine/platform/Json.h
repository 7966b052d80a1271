#pragma once

#include "engine/reflect/TypeInfo.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Ruridid {

/// A text is not JSON, or does not fit the type that it is read into. The message never quotes the text.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Described classes as compact JSON objects: the field names are the keys, in their order, enumerations are numbers,
/// 64-bit integers are exact and a NamedList is an object.
namespace Json {

std::string Write(const TypeInfo& type, const void* value);
/// Overwrites the fields whose keys are present and not null, and ignores other keys. Lists are replaced whole.
void Read(const TypeInfo& type, void* value, std::string_view text);
/// Throws JsonError unless the text is one JSON object.
void CheckIsObject(std::string_view text);

template <class T>
std::string Write(const T& value) {
    return Write(TypeOf<T>(), &value);
}

/// Reads over a new T. An empty text is an error.
template <class T>
T Read(std::string_view text) {
    T value{};
    Read(TypeOf<T>(), &value, text);
    return value;
}

/// Reads over an existing object, which an empty text or an error leaves as it was.
template <class T>
void ReadOver(std::string_view text, T& value) {
    if (text.empty())
        return;
    T draft = value;
    Read(TypeOf<T>(), &draft, text);
    value = draft;
}

/// An object whose keys are known only at run time.
class ObjectWriter {
public:
    template <class T>
    ObjectWriter& Add(std::string_view key, const T& value) {
        return AddJson(key, Write(value));
    }

    /// Adds a value that is already JSON.
    ObjectWriter& AddJson(std::string_view key, std::string_view json);
    std::string ToString() const { return "{" + _members + "}"; }

private:
    std::string _members;
};

} // namespace Json

} // namespace Ruridid
