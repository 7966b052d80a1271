/*
 * Runs the minigame's rounds, one word to a round, and keeps the task text in step. OnLoad picks
 * words that fit the field, and OnRunScenario then hands each word's letters to the food, the text
 * and the snake and waits for SnakeUnitsComplete. Meanwhile the bus listeners turn bites into
 * success or mistake events and spoken letters. The installer binds the scene objects that the
 * scenario receives by injection.
 */
#include "minigames/building/radizaziza/RadizazizaScenario.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/Timeline.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "minigames/building/radizaziza/FoodField.h"
#include "minigames/building/radizaziza/SnakeSteering.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::Radizaziza {

using namespace BusEvents;

void UISnakeTaskTextVew::OnCreate() {
    _text = Object().Get<Text>();
}

void UISnakeTaskTextVew::SetContent(std::vector<IContentUnit*> units) {
    _units = std::move(units);
    _text->SetText(BuildsText());
}

void UISnakeTaskTextVew::SetCurrentIndex(int currentIndex) {
    _currentIndex = currentIndex;
    _text->SetText(BuildsText());
}

std::string UISnakeTaskTextVew::BuildsText() const {
    std::string text;
    // A null unit adds an empty letter but still takes up an index, so the letters after it keep
    // their colours.
    for (int i = 0; i < std::ssize(_units); ++i)
        text += BuildLetter(i, _units[size_t(i)] ? _units[size_t(i)]->GetValue() : std::string());
    return text;
}

// With _currentIndex at 2 in a word of five letters, letters 0 and 1 get the done format, 2 the
// current one, and 3 and 4 the next one. An index equal to the number of letters shows the whole
// word as done.
std::string UISnakeTaskTextVew::BuildLetter(int i, const std::string& value) const {
    // The formats come from the scene; a malformed one is refused by the formatter rather than read past.
    const std::string& format = i < _currentIndex   ? _doneLetterFormat
                                : i > _currentIndex ? _nextLetterFormat
                                                    : _currentLetterFormat;
    return Format(format, value);
}

void UISnakeTaskTextController::SetExpanded(bool value) {
    _animator->SetValue(value);
}

void UISnakeTaskTextController::SetContent(std::vector<IContentUnit*> units) {
    _taskText->SetContent(std::move(units));
}

void UISnakeTaskTextController::SetCurrentIndex(int currentIndex) {
    _taskText->SetCurrentIndex(currentIndex);
}

void SnakeInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_worldCamera);
    container.BindInstance(*_foodContent);
    container.BindInstance(*_taskTextController);
    container.BindInstance(*_snakeController);
    container.BindInstance(*_taskSpeaker);
    container.BindInstance(*_inputListener);
}

void RadizazizaScenario::OnCreate() {
    eventBus->Subscribe(this, &RadizazizaScenario::SnakeEatEventListener);
    eventBus->Subscribe(this, &RadizazizaScenario::SnakeStunEventListener);
    eventBus->Subscribe(this, &RadizazizaScenario::SnakeInputEventListener);
}

void RadizazizaScenario::OnDestroy() {
    eventBus->UnSubscribe(this, &RadizazizaScenario::SnakeEatEventListener);
    eventBus->UnSubscribe(this, &RadizazizaScenario::SnakeStunEventListener);
    eventBus->UnSubscribe(this, &RadizazizaScenario::SnakeInputEventListener);
}

Promise<> RadizazizaScenario::OnLoad() {
    co_await MinigameContentScenario::OnLoad();
    // FoodContent gives each item one letter, so with fewer items than letters part of a word
    // would be missing from the field and the round could not end.
    if (_foodContent->ItemsCount() < _lengthLimit)
        throw ContentError(Format("{0} has {1} food items, fewer than the longest word's {2} letters", Describe(),
                                  _foodContent->ItemsCount(), _lengthLimit));
    ContentList<Word>& contentList = gameContent->GetContentList<Word>();
    contentList.filter = std::make_shared<LengthLimitFilter<Word>>(_lengthLimit);
    std::vector<Word*> words = co_await contentList.GetFullContentAsync(_roundsCount);
    // The list falls back on its whole database past the filter; a longer word could never be eaten whole.
    std::erase_if(words, [this](const Word* word) {
        return word->GetLetters().empty() || std::ssize(word->GetLetters()) > _lengthLimit;
    });
    // Fewer words than _roundsCount are accepted and only shorten the game, but with none there is
    // nothing to play.
    if (words.empty())
        throw ContentError(Format("{0} has no word of at most {1} letters", args.GetDatabase(), _lengthLimit));
    _words = std::move(words);
}

void RadizazizaScenario::RunHint() {
    eventBus->Send(RunTouchHintArgs(*_hintTarget, 0));
}

Promise<> RadizazizaScenario::OnRunScenario() {
    int questions = 0;
    // Each letter counts as one question, matching the one SuccessArgs sent for each letter eaten.
    // Words of 3, 4 and 5 letters make 12.
    for (const Word* word : _words)
        questions += int(word->GetLetters().size());
    const int rounds = int(_words.size());
    eventBus->Send(StartMinigameArgs{args, rounds, questions});

    for (int i = 0; i < rounds; ++i) {
        Word& word = *_words[size_t(i)];
        _inputListener->IsActive = true;
        _taskSpeaker->SetVisible(true);
        _taskSpeaker->SetContentUnits({&word});
        if (i == 0)
            _taskSpeaker->RunTask();
        else
            _taskSpeaker->RunShortTask();

        const std::vector<IContentUnit*> letters = AsUnits(word.GetLetters());
        // The food gets its letters before the snake does, because an item compares a
        // SnakeNextUnit with the letter it holds at that moment and does not look again later.
        _foodContent->SetContent(letters);
        _taskTextController->SetContent(letters);
        _snakeController->SetContent(letters);

        eventBus->Send(StartRoundArgs{i, rounds});
        RunHint();
        // The round has no time limit: it goes on until the event that the word's last letter was
        // eaten.
        co_await eventBus->WaitEvent<SnakeUnitsComplete>(Object());
        eventBus->Send(CompleteRoundArgs{i, rounds});
        co_await Timeline::Delay(0.5f);
        // Input is stopped and switched off before the finish is spoken, and it comes back on at
        // the start of the next round.
        _inputListener->ForceStop();
        _inputListener->IsActive = false;
        _taskSpeaker->SetVisible(false);
        _taskTextController->SetExpanded(true);
        co_await Timeline::Delay(0.5f);
        // A quick child can finish the word while the short task still says it: the finish waits instead of talking
        // over it.
        co_await _taskSpeaker->WaitUntilSilent();
        co_await _taskSpeaker->RunFinishAsync();
        co_await Timeline::Delay(0.5f);
        _taskTextController->SetExpanded(false);
    }
    _inputListener->IsActive = false;
}

// A letter is dropped, not queued, while the speaker is busy, so quick bites neither cut off the
// task nor pile up behind it.
void RadizazizaScenario::SayIfIdle(const IContentUnit* unit) {
    if (unit && !_taskSpeaker->IsRunning())
        _taskSpeaker->RunTasks({unit->GetAudioClip()});
}

void RadizazizaScenario::SnakeEatEventListener(const SnakeEatEvent& e) {
    eventBus->Send(SuccessArgs{.allowGratters = false});
    SayIfIdle(e.ContentUnit);
}

// The unit in the event is the letter that was bitten, so the child hears that one and not the one
// the word needs.
void RadizazizaScenario::SnakeStunEventListener(const SnakeStunEvent& e) {
    eventBus->Send(MistakeArgs());
    SayIfIdle(e.ContentUnit);
}

// Any touch ends the hint. The event also comes with each move of the finger, so StopHintArgs is
// sent many times in one drag.
void RadizazizaScenario::SnakeInputEventListener(const SnakeInputEvent&) {
    eventBus->Send(StopHintArgs());
}

} // namespace Ruridid::Minigames::Radizaziza
