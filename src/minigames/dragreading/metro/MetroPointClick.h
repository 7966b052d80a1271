#pragma once

#include "minigames/dragreading/metro/MetroMap.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {
class PhysicsRaycaster;
class TaskSpeaker;
} // namespace Ruridid

namespace Ruridid::Minigames::Metro {

class MetroSceneAnimator;

/// Deals a round's answers onto the stations and tells the right tap from a wrong one.
class MetroPointClickController : public Component {
public:
    /// Logs an error and deals nothing when there are more answers than stations.
    void SetupAnswers(const RoundAnswers& answers);
    /// The next right tap while it is pending. A right tap before it is ignored.
    Promise<Ref<MetroMapStation>> WaitComplete();
    /// Deals the round's answers anew over its stations.
    void ShuffleViews();
    void OnAnswerClicked(MetroMapStation& answer);
    /// The round's stations but a tapped right one. The list is the same object for the whole round.
    const Stations& AllAnswers() const { return _allAnswers; }
    const Stations& CorrectAnswers() const { return _correctAnswers; }
    int StationCount() const { return int(_answers.size()); }

    Event<MetroMapStation&> Mistake;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Stations _answers;
    std::optional<PromiseCompletionSource<Ref<MetroMapStation>>> _correctClicked;
    Stations _correctAnswers;
    Stations _allAnswers;

    BOOST_DESCRIBE_CLASS(MetroPointClickController, (Component), (), (), ())
};

/// Plays a round: the stations and the train come, the child taps until the right station, which flies to the train,
/// and everything leaves. After some mistakes in a row the pictures change places.
class MetroPointClickRoundScenario : public Component {
public:
    Promise<> StartGame();
    Promise<> RunRound(RoundArgs roundArgs);
    void OnFinish();

private:
    void OnCreate() override;
    void AutoShowTaskSpeaker();
    void PointClickControllerOnMistake(MetroMapStation& sender);
    void ShuffleContentUnitsCheck();
    void RunShortTaskForMistake();
    Promise<> ShuffleContentUnitsAsync();
    void RunHint();
    void StopHint();

    bool _autoShowTaskSpeaker = true;
    bool _sayShortTaskOnRound = false;
    bool _shuffleAnswers = true;
    int _shuffleMistakesCount = 3;
    float _shuffleDelay = 0.5f;
    bool _shortTaskOnMistakes = true;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<MetroPointClickController> _pointClickController;
    Ref<MetroStationsAnimator> _answersAnimator;
    Ref<MetroSceneAnimator> _sceneAnimator;
    Ref<PhysicsRaycaster> _raycaster;
    Inject<EventBus> eventBus{MiniGameEventBusBindings::minigameEventBus};
    int _mistakesCounter = 0;
    int _roundNum = 0;

    BOOST_DESCRIBE_CLASS(MetroPointClickRoundScenario, (Component), (), (),
                         (_autoShowTaskSpeaker, _sayShortTaskOnRound, _shuffleAnswers, _shuffleMistakesCount,
                          _shuffleDelay, _shortTaskOnMistakes, _taskSpeaker, _pointClickController, _answersAnimator,
                          _sceneAnimator, _raycaster, eventBus))
};

} // namespace Ruridid::Minigames::Metro
