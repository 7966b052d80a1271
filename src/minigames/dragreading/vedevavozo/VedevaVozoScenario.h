#pragma once

#include "minigames/framework/rounds/MinigameChooseCorrectScenario.h"

namespace Ruridid {
class AudioClip;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::VedevaVozo {

class ChooserController;
class HelpController;
class RunnerController;
class RunnerInputController;

/// A shark swims through the sea. Each round three word bubbles float in, a fish says one word, and the child taps
/// that bubble for the shark to eat; between rounds the child steers the shark past obstacles.
class VedevaVozoScenario : public MinigameChooseCorrectScenario<> {
public:
    void OnLineInput(int lineIndex);
    /// The octopus names the word once the task that the child asked for is said, while the bubbles can be chosen.
    Promise<> TalkAfterTheLineHeard();
    Promise<> RunHintDelayed();
    void PlayAudioClipDelayed(float delay, std::shared_ptr<AudioClip> audioClip);
    Promise<> PlayAudioClipDelayedAsync(float delay, std::shared_ptr<AudioClip> audioClip);

private:
    void OnCreate() override;
    /// Fails when a round has no right word or fewer than two wrong ones.
    Promise<> OnLoad() override;
    Promise<> OnRunRound(ChooseCorrectRoundArgs roundArgs) override;

    Ref<HelpController> _helpController;
    Ref<ChooserController> _chooserController;
    Ref<RunnerInputController> _runnerInputController;
    Ref<RunnerController> _runnerController;
    std::vector<Ref<SceneObject>> _moveHintTargets;
    std::shared_ptr<AudioClip> _chooserTask, _runnerTask;
    Inject<TovuAudio> _tovuAudio;
    bool _hasInput = false;

    BOOST_DESCRIBE_CLASS(VedevaVozoScenario, (MinigameChooseCorrectScenario), (), (),
                         (_helpController, _chooserController, _runnerInputController, _runnerController,
                          _moveHintTargets, _chooserTask, _runnerTask, _tovuAudio))
};

} // namespace Ruridid::Minigames::VedevaVozo
