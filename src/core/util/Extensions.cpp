/*
 * Varies, packs and prints colours, grows boxes on the integer grid and cuts text. A random
 * variation takes a colour to hue, saturation and value, shifts them and converts back, while the
 * packed and the hex form share one conversion of a channel to a byte. Nothing is kept between
 * calls apart from the state of the shared random generator.
 */
#include "core/util/Extensions.h"

#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"

#include <cstdio>

namespace Ruridid {
namespace {

Vec3 ToHsv(Color c) {
    const float value = std::max({c.r, c.g, c.b});
    const float chroma = value - std::min({c.r, c.g, c.b});
    // A grey has no hue, and its chroma of 0 must not reach the divisions below.
    if (chroma <= 0)
        return {0, 0, value};
    // The hue in sixths of a turn: red is 0, green 2, blue 4. Magenta (1, 0, 1) gives (0 - 1) / 1
    // = -1, which Repeat wraps to 5/6 of a turn.
    const float sector = value == c.r   ? (c.g - c.b) / chroma
                         : value == c.g ? (c.b - c.r) / chroma + 2
                                        : (c.r - c.g) / chroma + 4;
    return {Repeat(sector / 6, 1), chroma / value, value};
}

Color FromHsv(Vec3 hsv) {
    const auto channel = [&](float shift) {
        // For pure red (0, 1, 1), channel(5) has sector 5 and min(5, -1) clamps to 0, leaving the
        // full value 1; channel(3) has min(3, 1) = 1 and drops to 0.
        const float sector = Repeat(shift + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

} // namespace

Color ColorExtension::RandVariate(Color color, Vec3 amount) {
    Vec3 hsv = ToHsv(color);
    for (int i = 0; i < 3; ++i)
        hsv[i] = Clamp01(hsv[i] + amount[i] * (1 - 2 * Random::Shared().Value()));
    return FromHsv(hsv);
}

uint8_t ColorExtension::ToByte(float channel) {
    // The comparison is false for NaN, which so becomes 0 and never reaches the cast. 0.5 gives
    // 127.
    return channel > 0 ? uint8_t(Clamp01(channel) * 255) : 0;
}

uint32_t ColorExtension::ToUInt32(Color color) {
    // Each byte is widened first, because a byte promotes to int, where shifting 128 or more by 24
    // would reach the sign bit.
    return uint32_t(ToByte(color.a)) << 24 | uint32_t(ToByte(color.b)) << 16 | uint32_t(ToByte(color.g)) << 8 |
           ToByte(color.r);
}

Color ColorExtension::ToColor(uint32_t packed) {
    const auto channel = [&](int shift) { return float(packed >> shift & 0xFF) / 255; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

std::string ColorExtension::ToRGBHex(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return text;
}

BoundsInt Expand(BoundsInt bounds, glm::ivec3 point) {
    for (int axis = 0; axis < 3; ++axis) {
        int& position = bounds.position[axis];
        int& size = bounds.size[axis];
        // The size is set before the position because it needs the old far edge. Position 2 and
        // size 3 with a point at 0 give size 5 - 0 = 5 and position 0.
        if (point[axis] < std::min(position, position + size)) {
            size = std::max(position, position + size) - point[axis];
            position = point[axis];
        }
        if (std::max(position, position + size) < point[axis])
            size = point[axis] - position;
    }
    return bounds;
}

std::string Truncate(std::string_view text, int maxLength) {
    if (text.empty())
        return {};
    if (maxLength < 0)
        throw ArgumentOutOfRangeError("A text cannot be cut to a negative length");
    return Utf8::Substring(text, 0, maxLength);
}

} // namespace Ruridid
