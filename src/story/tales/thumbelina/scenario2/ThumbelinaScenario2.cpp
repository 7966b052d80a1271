/*
 * Runs the burrow's steps one after another: each co_await in the sequence holds back the next
 * step until the branch, game or menu before it completes. The table's branch leaves a delayed
 * task running behind it, so its work overlaps the candle game.
 */
#include "story/tales/thumbelina/scenario2/ThumbelinaScenario2.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "story/engine/chapter/StoryChapterKit.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Thumbelina::Scenario2 {

Promise<> ThumbelinaStoryTableBranch::Play() {
    co_await _wizardEyeFx->SetVisibleAsync(false);
    // Not awaited, so this method completes once the eye is hidden, while the two-second delay
    // still runs.
    RunPromise(Object(), Bind(this, &ThumbelinaStoryTableBranch::WaitAndFireCandles));
}

Promise<> ThumbelinaStoryTableBranch::WaitAndFireCandles() {
    co_await Timeline::Delay(2);
    for (const Ref<TriggerAnimator>& fire : _candleFires->Animators())
        fire->Run();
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
