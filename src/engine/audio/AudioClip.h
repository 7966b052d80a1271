#pragma once

#include "engine/assets/Assets.h"

namespace Ruridid {

/// The mixer's tree: Music and Sound under Master; Voice, IdleVoice, Fx and Ui under Sound. None leaves the choice to
/// whoever plays the sound.
BOOST_DEFINE_ENUM_CLASS(AudioGroup, None, Master, Music, Sound, Voice, IdleVoice, Fx, Ui)

/// A sound file and its length. It holds no samples: they are read from the file while it is heard.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kExtensions = ".ogg .wav";

    /// Throws ContentError when the content build has not recorded the file's length.
    explicit AudioClip(const AssetFile& file);

    /// With its extension.
    const std::string& Address() const { return _address; }
    const std::filesystem::path& File() const { return _file; }
    float Seconds() const { return _seconds; }
    /// Where its folder says that it belongs: Voice for voice/, Fx for sfx/, Music for music/, otherwise None.
    AudioGroup UsualGroup() const;

private:
    std::string _address;
    std::filesystem::path _file;
    float _seconds = 0;
};

} // namespace Ruridid
