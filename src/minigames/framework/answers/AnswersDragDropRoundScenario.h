#pragma once

#include "minigames/framework/answers/AnswersAnimator.h"
#include "minigames/framework/answers/AnswersDragDropController.h"
#include "minigames/framework/answers/ShufflingRoundScenario.h"

namespace Ruridid {

/// One round of a drag-the-right-answer game, which the game's scenario runs again and again. It reports drops on the
/// minigame bus, offers the drag hint until the first right one, and shuffles the board after a run of mistakes.
class AnswersDragDropRoundScenario : public ShufflingRoundScenario {
public:
    void SetTaskUnits(std::vector<IContentUnit*> taskUnits);
    /// Starts the spoken task, and completes without waiting for it.
    Promise<> StartGame();
    void StopGame() { SetTaskSpeakerVisible(false); }
    void SetTaskSpeakerVisible(bool value);
    /// Where the drag hint ends. A round cannot run without one.
    void SetHintTarget(Ref<SceneObject> target) { _hintTarget = target; }
    /// Completes when every right answer has been dropped and the rest are hidden. It leaves the raycaster off.
    Promise<> RunRound(RoundArgs roundArgs);

private:
    void OnCreate() override;
    void OnSuccess(AnswerDragDropSlot&);
    /// The child may have asked for the short task before the game began: the task lets it finish.
    Promise<> RunTaskAfterSpeaker();
    AnswerSlotsBoard& GetBoard() const override { return *_dragDropController; }
    AnswersAnimator& GetAnimator() const override { return *_animator; }
    void RunHint() override;

    bool _autoShowTaskSpeaker = true;
    bool _sayShortTaskOnRound = false;

    Inject<AnswersDragDropController> _dragDropController;
    Inject<AnswersAnimator> _animator;
    Ref<SceneObject> _hintTarget;

    BOOST_DESCRIBE_CLASS(AnswersDragDropRoundScenario, (ShufflingRoundScenario), (), (),
                         (_autoShowTaskSpeaker, _sayShortTaskOnRound, _dragDropController, _animator, _hintTarget))
};

} // namespace Ruridid
