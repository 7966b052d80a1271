#pragma once

#include "minigames/building/alien/AlienEvents.h"
#include "minigames/framework/MinigameScenario.h"

#include <set>

namespace Ruridid {
class Content;
class IContentUnit;
class Letter;
class PhysicsRaycaster;
class Syllable;
class TaskSpeaker;
template <class TUnit>
class ContentList;
} // namespace Ruridid

namespace Ruridid::Minigames::Alien {

class BuildsSyllablesByLettersDragDropController;

/// One syllable to build, and the letters offered for it.
struct BuildsSyllableRound {
    IContentUnit* word = nullptr;
    /// The syllable's letters in reading order.
    std::vector<IContentUnit*> correctAnswers;
    /// One letter for each drag slot.
    std::vector<IContentUnit*> allAnswers;
};

struct BuildsSyllableRoundArgs {
    BuildsSyllableRound round;
    bool playLongTask = false;
};

/// Chooses a run's syllables, and the other letters offered beside each syllable's own.
class BuildsSyllablesByLettersContent : public Component {
public:
    /// A round for each syllable found, each offering `answersCount` letters. Throws ContentError when there is no
    /// syllable to build, or no other letter to fill a free slot with.
    Promise<std::vector<BuildsSyllableRound>> CreateRoundsAsync(RunMinigameArgs args, int roundsCount,
                                                                int answersCount);

    /// For tests: the pool of letters.
    const std::set<Letter*>& GetLetters() const { return _letters; }
    /// Tops the pool up from the letters taught before the run's own; in the end with every letter.
    void AddLettersIfNeed(const std::vector<std::string>& runLetters, int maxWrongLetters);
    void SetSyllables(std::vector<Syllable*> syllables) { _syllables = std::move(syllables); }
    void FillLettersBySyllables();
    std::vector<BuildsSyllableRound> BuildsRounds(int answersCount) const;
    /// Adds every letter when a syllable shorter than the slots has no other letter beside it; throws when there is
    /// none even so.
    void EnsureOtherLetters(int answersCount);

private:
    Promise<> LoadContentAsync(RunMinigameArgs args, int roundsCount, int answersCount);
    int GetMinSyllablesLettersCount() const;
    bool HasOtherLetter(const Syllable& syllable) const;

    int _maxLength = 3;
    Inject<Content> _content;
    std::vector<Syllable*> _syllables;
    std::set<Letter*> _letters;

    BOOST_DESCRIBE_CLASS(BuildsSyllablesByLettersContent, (Component), (), (), (_maxLength, _content))
};

/// Plays one syllable: says it, shows the letters and places, counts the drops and feeds the alien.
class BuildsSyllablesByLettersRoundScenario : public Component {
public:
    int DragSlotsCount() const;
    Promise<> RunRoundScenario(BuildsSyllableRoundArgs args);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApply(const BusEvents::ContentUnitApplyBusEvent& e);
    void OnCancel(const BusEvents::ContentUnitCancelBusEvent& e);
    void ShortTaskIfIdle();
    Promise<> ShuffleContentUnitsAsync();
    void RunDragHint();

    bool _shuffleAnswers = true;
    int _shuffleMistakesCount = 3;
    bool _shortTaskOnMistakes = true;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<BuildsSyllablesByLettersDragDropController> _dragDropController;
    Ref<PhysicsRaycaster> _raycaster;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    int _mistakesCounter = 0;
    /// Set by the first right letter of the game, and never cleared.
    bool _stopHint = false;

    BOOST_DESCRIBE_CLASS(BuildsSyllablesByLettersRoundScenario, (Component), (), (),
                         (_shuffleAnswers, _shuffleMistakesCount, _shortTaskOnMistakes, _taskSpeaker,
                          _dragDropController, _raycaster, _eventBus))
};

/// A game of syllables built letter by letter. Every placed letter is one question.
class BuildsSyllablesByLettersScenario : public MinigameScenario {
protected:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

private:
    int _roundsCount = 5;
    Ref<BuildsSyllablesByLettersContent> _content;
    Ref<BuildsSyllablesByLettersRoundScenario> _roundScenario;
    std::vector<BuildsSyllableRound> _rounds;

    BOOST_DESCRIBE_CLASS(BuildsSyllablesByLettersScenario, (MinigameScenario), (), (),
                         (_roundsCount, _content, _roundScenario))
};

/// The child builds each syllable from letters, and a friendly alien eats it.
class AlienScenario : public BuildsSyllablesByLettersScenario {
    BOOST_DESCRIBE_CLASS(AlienScenario, (BuildsSyllablesByLettersScenario), (), (), ())
};

} // namespace Ruridid::Minigames::Alien
