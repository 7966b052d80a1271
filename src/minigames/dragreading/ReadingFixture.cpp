/*
 * Starts three independent coroutines together, for the text, the rock and the pieces, and answers
 * taps on the station point. Each coroutine sets its own flag as its last step, so progress can be
 * polled separately and a coroutine that throws leaves its flag false.
 */
#include "minigames/dragreading/ReadingFixture.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/content/Content.h"
#include "data/content/ContentUnit.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/base/Errors.h"
#include "engine/text/Text.h"
#include "minigames/dragreading/archaeologist/Artifacts.h"
#include "minigames/dragreading/archaeologist/TextPanel.h"
#include "minigames/dragreading/metro/MetroMap.h"

namespace Ruridid::Minigames::DragReading {

using namespace Archaeologist;

void ReadingFixture::OnStart() {
    _clickPoint->Clicked() += Bind(this, &ReadingFixture::OnPointClicked);
    RunPromise(Object(), Bind(this, &ReadingFixture::ShowText));
    RunPromise(Object(), Bind(this, &ReadingFixture::BreakRock));
    RunPromise(Object(), Bind(this, &ReadingFixture::ShowPieces));
}

Promise<> ReadingFixture::ShowText() {
    const auto words = _content->GetUnitsValues(MinigameContentMode::Words, _words);
    // The loop further down pairs pictures with gaps by index, so a missing word would shift or
    // shorten the list. Failing here stops before anything is shown.
    if (words.size() != _words.size())
        throw ContentError("the fixture's words are not all known");
    ContentUnitsLoader loader(ImportContentRequirements::Image, words);
    // The images have to be loaded before the sprites are read in the loop below.
    co_await loader.Run();
    std::vector<Text2DBArg> args;
    for (const IContentLettersUnit* word : words)
        args.emplace_back(word->GetValue(), word->GetSprite());
    co_await _textPanel->SetContent(Text2DBContent(_text, args));
    _receiverController->CreateReceivers(_textPanel->GapPositions(), _textPanel->TextMesh().Object());
    // The markers are left showing by the layout; the panel hides them again on request.
    _textPanel->UpdateTransparentChars();
    const auto& receivers = _receiverController->Receivers();
    // Receiver i takes the picture of argument i: with two words, receivers 0 and 1 take args[0]
    // and args[1]. The text must therefore not have more gaps than there are words.
    for (size_t i = 0; i < receivers.size(); ++i) {
        receivers[i]->SetInteractive(true);
        receivers[i]->ApplySprite(args[i].GetImage());
    }
    // The first word is stored as a correct answer, so a tap from now on takes the correct branch
    // of OnPointClicked.
    _clickPoint->SetAnswer(std::make_shared<RoundAnswer>(words.front(), true));
    _ready = true;
}

Promise<> ReadingFixture::BreakRock() {
    co_await _rock->WaitComplete();
    // Taps after the break count for nothing, and setting the level by hand mends the rock.
    _rock->CheckComplete();
    co_await Timeline::Delay(1);
    _rock->SetBreakLevel(0);
    _rockDone = true;
}

Promise<> ReadingFixture::ShowPieces() {
    co_await Timeline::Delay(1);
    _part->ApplyAnimation();
    for (const Ref<ProgressSlot>& slot : _progressSlots) {
        // This call is not awaited, so the delay after it is what spaces the slots: they start 0.3
        // seconds apart.
        slot->CompleteAnimation();
        co_await Timeline::Delay(0.3f);
    }
    co_await _elementsAnimator->ShowAsync(_slots);
    co_await Timeline::Delay(1);
    co_await _elementsAnimator->HideAsync(_slots);
    _slotsDone = true;
}

void ReadingFixture::OnPointClicked() {
    // The answer is set near the end of ShowText, after several waits. A tap that finds no answer
    // is treated as wrong instead of dereferencing null.
    if (_clickPoint->Answer() && _clickPoint->Answer()->IsCorrect())
        _clickPoint->OnCorrectClick();
    else
        _clickPoint->OnWrongClick();
}

} // namespace Ruridid::Minigames::DragReading

namespace Ruridid {

void RegisterReadingFixture(Registry& registry) {
    registry.Add<Minigames::DragReading::ReadingFixture>();
}

} // namespace Ruridid
