/*
 * Makes a clip from what the content build recorded, without opening the sound file: the length
 * comes from its "seconds" fact and the usual mixer group from the folder that begins the address.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Errors.h"

namespace Ruridid {

AudioClip::AudioClip(const AssetFile& file) : _address(file.address), _file(file.path) {
    const std::vector<float> seconds = file.Numbers("seconds");
    if (seconds.empty())
        throw ContentError("The length of the sound " + _address + " is not known");
    _seconds = seconds.front();
}

AudioGroup AudioClip::UsualGroup() const {
    if (_address.starts_with("voice/"))
        return AudioGroup::Voice;
    if (_address.starts_with("sfx/"))
        return AudioGroup::Fx;
    return _address.starts_with("music/") ? AudioGroup::Music : AudioGroup::None;
}

} // namespace Ruridid
