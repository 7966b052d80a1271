#pragma once

#include "imaging/pixels/AreaInfo.h"
#include "imaging/pixels/RGBAPaletteImage.h"

namespace Ruridid {

/// A flat-coloured drawing as a page to colour: an image with an index for each area, the lines between the areas, and
/// where labels of one, two and three letters fit in each. Specks and slivers go to their neighbours.
class ColoringPage {
public:
    struct Options {
        /// The most that it keeps, transparency aside; the others become the nearest of those.
        int colors = 12;
        /// In pixels.
        float lineWidth = 7;
    };

    /// Throws ContentError for a drawing that is blank or has more than 256 areas.
    ColoringPage(const RGBAImage& drawing, const Options& options);

    const RGBAPaletteImage& Image() const { return _image; }
    const RGBAPaletteImage& Outline() const { return _outline; }
    const std::vector<AreaInfo>& Areas() const { return _areas; }

private:
    std::vector<AreaInfo> _areas;
    RGBAPaletteImage _image, _outline;
};

} // namespace Ruridid
