/*
 * Runs a tracing game: one round for each letter template, then a last one in which a picture is
 * rubbed into view. Loading picks a colour scheme, the letters and a word, and builds all the
 * letter controllers in advance; running then walks _rounds in the order they were added. The
 * controllers' stroke events and the main loop's round events both end up on the event bus.
 */
#include "minigames/choice/outlineletter/OutlineLetterScenario.h"

#include "core/util/Collections.h"
#include "engine/base/Errors.h"
#include "kit/imageerase/ImageView.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/units/SpokenUnits.h"
#include "shell/ui/Transliteration.h"

namespace Ruridid::Minigames::OutlineLetter {

namespace {

/// The second templates of the letters whose small form is not just a smaller capital.
const std::map<std::string, std::string> kLetterMap{{"_a", "_a_l"}, {"_b", "_b_l"}, {"_e", "_e_l"}, {"_yo", "_yo_l"}};

} // namespace

const LetterBuilderArgs& OutlineLetterScenario::SetupBackground() {
    const Ref<Background> chosen = GetRandom(_backgrounds);
    const auto suits = [&](const Ref<LetterBuilderArgs>& set) { return set->BgType() == chosen->GetBackgroundType(); };
    // Exactly one set must match: with none, the search at the end would have nothing to return,
    // and with two, the choice would hang on their order. The check comes before the scenery is
    // switched, so a failure leaves the backgrounds as they were.
    if (const auto count = std::ranges::count_if(_letterBuilderArgs, suits); count != 1)
        throw ContentError(Format("{0} needs one set of letter colours, not {1}", chosen->Describe(), count));

    for (const Ref<Background>& background : _backgrounds)
        background->Object().SetActive(background == chosen);
    _currentBackground = chosen->GetBackgroundType();
    return **std::ranges::find_if(_letterBuilderArgs, suits);
}

Promise<> OutlineLetterScenario::OnLoad() {
    _eraseImage->Object().SetActive(true);
    _imagePresenter = _eraseImage->GetPresenter();
    // This reference is used across the awaits below, so the set must stay alive until the last
    // letter is painted.
    const LetterBuilderArgs& colors = SetupBackground();

    LettersContentList& contentList = gameContent->GetContentList();
    // Set before the letters are requested, so that the request can take the exceptions into
    // account.
    contentList.lettersExceptions = _lettersExceptions;
    _letters = co_await contentList.GetLettersAsync();
    _word = (co_await contentList.GetWordsAsync(1)).front();

    for (Letter* letter : _letters) {
        const std::string name = Transliteration::Transliterate(letter->GetFile());
        co_await AddRound(letter, name, &colors);
        // A name of "_e" gives two rounds for the same letter, "_e" and then "_e_l"; a name that
        // is not in the map gives one. Each is awaited before the next starts, which keeps _rounds
        // in order.
        if (const auto second = kLetterMap.find(name); second != kLetterMap.end())
            co_await AddRound(letter, second->second, &colors);
    }
}

Promise<> OutlineLetterScenario::AddRound(Letter* letter, std::string templateName, const LetterBuilderArgs* colors) {
    const Ref<LetterController> controller = co_await _letterFactory->Instantiate(templateName, {});
    controller->Object().Get<LetterBuilder>().Build(colors);
    controller->startPart += Bind(this, &OutlineLetterScenario::OnStartPart);
    controller->updateSlider += Bind(this, &OutlineLetterScenario::OnUpdateSlider);
    controller->completePart += Bind(this, &OutlineLetterScenario::OnCompletePart);
    _rounds.push_back({letter, controller});
}

void OutlineLetterScenario::OnCompletePart(bool isLast) {
    // A quick finger can finish a short stroke before its hint begins, and then no movement is left to stop that.
    eventBus->Send(StopHintArgs());
    eventBus->Send(SuccessArgs{.allowGratters = !isLast});
}

Promise<> OutlineLetterScenario::OnRunScenario() {
    _taskSpeaker->SetContentUnits({_letters.begin(), _letters.end()});
    const int pictureRound = int(_rounds.size()), roundsCount = pictureRound + 1;
    // Starts at one for the picture, and each line of each letter adds one. Two letter rounds of 3
    // and 2 lines give 3 rounds and 6 questions.
    int questionsCount = 1;
    for (const OutlineLetterRound& round : _rounds)
        questionsCount += round.letterController->GetLinesCount();

    eventBus->Send(StartMinigameArgs{args, roundsCount, questionsCount});
    for (int i = 0; i < roundsCount; ++i) {
        eventBus->Send(StartRoundArgs{i, roundsCount});
        if (i < pictureRound)
            co_await RunLetterRound(_rounds[i].letterController);
        else
            co_await RunPictureRound();
        eventBus->Send(CompleteRoundArgs{i, roundsCount});
    }
}

// Takes the steps of LetterController::Learn one by one, to fit the spoken task between showing
// the letter and tracing it.
Promise<> OutlineLetterScenario::RunLetterRound(Ref<LetterController> letter) {
    letter->Object().SetActive(true);
    co_await letter->Show();
    co_await _taskSpeaker->WaitUntilSilent();
    _taskSpeaker->SetVisible(true);
    co_await _taskSpeaker->RunTaskAsync();
    co_await letter->RunScenarioByParts();
    _taskSpeaker->SetVisible(false);
    // Not awaited, so the speech runs on beside the letter's finish. The next round waits for
    // silence before its own task, so the two do not overlap.
    _taskSpeaker->RunFinish();
    co_await letter->Finish();
}

Promise<> OutlineLetterScenario::RunPictureRound() {
    _imagePresenter->SetContentUnits(Spoken(*_word), Spoken(*_letters.front()));
    _imagePresenter->SetImage(_word->GetSprite());
    // The last letter's name, such as the soft sign's, outlasts its finish: the picture and its task come after it.
    co_await _taskSpeaker->WaitUntilSilent();
    co_await _imagePresenter->animator->Show();

    _taskSpeaker->SetTask(_secondTask);
    _taskSpeaker->SetShortTask(_secondTask);
    // The speaker still holds the letters given to it in OnRunScenario, and the picture's task
    // goes without them.
    _taskSpeaker->SetContentUnits({});
    _taskSpeaker->SetVisible(true);
    // Not awaited either, so the picture can be rubbed while the task is being said. The round
    // moves on when the presenter's promise completes, not when the speech ends.
    _taskSpeaker->RunTask();
    co_await _imagePresenter->completionSource.promise;

    _taskSpeaker->SetVisible(false);
    eventBus->Send(SuccessArgs{.allowGratters = false});
    co_await _imagePresenter->animator->Finish();
    // A child who rubs at once uncovers the word while the task is still said, and the word waits for it.
    co_await _taskSpeaker->WaitUntilSilent();
    co_await _imagePresenter->Present();
}

} // namespace Ruridid::Minigames::OutlineLetter
