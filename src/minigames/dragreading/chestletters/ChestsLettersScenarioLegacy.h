#pragma once

#include "data/queries/LetterChooseCorrect.h"
#include "engine/animation/Tween.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

#include <deque>

namespace Ruridid {
class Collider;
class DragDropReceiver;
class Sprite;
class Text;
} // namespace Ruridid

namespace Ruridid::Minigames::ChestLetters {

class DragWordController;

/// A lock of the earlier chest, grown by a tween when it is chosen and shrunk away when it opens.
class LockView : public Component {
public:
    Promise<> SelectAnimation();
    Promise<> OpenAnimation();

    Ref<Sprite> bodySprite;
    Ref<DragDropReceiver> receiver;
    Ref<Collider> collider2D;

    BOOST_DESCRIBE_CLASS(LockView, (Component), (bodySprite, receiver, collider2D), (), ())
};

/// As many locks of the earlier chest as it has rounds, opened in their order.
class LocksControllerLegacy : public Component {
public:
    /// Fails when the scene has fewer locks than rounds.
    void Initialize(int roundCount);
    LockView& GetNextLock();
    Promise<> ShowLock(Ref<LockView> lockView);
    Promise<> OpenLock(Ref<LockView> lockView);

private:
    std::vector<Ref<LockView>> _lockViews;
    std::deque<Ref<LockView>> _activeLocksQueue;

    BOOST_DESCRIBE_CLASS(LocksControllerLegacy, (Component), (), (), (_lockViews))
};

/// The earlier loupe, which fades in on its first move and carries no bubble.
class LoupeController : public Component {
public:
    Tween MoveAnimation(const SceneObject& focusTransform);
    Tween HideAnimation();

private:
    void OnCreate() override;

    Ref<Sprite> _loupeSprite;
    float _moveDuration = 0.5f;
    bool _isFirstShow = true;

    BOOST_DESCRIBE_CLASS(LoupeController, (Component), (), (), (_loupeSprite, _moveDuration))
};

/// The earlier chest: a shut and an open picture, and the letter.
class ChestView : public Component {
public:
    void Initialize(const std::string& text);
    void SetOpen(bool value);

private:
    Ref<Sprite> _openSpriteRenderer, _closeSpriteRenderer;
    Ref<Text> _textMesh;

    BOOST_DESCRIBE_CLASS(ChestView, (Component), (), (), (_openSpriteRenderer, _closeSpriteRenderer, _textMesh))
};

/// The earlier chest game: word cards, one right card for each lock, and no task speaker. It sends no round events, so
/// it keeps no score.
class ChestsLettersScenarioLegacy : public MinigameContentScenario<GameContentLetterChooseCorrect> {
private:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

    int _roundCount = 5;
    int _incorrectCount = 6;
    Ref<ChestView> _chestView;
    Ref<LocksControllerLegacy> _locksController;
    Ref<LoupeController> _loupeController;
    Ref<DragWordController> _dragWordController;

    BOOST_DESCRIBE_CLASS(ChestsLettersScenarioLegacy, (MinigameContentScenario), (), (),
                         (_roundCount, _incorrectCount, _chestView, _locksController, _loupeController,
                          _dragWordController))
};

} // namespace Ruridid::Minigames::ChestLetters
