#pragma once

#include "data/queries/LettersContent.h"
#include "minigames/framework/answers/PointClickBoard.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class PhysicsRaycaster;
class TaskSpeaker;
class TaskView;
} // namespace Ruridid

namespace Ruridid::Minigames::Transportation {

class AlienView;
class TreeController;
class TreeWateringAnimation;

/// The child finds the barrel with the letter that the tree asks for, and an alien waters the tree with it. Every
/// barrel's letter is asked once; after a mistake the letters change places.
class TransportationLettersScenario : public MinigameContentScenario<ContentLetters> {
public:
    /// For development: bare letters, without voices, in a random order.
    static std::vector<std::unique_ptr<IContentUnit>> GetTestContent(std::vector<std::string> letters);

private:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    Promise<std::vector<IContentUnit*>> GetContent();
    Promise<> ShowGame();
    Promise<> RunRound(IContentUnit* letterTask, bool hintEnabled);
    Promise<> AskLetter();
    Tween ShuffleBarrelsAnimation(const PointClickViews& views);
    void ShuffleBarrelsValue(const PointClickViews& views);
    const PointClickViews& GetPointClickViews() const { return _pointClickController->GetCurrentPage().GetViews(); }

    Ref<TaskSpeaker> _taskSpeaker;
    Ref<PointClickController> _pointClickController;
    Ref<TreeController> _treeController;
    std::vector<Ref<AlienView>> _aliens;
    Ref<TreeWateringAnimation> _treeWateringAnimation;
    int _lettersCount = 4;
    /// Off while an answer is played out.
    Ref<PhysicsRaycaster> _raycaster;
    Ref<AudioConfig> _start, _shuffleBarrels, _showLetter;
    Inject<TaskView> _taskView;
    Inject<TovuAudio> _tovuAudio;
    std::vector<IContentUnit*> _letterQueue;

    BOOST_DESCRIBE_CLASS(TransportationLettersScenario, (MinigameContentScenario), (), (),
                         (_taskSpeaker, _pointClickController, _treeController, _aliens, _treeWateringAnimation,
                          _lettersCount, _raycaster, _start, _shuffleBarrels, _showLetter, _taskView, _tovuAudio))
};

} // namespace Ruridid::Minigames::Transportation
