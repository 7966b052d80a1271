#pragma once

#include "minigames/framework/answers/AnswersAnimator.h"
#include "minigames/framework/rounds/MinigameChooseCorrectLetterScenario.h"

namespace Ruridid {
class AnswersDragDropController;
class AnswersDragDropRoundScenario;
class AudioConfig;
class BoolAnimator;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::ChestLetters {

class Chest;
class LocksController;

/// A chest shut by a row of locks, and keys with pictures: each key whose word holds the letter opens the lock that the
/// loupe marks. At the end the chest opens and says its letter.
class ChestLettersScenario : public MinigameChooseCorrectLetterScenario {
private:
    Promise<> OnLoad() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;
    Promise<> OnFinishGame() override;
    void OnAnswerSuccess(AnswerDragDropSlot& sender);

    Ref<AnswersDragDropRoundScenario> _roundScenario;
    Ref<AnswersDragDropController> _dragDropController;
    Ref<LocksController> _locksController;
    Ref<Chest> _chest;

    BOOST_DESCRIBE_CLASS(ChestLettersScenario, (MinigameChooseCorrectLetterScenario), (), (),
                         (_roundScenario, _dragDropController, _locksController, _chest))
};

/// Where a slot's key waits while it is not in play.
class KeySlotPositions : public Component {
public:
    Vec3 Slot() const { return _slot->Position(); }

private:
    Ref<SceneObject> _slot;

    BOOST_DESCRIBE_CLASS(KeySlotPositions, (Component), (), (), (_slot))
};

/// Brings the keys of a round out one by one from their key points, and sends those left back the same way.
class KeyAnswersAnimator : public AnswersAnimator {
public:
    Promise<> ShowAsync(AnswerSlots slots) override;
    Promise<> HideAsync(AnswerSlots slots) override;
    Promise<> MoveToOrigin(Ref<AnswerDragDropSlot> slot);
    Promise<> MoveToSlotPoint(Ref<AnswerDragDropSlot> slot);

private:
    float _showDelay = 0.2f, _hideDelay = 0.2f, _refreshDelay = 0.5f, _moveDuration = 0.5f;
    Ref<AudioConfig> _appearSound, _disappearSound;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(KeyAnswersAnimator, (Component), (), (),
                         (_showDelay, _hideDelay, _refreshDelay, _moveDuration, _appearSound, _disappearSound,
                          _tovuAudio))
};

/// Shows and hides one key.
class KeySlotAnimator : public AnswersDragDropSlotAnimator {
public:
    void SetVisible(bool value) override;

private:
    Ref<BoolAnimator> _visibleAnimator;

    BOOST_DESCRIBE_CLASS(KeySlotAnimator, (Component), (), (), (_visibleAnimator))
};

} // namespace Ruridid::Minigames::ChestLetters
