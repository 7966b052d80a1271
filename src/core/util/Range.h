#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <boost/describe.hpp>

#include <cstdlib>

namespace Ruridid {

/// A closed interval of reals. It may run downwards.
struct RangeFloat {
    float min = 0, max = 0;

    float Length() const { return std::abs(max - min); }
    float Lerp(float t) const { return Ruridid::Lerp(min, max, t); }
    /// The inverse of Lerp, but not held between 0 and 1.
    float UnLerp(float value) const { return (value - min) / (max - min); }
    float Random() const { return Ruridid::Random::Shared().Range(min, max); }
    float Clamp(float value) const { return value < min ? min : value > max ? max : value; }
    bool IsInRange(float value) const { return min <= value && value <= max; }
    bool operator==(const RangeFloat&) const = default;
};
BOOST_DESCRIBE_STRUCT(RangeFloat, (), (min, max))

/// An interval of integers.
struct RangeInteger {
    int min = 0, max = 0;

    int Length() const { return std::abs(max - min); }
    /// Never `max`, unless that is also `min`.
    int Random() const { return Ruridid::Random::Shared().Range(min, max); }
    int RandomInclusive() const { return Ruridid::Random::Shared().Range(min, max + 1); }
    int Clamp(int value) const { return value < min ? min : value < max ? value : max; }
    bool IsInRange(int value) const { return min <= value && value <= max; }
    bool operator==(const RangeInteger&) const = default;
};
BOOST_DESCRIBE_STRUCT(RangeInteger, (), (min, max))

} // namespace Ruridid
