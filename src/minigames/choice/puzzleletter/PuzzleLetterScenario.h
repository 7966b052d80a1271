#pragma once

#include "data/queries/LettersContent.h"
#include "minigames/choice/puzzleletter/PuzzleLetterController.h"
#include "minigames/choice/puzzleletter/PuzzleLetterResultPanel.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class TaskSpeaker;
}

namespace Ruridid::Minigames::PuzzleLetter {

class TexturePatternShuffler;
class TransformHighlightAnimator;

/// The wind blows each letter of a short word to pieces, and the child puts it together again. In a last round the
/// whole letters are dragged into the word. Every piece and every whole letter scores.
class PuzzleLetterScenario : public MinigameContentScenario<GameLettersContent> {
    Promise<> OnLoad() override;
    Promise<> AddLetter(std::string name);
    Promise<> OnRunScenario() override;
    Promise<> RunLetterRound(int index);
    Promise<> RunWordRound();
    Promise<> CompleteWord();
    int LetterCount() const { return int(_letters.size()); }
    int RoundsCount() const { return LetterCount() + 1; }
    void SetBackgroundsVisible(bool visible);

    void ModelOnPartComplete(bool isLast) { eventBus->Send(SuccessArgs{.allowGratters = !isLast}); }
    void ModelOnPartMistake() { eventBus->Send(MistakeArgs()); }
    void CompleteLetter();
    void PuzzleSolidLetterOnMistake(const DragDropReceiverEventArgs& e);

    /// Of the word, in characters.
    RangeInteger _worldLengthRange{3, 3};
    std::vector<std::string> _lettersExceptions{"ъ"};
    Ref<PuzzleLetterFactory> _letterFactory;
    Ref<PuzzleSolidLetterFactory> _letterSolidFactory;
    Ref<PuzzleExploder> _puzzleExploder;
    Ref<PuzzleLetterResultPanel> _puzzleLettersPanel;
    std::vector<Ref<BoolAnimator>> _puzzlePartBackgrounds;
    Ref<TexturePatternShuffler> _patternShuffler;
    Ref<TaskSpeaker> _letterTaskSpeaker, _wordTaskSpeaker;
    Ref<TriggerAnimator> _windEffect;
    Ref<TransformHighlightAnimator> _finalWordAnimator;

    std::vector<Ref<PuzzleLetterController>> _puzzleLetters;
    SolidLetters _puzzleSolidLetters;
    PromiseCompletionSource<> _scenarioComplete;
    int _completeLetterCount = 0;
    Word* _word = nullptr;
    /// The file names of the word's letters.
    std::vector<std::string> _letters;

    BOOST_DESCRIBE_CLASS(PuzzleLetterScenario, (MinigameContentScenario), (), (),
                         (_worldLengthRange, _lettersExceptions, _letterFactory, _letterSolidFactory, _puzzleExploder,
                          _puzzleLettersPanel, _puzzlePartBackgrounds, _patternShuffler, _letterTaskSpeaker,
                          _wordTaskSpeaker, _windEffect, _finalWordAnimator))
};

} // namespace Ruridid::Minigames::PuzzleLetter
