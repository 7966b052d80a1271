#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <cstring>
#include <optional>

/// What the painter's frame-to-frame comparisons share: a hash of everything a batch is drawn with but its vertices,
/// and where a point of the world falls on the screen.
namespace Ruridid::DrawKeys {

inline uint64_t Mix(uint64_t hash, uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15u;
    return hash ^ hash >> 29;
}

inline uint64_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

/// The same for two batches that are drawn with the same texture, material, clip and mask; `look` stands for what
/// else the caller's comparison takes in.
inline uint64_t StyleKey(const DrawList::Style& style, uint64_t look = 0) {
    uint64_t key = Mix(look, reinterpret_cast<uintptr_t>(style.texture));
    key = Mix(key, reinterpret_cast<uintptr_t>(style.material));
    if (const Material* material = style.material)
        key = Mix(Mix(key, material->Look()), uint64_t(material->blend) << 1 | uint64_t(material->repeat));
    if (style.clip)
        for (const float side : {style.clip->min.x, style.clip->min.y, style.clip->max.x, style.clip->max.y})
            key = Mix(key, Bits(side));
    return Mix(key, uint64_t(style.maskUse) | uint64_t(uint32_t(style.mask)) << 8 | uint64_t(style.opaque) << 40 |
                        uint64_t(style.clip.has_value()) << 41);
}

/// Where a world point falls on a screen of `screen` pixels, counted from the lower left corner; nothing when it lies
/// behind the eye.
inline std::optional<Vec2> ToPixel(const Mat4& worldToClip, Vec3 point, Vec2 screen) {
    const Vec4 clip = worldToClip * Vec4(point, 1);
    if (clip.w <= 1e-6f)
        return std::nullopt;
    return (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
}

} // namespace Ruridid::DrawKeys
