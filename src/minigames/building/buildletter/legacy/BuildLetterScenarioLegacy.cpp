/*
 * Plays the older cake game from loading to the last bite. OnInit prepares the part menu and
 * starts its doughs in a separate flow, OnLoad picks the letter and indexes the configurations,
 * and OnRunScenario then takes its steps strictly in turn, each waiting for the one before.
 * Meanwhile a SayLetterArgs event from the letter hint can have the current letter spoken.
 */
#include "minigames/building/buildletter/legacy/BuildLetterScenarioLegacy.h"

#include "core/async/PromiseExtension.h"
#include "data/content/ContentRecords.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "minigames/building/buildletter/BuildLetterScenario.h"
#include "minigames/building/buildletter/legacy/LetterLegacy.h"
#include "minigames/building/buildletter/legacy/PartMenu.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::BuildLetter {

// Lowering the key lets a lesson's "A" find a configuration for "a"; for the same reason,
// configurations for "A" and "a" together count as a double and throw.
std::map<std::string, Ref<LetterConfig>>
BuildLetterScenarioLegacy::Index(const std::vector<Ref<LetterConfig>>& configs) {
    std::map<std::string, Ref<LetterConfig>> index;
    for (const auto& config : configs)
        if (!index.emplace(Utf8::ToLower(config->ID()), config).second)
            throw InvalidOperationError(Format("Letter {0} is configured twice", config->ID()));
    return index;
}

void BuildLetterScenarioLegacy::OnInit() {
    MinigameContentScenario::OnInit();
    eventBus->Subscribe(this, &BuildLetterScenarioLegacy::OnSayLetter);
    _partMenu->Init();
    // The doughs are laid out while the game goes on; a failure ends only this flow.
    RunPromise(_partMenu->Object(), Bind(_partMenu.Get(), &PartMenu::SetDoughs));
}

void BuildLetterScenarioLegacy::OnSayLetter(const SayLetterArgs&) {
    // The subscription is made in OnInit, before a letter is chosen, so an early event finds null
    // and stays silent.
    if (_currentLetter)
        _taskSpeaker->RunTask(_currentLetter->GetAudioClip(), false);
}

Promise<> BuildLetterScenarioLegacy::OnLoad() {
    _letters = BuildLetterScenario::TakeLetters(*gameContent, args);
    // Only the first letter is played, so only its audio is loaded. It becomes current after the
    // load, when its clip can be spoken.
    co_await LoadAudioAsync(*_letters.front());
    _currentLetter = _letters.front();
    _letterDictionary = Index(_letterConfigs);
}

Promise<> BuildLetterScenarioLegacy::OnRunScenario() {
    // Looked up before any event goes out, so a letter without a configuration fails before the
    // game is announced as started.
    const auto found = _letterDictionary.find(Utf8::ToLower(_currentLetter->GetValue()));
    if (found == _letterDictionary.end())
        throw InvalidOperationError(Format("Letter {0} has no configuration", _currentLetter->GetValue()));
    LetterConfig& config = *found->second;
    // Counted on the configured template, as the letter's own copy is made only later by
    // ShowLetter. The 2 added below are the dough and the topping: 3 strokes make 5 questions.
    const int strokes = config.Letter()->Get<LetterLegacy>().PartsCount();
    eventBus->Send(StartMinigameArgs{args, 1, strokes + 2});
    eventBus->Send(StartRoundArgs{0, 1});

    co_await _taskSpeaker->RunTaskAsync(_dough, false);
    if (!_partMenu->CakeParts().empty())
        eventBus->Send(RunTouchHintArgs(_partMenu->CakeParts().front()->Object(), 0));
    co_await _partMenu->WaitAnswer();
    eventBus->Send(StopHintArgs{});
    // The two choices are reported here, while each stroke reports its own success from
    // LetterLegacy.
    score->ReportSuccess();

    co_await _taskSpeaker->RunTaskAsync(_topping, false);
    _partMenu->SetStuffings();
    co_await _partMenu->WaitAnswer();
    score->ReportSuccess();

    // Has to come first: it sets the configuration and the places that the hint and the letter
    // then use.
    co_await _letterMenu->Init(config);
    co_await _letterMenu->ShowLetterHint();
    co_await _letterMenu->ShowLetter();
    co_await _taskSpeaker->RunTaskAsync(_letter, false);
    co_await _letterMenu->WaitCompleting();

    co_await _letterMenu->End();
    co_await _taskSpeaker->RunFinishAsync(false);
    co_await _taskSpeaker->RunTaskAsync(_currentLetter->GetAudioClip(), false);
    // The cake becomes a child of the letter before Eat, so that the letter's move there carries
    // it along.
    _letterMenu->AddCake(_partMenu->CakePlace());
    _letterMenu->FadeOutPartMenu();
    co_await _letterMenu->Eat();
}

} // namespace Ruridid::Minigames::BuildLetter
