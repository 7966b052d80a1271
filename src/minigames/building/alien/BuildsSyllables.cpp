/*
 * Prepares and plays a game in which a syllable is put together from letters dragged onto its
 * places. Loading picks the syllables, gathers a shared pool of letters from them and from the
 * teaching order, then cuts that pool into rounds that mix a syllable's own letters with others.
 * The rounds are played one after another. Within a round, control waits on the state of the
 * places, while drops arrive separately as bus events that drive score, hints and reshuffles. The
 * pool has to be complete before rounds are built, and a round's units have to be set before its
 * wait begins.
 */
#include "minigames/building/alien/BuildsSyllables.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "data/content/Content.h"
#include "data/content/ContentUnitsLoader.h"
#include "data/queries/ContentList.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/input/Raycaster.h"
#include "minigames/building/alien/ContentUnitSlots.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

#include <limits>

namespace Ruridid::Minigames::Alien {

using namespace BusEvents;

namespace {

// Compares pointers, not text, unlike the check made when a letter is dropped, which goes by
// value.
bool Contains(const std::vector<Letter*>& letters, const Letter* letter) {
    return std::ranges::find(letters, letter) != letters.end();
}

} // namespace

Promise<std::vector<BuildsSyllableRound>>
BuildsSyllablesByLettersContent::CreateRoundsAsync(RunMinigameArgs args, int roundsCount, int answersCount) {
    // BuildsRounds reads only the _syllables and _letters that this leaves behind, so it has to
    // finish first.
    co_await LoadContentAsync(std::move(args), roundsCount, answersCount);
    co_return BuildsRounds(answersCount);
}

Promise<> BuildsSyllablesByLettersContent::LoadContentAsync(RunMinigameArgs args, int roundsCount, int answersCount) {
    GameContentList gameContent(*_content, args);
    ContentList<Syllable>& contentList = gameContent.GetContentList<Syllable>();
    contentList.filter = std::make_shared<LengthLimitFilter<Syllable>>(_maxLength);
    std::vector<Syllable*> syllables = co_await contentList.GetContentAsync(roundsCount);
    // When nothing suits the run the list falls back on its whole database, past the filter.
    std::erase_if(syllables, [this](const Syllable* syllable) {
        // A syllable without letters would make a round with nothing to place.
        return syllable->GetLetters().empty() || Utf8::Length(syllable->GetValue()) > _maxLength;
    });
    if (syllables.empty())
        throw ContentError(Format("{0} has no syllable of at most {1} letters", args.GetDatabase(), _maxLength));
    _syllables = std::move(syllables);
    // Letters of an earlier load would otherwise stay in the pool and be offered again.
    _letters.clear();

    // Needs _syllables to be non-empty, which the throw above ensures; with none, the count would
    // stay at the largest int.
    const int minLetters = GetMinSyllablesLettersCount();
    FillLettersBySyllables();
    AddLettersIfNeed(contentList.GetLettersValues(), answersCount - minLetters);
    EnsureOtherLetters(answersCount);

    // Covers the whole pool, wrong letters included, since any of them may be offered in a round.
    ContentUnitsLoader loader(ImportContentRequirements::Audio);
    for (Letter* letter : _letters) {
        loader.AddUnit(*letter);
        for (LetterSound* sound : letter->GetLetterSounds())
            loader.AddUnit(*sound);
    }
    co_await loader.Run();
}

int BuildsSyllablesByLettersContent::GetMinSyllablesLettersCount() const {
    int count = std::numeric_limits<int>::max();
    for (const Syllable* syllable : _syllables)
        count = std::min(count, int(syllable->GetLetters().size()));
    return count;
}

void BuildsSyllablesByLettersContent::FillLettersBySyllables() {
    for (const Syllable* syllable : _syllables)
        _letters.insert(syllable->GetLetters().begin(), syllable->GetLetters().end());
}

void BuildsSyllablesByLettersContent::AddLettersIfNeed(const std::vector<std::string>& runLetters,
                                                       int maxWrongLetters) {
    // The pool already holds the syllables' own letters here, and they count towards the limit.
    // With 6 slots and a shortest syllable of 2 letters the limit is 4, so a pool of 4 letters or
    // more is left as it is.
    if (std::ssize(_letters) >= maxWrongLetters)
        return;
    // The teaching order is in capitals, and the run's letters are matched exactly as they are stored.
    std::set<std::string> values(runLetters.begin(), runLetters.end());
    const auto addLetter = [this](const std::string& value) {
        if (Letter* letter = _content->GetLetterByValue(value))
            _letters.insert(letter);
    };
    // Walks the teaching order up to the last of the run's letters, adding those that are not the
    // run's. With an order of A, O, M, S and the run letter M, it adds A and O, then stops at M
    // before reaching S. If a run letter is not in the order, or the run has none, the set never
    // empties at a match and the walk goes to the end.
    for (const std::string& value : Content::GetLettersOrder()) {
        if (values.erase(value) > 0) {
            if (values.empty())
                break;
            continue;
        }
        addLetter(value);
    }
    if (std::ssize(_letters) >= maxWrongLetters)
        return;
    // The earlier letters were too few, so the later ones and the run's own join too. The set
    // ignores those already in it.
    for (const std::string& value : Content::GetLettersOrder())
        addLetter(value);
}

bool BuildsSyllablesByLettersContent::HasOtherLetter(const Syllable& syllable) const {
    return std::ranges::any_of(_letters, [&](Letter* letter) { return !Contains(syllable.GetLetters(), letter); });
}

// Closes the case where the limit was met by the syllables' own letters alone. With 4 slots and a
// single syllable of M and A, the limit is 4 - 2 = 2 and the pool {M, A} meets it, yet nothing is
// there for the two free slots. BuildsRounds relies on this check whenever it has slots to fill.
void BuildsSyllablesByLettersContent::EnsureOtherLetters(int answersCount) {
    const auto lacking = [&] {
        return std::ranges::any_of(_syllables, [&](const Syllable* syllable) {
            // A syllable with as many letters as there are slots needs no other letter, so it
            // passes even when the pool has none.
            return std::ssize(syllable->GetLetters()) < answersCount && !HasOtherLetter(*syllable);
        });
    };
    if (!lacking())
        return;
    for (const std::string& value : Content::GetLettersOrder())
        if (Letter* letter = _content->GetLetterByValue(value))
            _letters.insert(letter);
    if (lacking())
        throw ContentError("the content has no letter to offer beside a syllable's own");
}

std::vector<BuildsSyllableRound> BuildsSyllablesByLettersContent::BuildsRounds(int answersCount) const {
    std::vector<BuildsSyllableRound> rounds;
    for (Syllable* syllable : _syllables) {
        const std::vector<Letter*>& own = syllable->GetLetters();
        std::vector<IContentUnit*> answers(own.begin(), own.end());
        // Never shrinks below the syllable's own letters, so the copy made above stays whole while
        // the free slots are filled.
        answers.resize(std::max(answers.size(), size_t(answersCount)));
        std::vector<IContentUnit*> others;
        for (Letter* letter : _letters)
            if (!Contains(own, letter))
                others.push_back(letter);
        // The set is ordered by pointer, so without a shuffle the same letters would come first in
        // every round.
        Shuffle(others);
        // Starts over when the others run out: with 2 own letters, 5 slots and the others X and Y,
        // the free slots get X, Y, X.
        for (size_t i = own.size(); i < answers.size(); ++i)
            answers[i] = AtWrapped(others, (long long)(i - own.size()), "the other letters");
        answers.resize(size_t(answersCount));
        // Until here the syllable's own letters stand first and in reading order, which would give
        // the answer away.
        Shuffle(answers);
        rounds.push_back({syllable, {own.begin(), own.end()}, std::move(answers)});
    }
    return rounds;
}

void BuildsSyllablesByLettersRoundScenario::OnCreate() {
    _eventBus->Subscribe(this, &BuildsSyllablesByLettersRoundScenario::OnApply);
    _eventBus->Subscribe(this, &BuildsSyllablesByLettersRoundScenario::OnCancel);
}

void BuildsSyllablesByLettersRoundScenario::OnDestroy() {
    _eventBus->UnSubscribe(this, &BuildsSyllablesByLettersRoundScenario::OnApply);
    _eventBus->UnSubscribe(this, &BuildsSyllablesByLettersRoundScenario::OnCancel);
}

int BuildsSyllablesByLettersRoundScenario::DragSlotsCount() const {
    return _dragDropController->DragSlotsCount();
}

Promise<> BuildsSyllablesByLettersRoundScenario::RunRoundScenario(BuildsSyllableRoundArgs args) {
    BuildsSyllablesByLettersDragDropController& controller = *_dragDropController;
    _taskSpeaker->SetContentUnits({args.round.word});
    // Giving out units also clears the completed marks of the round before. Without that, the wait
    // below would find the places already filled and end at once.
    controller.SetDragUnits(args.round.allAnswers);
    controller.SetReceiverUnits(args.round.correctAnswers);
    _taskSpeaker->SetVisible(true);
    controller.SetReceiversVisible(true);
    // The letters come with the task, so that the child has them to look at while it is said; they can be taken once
    // it has been.
    _raycaster->SetEnabled(false);
    controller.SetDragsVisible(true);
    if (args.playLongTask) {
        co_await _taskSpeaker->RunTaskAsync(false);
        co_await _taskSpeaker->WaitDelay();
    } else {
        // Not awaited, so in later rounds the letters can be taken while the short task is still
        // being said.
        _taskSpeaker->RunShortTask();
    }
    _raycaster->SetEnabled(true);
    co_await Timeline::Delay(0.5f);
    if (args.playLongTask)
        _taskSpeaker->RunHint();
    RunDragHint();
    co_await controller.WaitReceiverComplete();
    _raycaster->SetEnabled(false);
    // The letters left over go while the syllable is named, and the alien eats it as soon as it has been; the next
    // round's letters come straight after.
    const Promise<> leftovers = controller.SetIncompleteDragsVisibleAsync(false);
    co_await _taskSpeaker->RunFinishAsync(true);
    controller.SetReceiversVisible(false);
    co_await controller.SetCompleteDragsVisibleAsync(false);
    co_await leftovers;
    _taskSpeaker->SetVisible(false);
}

void BuildsSyllablesByLettersRoundScenario::OnApply(const ContentUnitApplyBusEvent&) {
    // Silences RunDragHint from now on, including the call that closes a shuffle.
    _stopHint = true;
    _mistakesCounter = 0;
    _eventBus->Send(SuccessArgs{.allowGratters = false, .allowScore = true});
    _eventBus->Send(StopHintArgs());
}

void BuildsSyllablesByLettersRoundScenario::OnCancel(const ContentUnitCancelBusEvent&) {
    _eventBus->Send(MistakeArgs());
    // The counter runs only while shuffling is on, and a right letter resets it, so these are
    // mistakes in a row. With a count of 3, the first two repeat the short task and the third
    // shuffles instead, then counting starts again.
    if (_shuffleAnswers && ++_mistakesCounter >= _shuffleMistakesCount) {
        RunPromise(Object(), Bind(this, &BuildsSyllablesByLettersRoundScenario::ShuffleContentUnitsAsync));
        _mistakesCounter = 0;
        return;
    }
    ShortTaskIfIdle();
}

void BuildsSyllablesByLettersRoundScenario::ShortTaskIfIdle() {
    if (_shortTaskOnMistakes && !_taskSpeaker->IsRunning())
        _taskSpeaker->RunShortTask();
}

Promise<> BuildsSyllablesByLettersRoundScenario::ShuffleContentUnitsAsync() {
    // The hint points at a particular letter, which may be about to move to another slot.
    _eventBus->Send(StopHintArgs());
    _raycaster->SetEnabled(false);
    // Waits until the free letters are hidden, so that the child doesn't see them change places.
    // Letters already placed stay in view.
    co_await _dragDropController->SetIncompleteDragsVisibleAsync(false);
    _dragDropController->ShuffleIncompleteSlots();
    ShortTaskIfIdle();
    co_await _dragDropController->SetIncompleteDragsVisibleAsync(true);
    _raycaster->SetEnabled(true);
    RunDragHint();
}

void BuildsSyllablesByLettersRoundScenario::RunDragHint() {
    if (_stopHint)
        return;
    // There is no pair when no places are laid out or no free letter fits the next empty one; then
    // no hint is sent.
    if (const std::optional<ContentUnitsPair> pair = _dragDropController->GetFirstCorrectPair())
        _eventBus->Send(RunDragHintArgs{&pair->dragDrop->Object(), &pair->receiver->Object()});
}

Promise<> BuildsSyllablesByLettersScenario::OnLoad() {
    co_await MinigameScenario::OnLoad();
    // Each round gets as many letters as the drag row has slots, because the row needs a unit for
    // every slot.
    _rounds = co_await _content->CreateRoundsAsync(args, _roundsCount, _roundScenario->DragSlotsCount());
}

Promise<> BuildsSyllablesByLettersScenario::OnRunScenario() {
    // Counts places, not rounds: syllables of 2, 3 and 2 letters make 7 questions.
    int questions = 0;
    for (const BuildsSyllableRound& round : _rounds)
        questions += int(round.correctAnswers.size());
    // The events announce the rounds asked for, also when fewer syllables came.
    eventBus->Send(StartMinigameArgs{args, _roundsCount, questions});
    for (int i = 0; i < std::ssize(_rounds); ++i) {
        eventBus->Send(StartRoundArgs{i, _roundsCount});
        // Only the first round plays the long task and the spoken hint.
        co_await _roundScenario->RunRoundScenario({_rounds[size_t(i)], i == 0});
        eventBus->Send(CompleteRoundArgs{i, _roundsCount});
    }
}

} // namespace Ruridid::Minigames::Alien
