/*
 * Picks out the areas that take no part in play, by colour or by size.
 */
#include "imaging/records/TovuColoringRLEConfig.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

namespace Ruridid {

std::map<uint32_t, RGBAColor> TovuColoringRLEConfig::GetIgnoreColorsMap() const {
    std::map<uint32_t, RGBAColor> colors;
    for (const Color& color : _ignoreColors)
        colors.emplace(RGBAColor(color).Value(), color);
    return colors;
}

std::map<int, const AreaInfo*> TovuColoringRLEConfig::GetIgnoreAreasMap(Vec2i minSize) const {
    const auto colors = GetIgnoreColorsMap();
    std::map<int, const AreaInfo*> areas;
    for (const AreaInfo& area : _areas) {
        // A side equal to the limit is still too small: with a minSize of 4 by 4, a 4 by 20 area
        // is ignored and a 5 by 5 one is not.
        const bool isIgnored = area.GetBounds().Width() <= minSize.x || area.GetBounds().Height() <= minSize.y ||
                               colors.contains(RGBAColor(area.GetColor()).Value());
        if (isIgnored && !areas.emplace(area.Id(), &area).second)
            throw ContentError(Format("The colouring picture '{0}' has two areas with the id {1}", Name(), area.Id()));
    }
    // The pointers lead into _areas, so the map must not outlive this config.
    return areas;
}

} // namespace Ruridid
