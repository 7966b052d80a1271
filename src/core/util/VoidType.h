#pragma once

namespace Ruridid {

/// The type argument of a generic type that passes or returns nothing.
struct VoidType {
    static const VoidType empty;

    bool operator==(const VoidType&) const = default;
};

inline constexpr VoidType VoidType::empty{};

} // namespace Ruridid
