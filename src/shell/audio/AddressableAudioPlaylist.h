#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class AudioSource;

/// Music that goes round a list of tracks from its start until its object is destroyed, with one track loaded at a
/// time.
class AddressableAudioPlaylist : public Component {
public:
    /// Begins again from the first track.
    void Play();

private:
    void OnCreate() override;
    void OnStart() override { Play(); }

    Promise<> PlayAsync();

    /// Addresses of AudioConfig files, or of bare clips.
    std::vector<std::string> _audioConfigs;
    Ref<AudioSource> _audioSource;

    BOOST_DESCRIBE_CLASS(AddressableAudioPlaylist, (Component), (), (), (_audioConfigs))
};

} // namespace Ruridid
