#include "shell/audio/ShellAudio.h"

#include "shell/audio/TovuAudioSource.h"

namespace Ruridid {

void RegisterShellAudio(Registry& registry) {
    registry.Add<AudioConfig, AudioCreationConfig, TovuAudioSource, TovuAudioSourceTrigger, TovuAudioPlaylist>();
}

} // namespace Ruridid
