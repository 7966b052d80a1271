#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numbers>
#include <optional>
#include <string_view>

namespace Ruridid {

// Vectors start as zero, quaternions and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// Design pixels (those of a 1280x720 window) in one world unit.
inline constexpr float kPixelsPerUnit = 72;

/// A colour with straight alpha, each channel from 0 to 1. White unless set.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromRgb(unsigned rgb) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
    }
    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name from the app's palette ("ink", "gold", "clear"...).
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min, max;

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An upright box between two corners.
struct Bounds {
    Vec3 min, max;

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Rect Flat() const { return {Vec2(min), Vec2(max)}; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

/// Interpolates with `t` held between 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, from 0 to 1; 0 when the ends are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into [0, length); 0 for an empty length.
inline float Repeat(float value, float length) {
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(const V& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : V(0);
}

/// Turns about z, then x, then y, in degrees. A positive z turns anticlockwise on screen.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, with each angle in (-180, 180].
Vec3 ToEuler(const Quat& rotation);

} // namespace Ruridid
