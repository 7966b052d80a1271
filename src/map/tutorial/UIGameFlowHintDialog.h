#pragma once

#include "engine/scene/Container.h"
#include "shell/audio/AudioConfig.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class TovuAudio;

struct GameFlowHintArgs {
    /// Whether the picture shows the whole way from a game to a reward.
    bool flow = false;
    /// Whether the dialog closes by itself after a while.
    bool timer = false;
};

/// Explains, by a picture and a voice, that games give stars and stars give rewards.
class UIGameFlowHintDialog : public DialogBehaviour<VoidType, GameFlowHintArgs> {
public:
    /// Shows the hint or, while it is showing already, waits until that show has hidden. A second show would take
    /// over the first, and whoever waits for the first would wait for ever.
    Promise<> ShowOrJoin(GameFlowHintArgs args);

private:
    void Validate() override;
    void OnCreate() override { CompleteOnClick(_button); }
    void OnShow() override;
    void OnHide() override;
    void StopPhrases();
    Promise<> RunTimer();

    std::string _flowName = "Flow";
    Ref<Button> _button;
    float _timeout = 4;
    /// One is picked at random for each show.
    std::vector<Ref<AudioConfig>> _phrases;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(UIGameFlowHintDialog, (DialogBase), (), (),
                         (_flowName, _button, _timeout, _phrases, _tovuAudio))
};

class UIGameFlowHintDialogInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindInstance(*_flowHintDialog); }

    Ref<UIGameFlowHintDialog> _flowHintDialog;

    BOOST_DESCRIBE_CLASS(UIGameFlowHintDialogInstaller, (Installer), (), (), (_flowHintDialog))
};

} // namespace Ruridid
