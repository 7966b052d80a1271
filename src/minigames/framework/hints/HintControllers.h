#pragma once

#include "core/async/Promise.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {

class UserProgressConfig;
class VirtualFingerController;

/// The base of the components that turn a game's hint requests into gestures of the finger. Hints are for a child who
/// is new to the game, so it keeps track of the round and of how often the game has been completed.
class MinigameHintController : public Component {
protected:
    void OnCreate() override;
    /// The first round of one of the game's first four runs, or of a run with a forced hint.
    bool IsLearning() const;
    /// The first round of the game's very first run.
    bool IsFirstTime() const;

    Inject<VirtualFingerController> _virtualFinger;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

private:
    void Reset(const RunMinigameArgs& args);
    int CompleteCount() const;

    Inject<UserProgressConfig> _userProgress;
    int _roundIndex = 0;
    std::string _gameId;
    bool _forceShowHint = false;

    BOOST_DESCRIBE_CLASS(MinigameHintController, (Component), (), (_virtualFinger, _eventBus), (_userProgress))
};

/// Shows where to tap.
class TouchHintController : public MinigameHintController {
    void OnCreate() override;
    void OnRunTouchHint(const RunTouchHintArgs& event);
    void OnStopHint();

    /// No further hint once one has been shown and stopped.
    bool _showOnce = true;
    bool _shown = false;
    bool _isVisible = false;

    BOOST_DESCRIBE_CLASS(TouchHintController, (MinigameHintController), (), (), (_showOnce))
};

/// Shows how to drag, straight or along a path.
class DragHintsController : public MinigameHintController {
    void OnCreate() override;
    void OnRunDragHint(const RunDragHintArgs& event);
    void OnRunDragPathHint(const RunDragPathHintArgs& event);

    BOOST_DESCRIBE_CLASS(DragHintsController, (MinigameHintController), (), (), ())
};

/// Points at the right answer after a pause. It needs an object of its own.
class MinigameChooseCorrectHintsController : public MinigameHintController {
    void OnCreate() override;
    void OnRunTouchHint(const RunTouchHintArgs& event);
    void OnStopHint();
    Promise<> ShowCorrectAsync(RunTouchHintArgs hint);

    float _showCorrectDelay = 2;

    BOOST_DESCRIBE_CLASS(MinigameChooseCorrectHintsController, (MinigameHintController), (), (), (_showCorrectDelay))
};

} // namespace Ruridid
