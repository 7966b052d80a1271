/*
 * Adds the audio configs, the service and the components that play sounds to the given registry,
 * all in one call.
 */
#include "shell/audio/ShellAudio.h"

#include "shell/audio/AddressableAudioPlaylist.h"
#include "shell/audio/ButtonAudio.h"
#include "shell/audio/TovuAudio.h"
#include "shell/audio/TovuAudioSource.h"

namespace Ruridid {

void RegisterShellAudio(Registry& registry) {
    registry.Add<AudioConfig, AudioCreationConfig, TovuAudioSource, TovuAudioSourceTrigger, TovuAudioPlaylist,
                 TovuAudio, AddressableAudioPlaylist, ButtonAudiosConfig, ButtonAudio, ToggleAudio>();
}

} // namespace Ruridid
