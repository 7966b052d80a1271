#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {
class Animator;
class Button;
} // namespace Ruridid

namespace Ruridid::Minigames::Mountaineering {

/// One moving part of the climb: a climber, the cliff, the distant peaks.
class GameStateAnimator : public Component {
public:
    void MoveTop();
    void MoveFinish();
    void MoveBot();

private:
    Inject<Animator> _animator;
    std::string _moveTopTrigger = "MoveTop", _moveFinishTrigger = "MoveTopLast", _moveBotTrigger = "MoveBot";

    BOOST_DESCRIBE_CLASS(GameStateAnimator, (Component), (), (),
                         (_animator, _moveTopTrigger, _moveFinishTrigger, _moveBotTrigger))
};

/// Moves all the parts of the climb together: a step up, up to the summit, or a step down.
class GameStateController : public Component {
public:
    void MoveTop() { MoveAll(&GameStateAnimator::MoveTop); }
    void MoveFinish() { MoveAll(&GameStateAnimator::MoveFinish); }
    void MoveBot() { MoveAll(&GameStateAnimator::MoveBot); }

private:
    void MoveAll(void (GameStateAnimator::*move)());

    std::vector<Ref<GameStateAnimator>> _stateAnimators;

    BOOST_DESCRIBE_CLASS(GameStateController, (Component), (), (), (_stateAnimators))
};

/// For working on the animation: three buttons that make the three moves.
class GameStateDebugController : public Component {
    void OnCreate() override;

    Ref<Button> _moveFinish, _moveTop, _moveBot;
    Inject<GameStateController> _stateController;

    BOOST_DESCRIBE_CLASS(GameStateDebugController, (Component), (), (),
                         (_moveFinish, _moveTop, _moveBot, _stateController))
};

} // namespace Ruridid::Minigames::Mountaineering
