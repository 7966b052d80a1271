#pragma once

#include "core/animation/StateAnimator.h"
#include "data/queries/LetterChooseCorrect.h"
#include "engine/animation/Tween.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

#include <deque>

namespace Ruridid {
class Letter;
class Syllable;
class TaskView;
} // namespace Ruridid

namespace Ruridid::Minigames::ChestLetters {
class DragWordView;
}

namespace Ruridid::Minigames::Alien {

using ChestLetters::DragWordView;

enum class AlienState { None = 0, Idle = 1, MouthOpen = 2, MouthClose = 3, Eat = 4 };
BOOST_DESCRIBE_ENUM(AlienState, None, Idle, MouthOpen, MouthClose, Eat)

class AlienStateInfo : public StateAnimatorInfo<AlienState> {
    BOOST_DESCRIBE_CLASS(AlienStateInfo, (StateAnimatorInfo<AlienState>), (), (), ())
};

/// The earlier alien, whose looks are states of its animator.
class AlienStateAnimator : public StateAnimator<AlienState, AlienStateInfo> {
    BOOST_DESCRIBE_CLASS(AlienStateAnimator, (StateAnimator), (), (), ())
};

/// The letter candies of a round: one card on each position, every card with the one place that takes it.
class DragGroupController : public Component {
public:
    int elementCount() const { return int(_positions.size()); }
    /// Makes a card for each position, with the unit of the same index, switched off and not to be taken yet.
    void Initialize(const std::vector<IContentUnit*>& taskContentList);
    /// Switches the taking of the cards on or off. A card that has been placed stays where it is.
    void SetInteractive(bool value);
    /// Lets the cards be taken, and resolves with the card of the next accepted drop. A card accepted while nobody
    /// waited is handed to the next wait at once, so that each accepted card is counted exactly once.
    Promise<Ref<DragWordView>> WaitCompleteDrag();
    void ShowAll();
    void HideAll();
    /// Destroys the cards of the round.
    void Clear();
    bool CheckReceiverCallback(const DragDropReceiverEventArgs& e);

    /// In position order until an animation shuffles the list.
    std::vector<Ref<DragWordView>> dragWordViews;

    bool IsPlaced(const DragWordView& card) const;
    bool IsWaiting() const { return _dragComplete.has_value(); }

private:
    void SetTakeable(DragWordView& card, bool value) const;

    Ref<DragWordView> _dragViewPrefab;
    std::vector<Ref<SceneObject>> _positions;

    std::optional<PromiseCompletionSource<Ref<DragWordView>>> _dragComplete;
    /// Accepted cards in the order in which they landed, and those of them that no wait has taken yet.
    std::vector<Ref<DragWordView>> _placed;
    std::deque<Ref<DragWordView>> _uncounted;

    BOOST_DESCRIBE_CLASS(DragGroupController, (Component), (dragWordViews), (), (_dragViewPrefab, _positions))
};

/// The places of the syllables: a root for each length, whose children take the letters.
class DragReceiverView : public Component {
public:
    /// Switches on the first root with that many places; none when there is no such root.
    Ref<SceneObject> GetSlotRoot(int elementCount);
    void Hide();

private:
    void OnCreate() override { Hide(); }

    std::vector<Ref<SceneObject>> _slotRootList;

    BOOST_DESCRIBE_CLASS(DragReceiverView, (Component), (), (), (_slotRootList))
};

/// The candies' moves: they pop up one after another, bounce when placed, and fly into the alien's mouth.
class CandyAnimator : public Component {
public:
    /// Shuffles the list it is given.
    Tween ShowCandies(std::vector<Ref<DragWordView>>& cards);
    Tween SnapAnimation(DragWordView& card);
    /// Shuffles the list it is given.
    Tween EatAnimation(std::vector<Ref<DragWordView>>& cards);

private:
    float _showDelay = 0.2f;
    Ref<SceneObject> _alienMouth;
    float _moveDelay = 0.2f;
    float _eatMoveDuration = 0.5f;

    BOOST_DESCRIBE_CLASS(CandyAnimator, (Component), (), (), (_showDelay, _alienMouth, _moveDelay, _eatMoveDuration))
};

/// The earlier alien game: the syllables are typed into the scene, the letters are candies that each fit one place,
/// and the game sends no events.
class AlienScenarioLegacy : public MinigameContentScenario<GameContentLetterChooseCorrect> {
public:
    /// For tests: the syllables in playing order, and the distinct letters.
    const std::vector<Syllable*>& TaskContent() const { return _taskContent; }
    const std::vector<Letter*>& AllLetters() const { return _allLetters; }

private:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

    std::vector<Syllable*> GetTestContent(std::vector<std::string>& syllables);
    static std::vector<Letter*> GetAllLetter(const std::vector<Syllable*>& syllables);
    static std::vector<IContentUnit*> GetRoundTaskLetters(const std::vector<Letter*>& allLetters,
                                                          const std::vector<Letter*>& correctLetters, int totalCount);
    static std::vector<Ref<DragWordView>> GetCorrectDragViews(const std::vector<Ref<DragWordView>>& views,
                                                              const IContentUnit& unit);
    Promise<> WaitSolveSyllable(Syllable* syllable, std::vector<Ref<DragDropReceiver>> receiverList);

    std::vector<std::string> _syllableList;
    int _roundCount = 5;
    std::vector<Ref<SceneObject>> _treeList;
    Ref<TaskView> _taskView;
    Ref<DragGroupController> _dragController;
    Ref<DragReceiverView> _dragReceiverView;
    Ref<AlienStateAnimator> _alienStateAnimator;
    Ref<CandyAnimator> _candyAnimator;

    std::vector<Syllable*> _taskContent;
    std::vector<Letter*> _allLetters;
    /// The units that the typed syllables are made of, which live as long as the scenario.
    std::vector<std::unique_ptr<IContentUnit>> _ownUnits;

    BOOST_DESCRIBE_CLASS(AlienScenarioLegacy, (MinigameContentScenario), (), (),
                         (_syllableList, _roundCount, _treeList, _taskView, _dragController, _dragReceiverView,
                          _alienStateAnimator, _candyAnimator))
};

} // namespace Ruridid::Minigames::Alien
