#pragma once

#include "data/queries/LettersContent.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class Content;
class Letter;
class TaskSpeaker;
} // namespace Ruridid

namespace Ruridid::Minigames::BuildLetter {

class BitePhaseController;
class BuildLetterFinishAnimator;
class CakePhaseController;
class LetterPhaseController;

/// Asks for the game's letter to be said aloud.
struct SayLetterArgs {};

/// Marks the methods that an animation calls. Nothing reads it.
struct AnimatorEventAttribute {};

/// The letter of a lesson, for a scene that is not given the game content.
class BuildLetterContent : public Component {
public:
    /// Throws InvalidOperationError outside a lesson.
    Letter& GetLetter(const RunMinigameArgs& args) const;

private:
    Inject<Content> _content;

    BOOST_DESCRIBE_CLASS(BuildLetterContent, (Component), (), (), (_content))
};

/// The child bakes a cake, picking a base and then a cream, puts the strokes of the letter on it, and eats it. Every
/// choice is right: the game always ends with its three successes.
class BuildLetterScenario : public MinigameContentScenario<ContentLetters> {
public:
    /// The letters that a run gives: in free play one, in a lesson all of the lesson's. Throws InvalidOperationError,
    /// naming the game, when there are none.
    static std::vector<Letter*> TakeLetters(ContentLetters& content, const RunMinigameArgs& args);

private:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    Promise<> OnStartGame();

    Ref<CakePhaseController> _cakePhase;
    Ref<LetterPhaseController> _letterPhase;
    Ref<BitePhaseController> _bitePhase;
    Ref<TaskSpeaker> _speaker;
    Ref<BuildLetterFinishAnimator> _finishAnimator;

    BOOST_DESCRIBE_CLASS(BuildLetterScenario, (MinigameContentScenario), (), (),
                         (_cakePhase, _letterPhase, _bitePhase, _speaker, _finishAnimator))
};

} // namespace Ruridid::Minigames::BuildLetter
