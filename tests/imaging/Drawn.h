#pragma once

#include "imaging/pixels/RGBAPaletteImage.h"

namespace Ruridid {

inline constexpr Color kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{};

/// A picture from rows of letters, the bottom row first: r, b and w are colours, # is black, anything else clear.
inline RGBAImage Drawn(const std::vector<std::string>& rows) {
    return RGBAImage(RGBAImage::From(int(rows[0].size()), int(rows.size()), [&](int x, int y) {
        const char letter = rows[y][x];
        return letter == 'r' ? kRed : letter == 'b' ? kBlue : letter == 'w' ? kWhite : letter == '#' ? kBlack : kClear;
    }));
}

/// `count` colours, all different.
inline std::vector<RGBAColor> Colors(int count) {
    std::vector<RGBAColor> colors;
    for (int i = 0; i < count; ++i)
        colors.emplace_back(uint8_t(i), 2, 3, 255);
    return colors;
}

/// A palette image from rows of digits, the bottom row first.
inline RGBAPaletteImage Indexed(const std::vector<std::string>& rows) {
    RGBAPaletteImage image(int(rows[0].size()), int(rows.size()), Colors(10));
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image(x, y) = uint8_t(rows[y][x] - '0');
    return image;
}

} // namespace Ruridid
