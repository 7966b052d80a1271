#pragma once

#include "core/async/Promise.h"
#include "core/util/Range.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid::Minigames::Island {

/// Moves its island along its path, then grows it, to a share of the way.
class IslandTween : public Component {
public:
    /// The share is held between 0 and 1.
    Promise<> NextStage(float progress);

private:
    void OnDestroy() override;

    float _moveDuration = 0.5f;
    Vec3 _startPosition, _finishPosition;
    RangeFloat _scaleRange{0.4f, 1};

    BOOST_DESCRIBE_CLASS(IslandTween, (Component), (), (),
                         (_moveDuration, _startPosition, _finishPosition, _scaleRange))
};

/// Takes the island one stage further after each round, so that it arrives with the last.
class Island : public Component {
public:
    Promise<> NextStage(int roundStage);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStartMinigame(const StartMinigameArgs& e) { _roundCount = e.roundsCount; }
    void OnCompleteRound(const CompleteRoundArgs& e);

    Ref<IslandTween> _tween;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    int _roundCount = 1;

    BOOST_DESCRIBE_CLASS(Island, (Component), (), (), (_tween, _eventBus))
};

} // namespace Ruridid::Minigames::Island
