#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>

namespace Ruridid {

namespace ColorExtension {

inline Color WithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
/// Multiplies the colour's alpha.
inline Color Blend(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}
/// An opaque colour whose hue, saturation and value each differ at random by up to `amount`.
Color RandVariate(Color color, Vec3 amount);
/// Rounds down: only 1 gives 255.
uint8_t ToByte(float channel);
/// Red in the lowest byte, alpha in the highest.
uint32_t ToUInt32(Color color);
Color ToColor(uint32_t packed);
/// "#RRGGBB".
std::string ToRGBHex(Color color);

} // namespace ColorExtension

template <class Vector>
Vector WithX(Vector p, float x) {
    p.x = x;
    return p;
}

template <class Vector>
Vector WithY(Vector p, float y) {
    p.y = y;
    return p;
}

inline Vec3 WithZ(Vec3 p, float z) {
    return {p.x, p.y, z};
}

inline Vec3 WithXY(Vec3 p, float x, float y) {
    return {x, y, p.z};
}

/// A box on the integer grid.
struct BoundsInt {
    glm::ivec3 position, size;

    bool operator==(const BoundsInt&) const = default;
};

/// The box grown until a face of it lies on `point`.
BoundsInt Expand(BoundsInt bounds, glm::ivec3 point);

/// At most the first `maxLength` characters. Throws for a negative length unless the text is empty.
std::string Truncate(std::string_view text, int maxLength);

} // namespace Ruridid
