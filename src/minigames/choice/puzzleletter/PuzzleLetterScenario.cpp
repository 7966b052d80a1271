/*
 * Picks a word, builds a jigsaw and a whole letter for each of its letters, then plays one round
 * per letter and a last one for the word. OnLoad fills the lists that the rounds index, so it must
 * finish first. Letter rounds end when their jigsaw's promise completes; the word round ends when
 * CompleteLetter has counted every whole letter. Scores and mistakes come in through callbacks and
 * go out on the event bus.
 */
#include "minigames/choice/puzzleletter/PuzzleLetterScenario.h"

#include "core/async/Timeline.h"
#include "data/content/ContentUnitsLoader.h"
#include "minigames/choice/puzzleletter/PuzzleLetterEffects.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/ui/Transliteration.h"

namespace Ruridid::Minigames::PuzzleLetter {

namespace {

constexpr float kBeat = 0.5f, kBetweenRounds = 1, kFinishPhrase = 1.5f;

} // namespace

Promise<> PuzzleLetterScenario::OnLoad() {
    LettersContentList& contentList = gameContent->GetContentList();
    // The filters are set before the letters and words are requested below.
    contentList.requirements = ImportContentRequirements::Audio;
    contentList.worldLengthRange = _worldLengthRange;
    contentList.uniqueUnits = true;
    contentList.lettersExceptions = _lettersExceptions;
    co_await contentList.GetLettersAsync();
    _word = GetRandom(co_await contentList.GetWordsAsync(1));
    co_await ContentUnitsLoader(ImportContentRequirements::Audio, _word->GetLetters()).Run();

    // Letters are added one at a time, so _letters and _puzzleLetters keep the word's order and
    // one index serves for both and for the word itself.
    for (const Letter* letter : _word->GetLetters())
        co_await AddLetter(Transliteration::Transliterate(letter->GetFile()));
    _puzzleLettersPanel->SetSlots(LetterCount());
    // Shuffles _puzzleSolidLetters in place; from here on it must not be indexed by position in
    // the word.
    _puzzleLettersPanel->AddLetters(_puzzleSolidLetters, _letters);
    SetBackgroundsVisible(true);
}

Promise<> PuzzleLetterScenario::AddLetter(std::string name) {
    _letters.push_back(name);
    _puzzleLetters.push_back(co_await _letterFactory->Instantiate(name, {_puzzleExploder, _windEffect}));
    PuzzleModel& model = _puzzleLetters.back()->GetPresenter().model;
    model.onPartComplete += Bind(this, &PuzzleLetterScenario::ModelOnPartComplete);
    model.onPartMistake += Bind(this, &PuzzleLetterScenario::ModelOnPartMistake);
    // The whole letter has a template of its own: for "_zh" it is "_zhSolid", while the plain
    // "_zh" is passed on as its argument.
    _puzzleSolidLetters.push_back(co_await _letterSolidFactory->Instantiate(name + "Solid", {name}));
}

void PuzzleLetterScenario::SetBackgroundsVisible(bool visible) {
    for (const Ref<BoolAnimator>& background : _puzzlePartBackgrounds)
        background->SetValue(visible);
}

Promise<> PuzzleLetterScenario::OnRunScenario() {
    // Counts everything that scores: three letters of four pieces each give 3 + 12 = 15 questions,
    // in 3 + 1 = 4 rounds.
    int questionsCount = LetterCount();
    for (const auto& puzzle : _puzzleLetters)
        questionsCount += int(puzzle->GetPresenter().model.PuzzleParts().size());
    eventBus->Send(StartMinigameArgs{args, RoundsCount(), questionsCount});

    for (int i = 0; i < LetterCount(); ++i) {
        co_await RunLetterRound(i);
        co_await Timeline::Delay(kBetweenRounds);
    }
    SetBackgroundsVisible(false);
    co_await Timeline::Delay(kBetweenRounds);
    co_await RunWordRound();
    co_await CompleteWord();
}

Promise<> PuzzleLetterScenario::RunLetterRound(int index) {
    eventBus->Send(StartRoundArgs{index, RoundsCount()});
    _patternShuffler->NextTexture();
    _letterTaskSpeaker->SetVisible(true);
    _letterTaskSpeaker->SetContentUnits({_word->GetLetters()[index]});
    _letterTaskSpeaker->RunTask();

    co_await _puzzleLetters[index]->RunPuzzleGame();
    // Not awaited, so the letter dances while the speaker finishes. The round is reported complete
    // only after the speaker is done.
    _puzzleLetters[index]->FinishPuzzleGame();
    co_await _letterTaskSpeaker->RunFinishAsync();
    _letterTaskSpeaker->SetVisible(false);
    eventBus->Send(CompleteRoundArgs{index, RoundsCount()});
}

Promise<> PuzzleLetterScenario::RunWordRound() {
    // Letter rounds use the indexes from 0 to LetterCount() - 1, so the word round takes the next
    // one.
    eventBus->Send(StartRoundArgs{LetterCount(), RoundsCount()});
    _patternShuffler->NextTexture();
    _puzzleLettersPanel->SetVisible(true, LetterCount());
    // The callbacks are attached before Run lets the letter respond to drops, so no result is
    // missed. A second call would attach them again and count each letter twice.
    for (const auto& letter : _puzzleSolidLetters) {
        letter->onComplete += Bind(this, &PuzzleLetterScenario::CompleteLetter);
        letter->onMistake += Bind(this, &PuzzleLetterScenario::PuzzleSolidLetterOnMistake);
        letter->Run();
    }
    _wordTaskSpeaker->SetContentUnits({_word});
    _wordTaskSpeaker->SetVisible(true);
    _wordTaskSpeaker->RunTask();

    co_await _scenarioComplete.promise;
    eventBus->Send(CompleteRoundArgs{LetterCount(), RoundsCount()});
}

void PuzzleLetterScenario::CompleteLetter() {
    eventBus->Send(SuccessArgs());
    // For a three-letter word, the third success completes the promise that RunWordRound waits
    // for.
    if (++_completeLetterCount == LetterCount())
        _scenarioComplete.SetResult();
}

void PuzzleLetterScenario::PuzzleSolidLetterOnMistake(const DragDropReceiverEventArgs& e) {
    // A receiver outside the word's row has no slot to animate, but the mistake is still sent.
    if (PuzzleLetterPanelResultSlot* slot = _puzzleLettersPanel->GetResultSlot(e.receiver))
        slot->MistakeAnimation();
    eventBus->Send(MistakeArgs());
}

Promise<> PuzzleLetterScenario::CompleteWord() {
    co_await Timeline::Delay(kBeat);
    _wordTaskSpeaker->RunFinish();
    co_await Timeline::Delay(kFinishPhrase);

    std::vector<Ref<SceneObject>> views;
    // The panel supplies the order, so the letters jump from the first slot to the last.
    for (const auto& letter : _puzzleLettersPanel->LettersInWordOrder())
        views.push_back(letter->ViewRoot());
    co_await _finalWordAnimator->HighlightAnimation(views);
    co_await Timeline::Delay(kBeat);
}

} // namespace Ruridid::Minigames::PuzzleLetter
