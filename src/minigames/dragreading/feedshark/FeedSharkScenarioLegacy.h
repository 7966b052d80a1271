#pragma once

#include "data/queries/LetterChooseCorrect.h"
#include "engine/animation/Tween.h"
#include "minigames/dragreading/feedshark/Shells.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class TaskSpeaker;
}

namespace Ruridid::Minigames::ChestLetters {
class DragWordController;
class DragWordView;
} // namespace Ruridid::Minigames::ChestLetters

namespace Ruridid::Minigames::FeedShark {

/// Brings word cards out of the shells of the earlier shark game: each card comes out of a shell that opens for it and
/// glides to its own place.
class ShellSpawnAnimator : public Component {
public:
    /// Starts one card every half second, and completes after the last has started.
    Promise<> ShowStartDragViews(std::vector<Ref<ChestLetters::DragWordView>> dragViewList);
    Promise<> ShowDragView(Ref<ChestLetters::DragWordView> dragWordView);
    Tween SpawnDragView(ChestLetters::DragWordView& dragWordView, const SceneObject& moveToTransform);
    /// Each shell in turn, a tenth of a second apart.
    Promise<> SetShellState(ShellState state);

private:
    void Validate() override;
    void OnCreate() override { _shellAnimatorQueue = RandomQueue(_shellAnimatorList); }

    std::vector<Ref<ShellStateAnimator>> _shellAnimatorList;
    float _moveDuration = 0.3f;
    float _moveDelay = 0.05f, _showDelay = 0.2f, _hideDelay = 0.2f;
    RandomQueue<Ref<ShellStateAnimator>> _shellAnimatorQueue;

    BOOST_DESCRIBE_CLASS(ShellSpawnAnimator, (Component), (), (),
                         (_shellAnimatorList, _moveDuration, _moveDelay, _showDelay, _hideDelay))
};

/// The earlier shark game: word cards out of shells, one right word a round, with its own round events and hint.
class FeedSharkScenarioLegacy : public MinigameContentScenario<GameContentLetterChooseCorrect> {
public:
    void RunHint();
    void StopHint();

private:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

    int _roundCount = 5;
    int _incorrectCount = 6;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<ChestLetters::DragWordController> _dragWordController;
    Ref<ShellSpawnAnimator> _shellSpawnAnimator;
    Ref<ReceiverAnimationHandler> _receiverAnimationHandler;
    Ref<SceneObject> _hintTarget;
    std::vector<IContentUnit*> _taskUnits;

    BOOST_DESCRIBE_CLASS(FeedSharkScenarioLegacy, (MinigameContentScenario), (RunHint, StopHint), (),
                         (_roundCount, _incorrectCount, _taskSpeaker, _dragWordController, _shellSpawnAnimator,
                          _receiverAnimationHandler, _hintTarget))
};

} // namespace Ruridid::Minigames::FeedShark
