/*
 * Loads the letter and plays the game from cake to last bite. OnLoad takes the letters of the run,
 * prepares audio and letter phase for the first and gives the speaker the whole list;
 * OnRunScenario then awaits the phases one after another, so a phase can rely on what the one
 * before it has finished.
 */
#include "minigames/building/buildletter/BuildLetterScenario.h"

#include "core/async/PromiseExtension.h"
#include "data/content/Content.h"
#include "data/content/ContentRecords.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "minigames/building/buildletter/BitePhase.h"
#include "minigames/building/buildletter/CakePhase.h"
#include "minigames/building/buildletter/LetterPhase.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::BuildLetter {

Letter& BuildLetterContent::GetLetter(const RunMinigameArgs& args) const {
    if (args.GetRunMode() != MinigameMode::Trainer)
        throw InvalidOperationError("Mini game run mode is not set");
    if (args.GetLetters().empty())
        throw InvalidOperationError("The lesson has no letters");
    // The lesson's first letter counts; the value is looked up in the content and may be missing
    // there.
    Letter* letter = _content->GetLetterByValue(args.GetLetters().front());
    if (!letter)
        throw InvalidOperationError(Format("Letter {0} is not in the content", args.GetLetters().front()));
    return *letter;
}

std::vector<Letter*> BuildLetterScenario::TakeLetters(ContentLetters& content, const RunMinigameArgs& args) {
    std::vector<Letter*> letters = content.GetContent(1);
    // Checked here so that OnLoad can take front() of the result.
    if (letters.empty())
        throw InvalidOperationError(
            Format("{0} was given no letter to build (run mode {1})", args.GetGameName(), int(args.GetRunMode())));
    return letters;
}

Promise<> BuildLetterScenario::OnLoad() {
    const std::vector<Letter*> letters = TakeLetters(*gameContent, args);
    // With two letters, the first is loaded and built, while both go to the speaker below.
    Letter& letter = *letters.front();
    co_await LoadAudioAsync(letter);
    co_await _letterPhase->Initialize(letter);
    _speaker->SetContentUnits({letters.begin(), letters.end()});
}

Promise<> BuildLetterScenario::OnStartGame() {
    // The 3 has to agree with the total that CakePhaseController sends with its rounds.
    eventBus->Send(StartMinigameArgs{args, 3, 3});
    co_return;
}

Promise<> BuildLetterScenario::OnRunScenario() {
    co_await OnStartGame();
    co_await _cakePhase->Run();
    co_await _letterPhase->Run();
    co_await _finishAnimator->ShowFinish();
    // The closing speech and the bounce run side by side, and the biting waits for the longer of
    // them.
    co_await PromiseAll(Object(), {Bind(_speaker.Get(), [speaker = _speaker] { return speaker->RunFinishAsync(); }),
                                   Bind(_finishAnimator.Get(), &BuildLetterFinishAnimator::BounceConstruction)});
    co_await _bitePhase->Run();
    // The letter stays until the whole cake is eaten.
    _finishAnimator->HideLetter();
}

} // namespace Ruridid::Minigames::BuildLetter
