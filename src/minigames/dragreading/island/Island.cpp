/*
 * Moves the island on after each completed round: Island turns the round's index into a share of
 * the way, and IslandTween moves to that point and then scales, one tween after the other.
 */
#include "minigames/dragreading/island/Island.h"

#include "core/async/PromiseExtension.h"
#include "core/async/TweenAwaiter.h"
#include "engine/animation/Tween.h"

namespace Ruridid::Minigames::Island {

Promise<> IslandTween::NextStage(float progress) {
    progress = std::clamp(progress, 0.f, 1.f);
    const float scale = _scaleRange.Lerp(progress);
    const Vec3 target = _startPosition + (_finishPosition - _startPosition) * progress;
    // The id lets OnDestroy stop whichever tween is running.
    co_await ToPromise(Tween::MoveLocal(Object(), target, _moveDuration).SetEase(Ease::InOutSine).SetId(*this));
    co_await ToPromise(Tween::Scale(Object(), scale, _moveDuration).SetEase(Ease::OutBack).SetId(*this));
}

void IslandTween::OnDestroy() {
    Tween::KillAll(*this);
}

void Island::OnCreate() {
    _eventBus->Subscribe(this, &Island::OnCompleteRound);
    _eventBus->Subscribe(this, &Island::OnStartMinigame);
}

void Island::OnDestroy() {
    _eventBus->UnSubscribe(this, &Island::OnCompleteRound);
    _eventBus->UnSubscribe(this, &Island::OnStartMinigame);
}

void Island::OnCompleteRound(const CompleteRoundArgs& e) {
    RunPromise(Object(), Bind(this, &Island::NextStage), e.roundIndex);
}

Promise<> Island::NextStage(int roundStage) {
    // Round index 0 of 5 gives 1/5 = 0.2 and index 4 gives 1; max keeps a count of 0 from dividing
    // by zero.
    co_await _tween->NextStage(float(roundStage + 1) / float(std::max(_roundCount, 1)));
}

} // namespace Ruridid::Minigames::Island
