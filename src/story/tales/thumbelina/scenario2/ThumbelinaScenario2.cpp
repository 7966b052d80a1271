#include "story/tales/thumbelina/scenario2/ThumbelinaScenario2.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "story/engine/chapter/StoryChapterKit.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Thumbelina::Scenario2 {

Promise<> ThumbelinaStory2StartBranch::Play() {
    co_await _hero->ShowAsync();
    co_await _hero->Phrase(_heroIntroPhrase);
    co_await _speaker->Phrase(_speakerIntroPhrase);
    co_await _wizardEyeFx->SetVisibleAsync(true);
    EndBranch();
}

Promise<> ThumbelinaStoryMouseBranch::Play() {
    co_await _mouse->Phrase(_mouseThumbelinaPhrase);
    co_await _hero->Phrase(_heroMouse1Phrase);
    co_await _mouse->Phrase(_mouseTrollPhrase);
    co_await _hero->Phrase(_heroMouse2Phrase);
    co_await _mouse->Phrase(_mouseShardPhrase);
    EndBranch();
}

Promise<> ThumbelinaStoryTableBranch::Play() {
    co_await _wizardEyeFx->SetVisibleAsync(false);
    RunPromise(Object(), Bind(this, &ThumbelinaStoryTableBranch::WaitAndFireCandles));
}

Promise<> ThumbelinaStoryTableBranch::WaitAndFireCandles() {
    co_await Timeline::Delay(2);
    for (const Ref<TriggerAnimator>& fire : _candleFires->Animators())
        fire->Run();
}

Promise<> ThumbelinaStory2AfterGameBranch::Play() {
    co_await _mouse->Phrase(_mouseThanksPhrase);
    EndBranch();
}

Promise<> ThumbelinaStory2ShardBranch::Play() {
    co_await _mirror->Take(_hero->Object().Position());
}

Promise<> ThumbelinaStory2ExitBranch::Play() {
    co_await _hero->Phrase(_heroOutroPhrase);
    co_await _mouse->Phrase(_mouseOutroPhrase);
    co_await _speaker->Phrase(_speakerOutroPhrase);
    EndBranch();
}

} // namespace Ruridid::Story::Thumbelina::Scenario2

namespace Ruridid::Story::Thumbelina {

Promise<> ThumbelinaStoryScenario2::PlaySequence() {
    co_await _mouse.WaitForClickAndPlay();
    co_await _table.WaitForClickAndPlay();
    co_await _candleGame->Play();
    CloseViewMenu().SetModel(*_shardMenu);
    co_await _afterGameBranch->Play();
    co_await CloseViewMenu().Play();
}

} // namespace Ruridid::Story::Thumbelina
