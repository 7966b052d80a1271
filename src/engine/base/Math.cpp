/*
 * Reads colours from text and converts between Euler angles and quaternions. ToEuler picks its
 * angles out of the matrix that FromEuler's order of turns produces, so a change of order in one
 * needs new matrix elements in the other.
 */
#include "engine/base/Math.h"

#include <charconv>

namespace Ruridid {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> kPalette[] = {
        {"white", {}},
        {"black", {0, 0, 0, 1}},
        {"clear", {1, 1, 1, 0}},
        {"ink", FromRgb(0x3B2A5A)},
        {"card", FromRgb(0xFFF9EC)},
        {"edge", FromRgb(0xEBCF9C)},
        {"gold", FromRgb(0xFFD763)},
        {"orange", FromRgb(0xFFAA33)},
        {"red", FromRgb(0xF2594B)},
        {"blue", FromRgb(0x4A9DF0)},
        {"violet", FromRgb(0xA678E8)},
        {"green", FromRgb(0x6BCB52)},
        {"sky", FromRgb(0x6CC8F7)},
        {"pink", FromRgb(0xFF8FB8)},
        {"teal", FromRgb(0x3CC8B4)},
        {"brown", FromRgb(0xA9713F)},
        {"grey", FromRgb(0xB9B3CB)},
    };
    for (const auto& [name, color] : kPalette)
        if (name == text)
            return color;

    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;
    // Up to four characters mean one digit a channel: "#f80" gives 15/15, 8/15 and 0/15, and alpha
    // keeps its 1.
    const size_t digits = text.size() > 4 ? 2 : 1;
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so falling short of the
        // end rejects the text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        channels[i] = float(value) / (digits == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    const Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    // A flat turn needs no other factors, as they would be identities.
    if (degrees.x == 0 && degrees.y == 0)
        return aboutZ;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    // With x at 90 or -90 degrees, y and z turn about the same line and only their combination can
    // be recovered. It all goes to y: (90, 30, 10) comes back as (90, 20, 0), the same rotation.
    if (std::abs(sinX) > 0.99999f)
        return glm::degrees(Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

} // namespace Ruridid
