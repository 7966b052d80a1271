#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Ruridid {

/// The call is not allowed in the object's present state.
struct InvalidOperationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An argument cannot be used.
struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An argument or index lies outside its range.
struct ArgumentOutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// An empty reference, or one whose object has been destroyed, was followed.
struct EmptyReferenceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A scene, table, picture or other piece of content is missing or broken. The message names it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowBadIndex(long long index, size_t size, std::string_view what);

/// `list[index]` for an index that content can drive: out of range, it throws with the name of the list.
template <class List>
decltype(auto) At(List& list, long long index, std::string_view what) {
    if (index < 0 || size_t(index) >= list.size())
        ThrowBadIndex(index, list.size(), what);
    return list[size_t(index)];
}

/// `list[index]` with any index, also a negative one, wrapped round. Throws with the name of an empty list.
template <class List>
decltype(auto) AtWrapped(List& list, long long index, std::string_view what) {
    const auto size = static_cast<long long>(list.size());
    return At(list, size == 0 ? index : (index % size + size) % size, what);
}

} // namespace Ruridid
