/*
 * Picks the view of a costume for a gender and finds costumes by id with plain linear searches.
 */
#include "data/hero/HeroSkinConfig.h"

#include "engine/base/Errors.h"

namespace Ruridid {

const HeroSkinView& HeroSkinConfig::GetViewByGender(UserGender gender) const {
    switch (gender) {
        case UserGender::Male: return _boyView;
        case UserGender::Female: return _girlView;
        default: throw InvalidOperationError("Gender is not set");
    }
}

const HeroSkinConfig* HeroSkinsDatabase::GetSkinById(std::string_view id) const {
    for (const auto& skin : _extraSkins)
        if (skin->GetId() == id)
            return skin.Get();
    for (const auto& skin : _starsSkins)
        if (skin->GetId() == id)
            return skin.Get();
    // The default costume is a field of its own, so it is compared separately. If lists shared an
    // id, the extra costume would win.
    return _defaultSkin->GetId() == id ? _defaultSkin.Get() : nullptr;
}

} // namespace Ruridid
