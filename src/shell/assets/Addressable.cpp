/*
 * Wraps the clip at an address in a new AudioConfig on each call, with the clip's usual group as
 * output; a missing or broken clip gives null.
 */
#include "shell/assets/Addressable.h"

#include "shell/audio/AudioConfig.h"

namespace Ruridid {

template <>
std::shared_ptr<AudioConfig> Addressables::Load<AudioConfig>(std::string_view address) {
    const auto clip = Load<AudioClip>(address);
    if (!clip)
        return nullptr;
    const auto config = std::make_shared<AudioConfig>();
    config->clip = clip;
    config->output = clip->UsualGroup();
    return config;
}

} // namespace Ruridid
