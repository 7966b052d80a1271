#pragma once

#include "engine/render/Bitmap.h"

namespace Ruridid {

/// A colour in one number, red in its highest byte and alpha in its lowest.
class RGBAColor {
public:
    constexpr RGBAColor() = default;
    constexpr explicit RGBAColor(uint32_t value) : _value(value) {}
    constexpr RGBAColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
        : _value(uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a) {}
    /// Premultiplies, and rounds towards zero.
    explicit RGBAColor(const Color& color)
        : RGBAColor(Truncated(color.r * color.a), Truncated(color.g * color.a), Truncated(color.b * color.a),
                    Truncated(color.a)) {}

    constexpr uint32_t Value() const { return _value; }
    constexpr uint8_t R() const { return uint8_t(_value >> 24); }
    constexpr uint8_t G() const { return uint8_t(_value >> 16); }
    constexpr uint8_t B() const { return uint8_t(_value >> 8); }
    constexpr uint8_t A() const { return uint8_t(_value); }

    /// Both give the channels as they are stored, still premultiplied.
    Color ToColor() const { return ToColor32().ToColor(); }
    Color32 ToColor32() const { return {R(), G(), B(), A()}; }
    /// Scales the alpha alone.
    RGBAColor Blend(uint8_t blend) const { return {R(), G(), B(), uint8_t(A() * blend / 255)}; }

    static float DistanceSqr(RGBAColor c1, RGBAColor c2) {
        const int r = c1.R() - c2.R(), g = c1.G() - c2.G(), b = c1.B() - c2.B(), a = c1.A() - c2.A();
        return float(r * r + g * g + b * b + a * a);
    }

    auto operator<=>(const RGBAColor&) const = default;

private:
    static uint8_t Truncated(float channel) { return std::abs(channel) < 1e6f ? uint8_t(int(channel * 255)) : 0; }

    uint32_t _value = 0;
};

} // namespace Ruridid
