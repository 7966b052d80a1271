/*
 * Plays a game of planting flowers, each in the one pot that belongs to it. A flower is chosen by
 * a tap and planted by a tap on a pot, or carried onto the pot in one drag; PlayRound turns both
 * into the same pair of flower and pot. The chosen flower outlives a round in `_activeFlower`, and
 * the pots still empty are kept in `_potsList`, from which the flowers left are derived. A right
 * pair scores 1 and anything else 0, so the number of pots is the total. Planting animations run
 * on the pots while rounds go on, and FinishGame brings all pots back for the final picture.
 */
#include "story/engine/minigames/flower/StoryFlowerGame.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "core/async/UiAwaiting.h"
#include "core/components/ParticlesTrigger.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::FlowerGame {

void StoryFlowerGameFlowerTween::OnCreate() {
    // Taken before any bounce, as this is the size the bouncing swings about and returns to.
    _defaultScale = Object().LocalScale();
}

void StoryFlowerGameFlowerTween::OnDestroy() {
    Tween::KillAll(Object());
}

void StoryFlowerGameFlowerTween::RunActiveAnimation() {
    Object().GetOrAdd<PromiseRunnerComponent>().Run(
        Bind(this, &StoryFlowerGameFlowerTween::PlayActiveAnimation).Id(), [this] { return PlayActiveAnimation(); },
        _token);
}

void StoryFlowerGameFlowerTween::StopActiveAnimation() {
    // Cancelled before the size is restored, since a bounce still running would overwrite it.
    _token.Cancel();
    Object().SetLocalScale(_defaultScale);
}

Promise<> StoryFlowerGameFlowerTween::PlayActiveAnimation() {
    const Vec3 difference(_bounceSizeDifference);
    // The first stroke covers half the distance of the later ones and gets half the time, so the
    // pace is even: with a difference of 0.1 it grows by 0.1, then swings by 0.2 each way.
    co_await Tween::Scale(Object(), _defaultScale + difference, _bounceDuration / 2);
    for (;;) {
        co_await Tween::Scale(Object(), _defaultScale - difference, _bounceDuration);
        co_await Tween::Scale(Object(), _defaultScale + difference, _bounceDuration);
    }
}

Promise<> StoryFlowerGameFlowerTween::AnimatePlacing(Vec3 position) {
    if (_sorting)
        _sorting->order = _placingOrder;
    co_await Tween::Move(Object(), position + Vec3(0, _offsetY, 0), _placingDuration);
}

Promise<> StoryFlowerGameFlowerTween::AnimateReturn(Vec3 position) {
    co_await Tween::Move(Object(), position, _returnDuration);
}

Collider& StoryFlowerGameFlower::Collision() const {
    return Object().Get<Collider>();
}

// `_drop` exists only while the flower can be chosen, so the drag handlers also read it as leave
// to carry the flower. The old drop point is cleared first, or a plain tap would pass for a drop.
Promise<> StoryFlowerGameFlower::WaitActivate() {
    _dropPoint.reset();
    _drop.emplace();
    co_await PromiseAnyWithCancelOthers(
        Object(), {Bind(this, &StoryFlowerGameFlower::WaitTap), Bind(this, &StoryFlowerGameFlower::WaitDrop)});
    _drop.reset();
    _tapSound->Play();
    Activate();
    SetActive(true);
}

Promise<> StoryFlowerGameFlower::WaitTap() {
    co_await WaitClick(Collision());
}

Promise<> StoryFlowerGameFlower::WaitDrop() {
    // Held in a local because OnEndDrag empties `_drop` as it completes it.
    const Promise<> drop = _drop->promise;
    co_await drop;
}

void StoryFlowerGameFlower::OnBeginDrag(const PointerEvent& event) {
    // Only a flower that can be chosen now is carried; one that is being planted or that is still flying back is not.
    _dragging = _drop && !_dragging;
    if (!_dragging)
        return;
    CancelPromise(Object(), Bind(this, &StoryFlowerGameFlower::ReturnAsync));
    // A return that was broken off leaves `_home` set, so a flower caught half way back still
    // belongs to the place it first left.
    if (!_home)
        _home = Object().Position();
    // Keeps the flower from jumping to the finger: held at x 4.5 with its middle at 5, it follows
    // 0.5 to the right, so a finger at 7 puts it at 7.5.
    _grabOffset = Object().Position() - event.WorldPosition(_home->z);
}

void StoryFlowerGameFlower::OnDrag(const PointerEvent& event) {
    if (_dragging)
        Object().SetPosition(event.WorldPosition(_home->z) + _grabOffset);
}

void StoryFlowerGameFlower::OnEndDrag(const PointerEvent& event) {
    if (!std::exchange(_dragging, false))
        return;
    // The wait may have ended while the flower was in the air; then the drop counts for nothing
    // and the flower goes home.
    if (!_drop || event.cancelled) {
        Return();
        return;
    }
    // This is the place of the finger, not the flower's middle, and it has to be stored before the
    // wait completes, because the round reads it next.
    _dropPoint = event.WorldPosition(_home->z);
    SafeCompleteAndNull(_drop);
}

void StoryFlowerGameFlower::Return() {
    // Without a home the flower was not carried, as after a plain tap, and there is nothing to
    // undo.
    if (_home)
        RunPromise(Object(), Bind(this, &StoryFlowerGameFlower::ReturnAsync));
}

Promise<> StoryFlowerGameFlower::ReturnAsync() {
    co_await _tween->AnimateReturn(*_home);
    _home.reset();
}

void StoryFlowerGameFlower::SetActive(bool value) {
    _highlight->SetVisible(value);
    if (value)
        _tween->RunActiveAnimation();
    else
        _tween->StopActiveAnimation();
}

Promise<> StoryFlowerGameFlower::Place(Vec3 position) {
    // The flower now belongs to the pot, so a later Return must find no place to take it back to.
    _home.reset();
    co_await _tween->AnimatePlacing(position);
}

void StoryFlowerGamePotTween::OnDestroy() {
    Tween::KillAll(Object());
}

Promise<> StoryFlowerGamePotTween::AnimateUnion() {
    co_await Tween::Scale(Object(), _bounceScale, _bounceDuration).SetEase(_bounceCurve);
}

Promise<> StoryFlowerGamePotTween::AnimateFly() {
    _winSound->Play();
    co_await Tween::Move(Object(), _measure->Position(), _flyDuration).SetEase(Ease::InQuart);
}

Promise<> StoryFlowerGamePotTween::AnimateScaleDecrease() {
    // Shares its duration with the flight but eases in later: half way through, the flight is 1/16
    // done and the shrinking about 1/32.
    co_await Tween::Scale(Object(), 0, _flyDuration).SetEase(Ease::InExpo);
}

Promise<> StoryFlowerGamePotTween::AnimateShake() {
    co_await Tween::ShakeRotation(Object(), _shakeDuration, {0, 0, _shakeStrength}, 10, 90);
    // Leaves the pot exactly upright, whatever angle the shake ended on.
    Object().SetLocalEuler({0, 0, 0});
}

Promise<> StoryFlowerGamePotTween::AnimateFinal() {
    // Anything still running on this object could move or shrink it again after it is put in its
    // final place.
    CancelAllPromises(Object());
    Object().SetPosition(_finalPoint->Position());
    co_await Tween::Scale(Object(), 1, _finalDuration).SetEase(_finalScaleCurve);
}

Collider& StoryFlowerGamePot::Collision() const {
    return Object().Get<Collider>();
}

Promise<> StoryFlowerGamePot::WaitActivate() {
    co_await WaitClick(Collision());
    Activate();
}

// Answers at once and leaves the shaking or planting to run on the pot, so the round does not wait
// for either.
bool StoryFlowerGamePot::PlaceFlower(StoryFlowerGameFlower& flower) {
    if (&flower != _relatedFlower.Get()) {
        _loseSound->Play();
        RunPromise(Object(), Bind(this, &StoryFlowerGamePot::Shake));
        return false;
    }
    _tapSound->Play();
    flower.SetActive(false);
    RunPromise(Object(), Bind(this, &StoryFlowerGamePot::AnimatePlacing));
    return true;
}

Promise<> StoryFlowerGamePot::Shake() {
    co_await _tween->AnimateShake();
}

Promise<> StoryFlowerGamePot::Fly() {
    co_await _tween->AnimateFly();
}

Promise<> StoryFlowerGamePot::ScaleDecrease() {
    co_await _tween->AnimateScaleDecrease();
}

Promise<> StoryFlowerGamePot::AnimatePlacing() {
    co_await _relatedFlower->Place(Object().Position());
    // Attached only after it has arrived, so that the flower then flies and shrinks together with
    // the pot.
    _relatedFlower->Object().SetParent(&Object());
    _effect->SetEnabled(true);
    co_await _tween->AnimateUnion();
    _effect->SetEnabled(false);
    co_await PromiseAll(Object(),
                        {Bind(this, &StoryFlowerGamePot::Fly), Bind(this, &StoryFlowerGamePot::ScaleDecrease)});
}

Promise<> StoryFlowerGamePot::PlayFinal() {
    co_await _tween->AnimateFinal();
}

int StoryFlowerGameGameplay::Initialize() {
    _selection.clear();
    // Rounds take planted pots out of this copy; `_pots` stays whole for the colliders and the
    // final.
    _potsList = _pots;
    return int(_potsList.size());
}

Promise<> StoryFlowerGameGameplay::StartGame() {
    SetCollidersEnabled(true);
    co_await Timeline::SkipFrame();
}

std::vector<Ref<StoryFlowerGameFlower>> StoryFlowerGameGameplay::Flowers() const {
    std::vector<Ref<StoryFlowerGameFlower>> flowers;
    for (const Ref<StoryFlowerGamePot>& pot : _potsList)
        flowers.emplace_back(&pot->RelatedFlower());
    return flowers;
}

void StoryFlowerGameGameplay::UpdateSelection() {
    const std::vector<Ref<StoryFlowerGameFlower>> flowers = Flowers();
    // Some flower is chosen before each wait, so that a tap on a pot has one to plant. After a
    // right move this picks the flower of the first pot left.
    if (!_activeFlower && !flowers.empty()) {
        _activeFlower = flowers.front();
        _activeFlower->SetActive(true);
    }
    _selection.clear();
    for (const Ref<StoryFlowerGameFlower>& flower : flowers)
        _selection.emplace_back(flower.Get());
    for (const Ref<StoryFlowerGamePot>& pot : _potsList)
        _selection.emplace_back(pot.Get());
}

// With pots A and B and flower A chosen, a tap on pot B is refused and gives 0; flower A carried
// onto pot A gives 1 and leaves only B.
Promise<int> StoryFlowerGameGameplay::PlayRound() {
    co_await Timeline::SkipFrame();
    UpdateSelection();
    CommentProvider().RunHint();
    const Ref<StoryObject> tapped = co_await PromiseAnyGetResult(&Object(), _selection);
    for (const Ref<StoryFlowerGameFlower>& flower : Flowers())
        flower->StopWaiting();
    CommentProvider().StopHint();
    StoryFlowerGamePot* pot = dynamic_cast<StoryFlowerGamePot*>(tapped.Get());
    if (auto* flower = dynamic_cast<StoryFlowerGameFlower*>(tapped.Get())) {
        if (flower != _activeFlower.Get()) {
            if (_activeFlower)
                _activeFlower->SetActive(false);
            _activeFlower = flower;
        }
        // A flower carried onto a pot taps that pot; one let go anywhere else, or refused, goes back.
        if (const std::optional<Vec3> drop = flower->TakeDropPoint())
            pot = PotAt(*drop);
        // A plain tap ends here too: the flower is now the chosen one, and no pot has been named
        // yet.
        if (!pot) {
            flower->Return();
            co_return 0;
        }
    }
    if (!_activeFlower || !pot->PlaceFlower(*_activeFlower)) {
        if (_activeFlower)
            _activeFlower->Return();
        co_return 0;
    }
    _activeFlower = nullptr;
    // Removing the pot takes its flower out of the next selection as well, since Flowers goes
    // through this list.
    std::erase(_potsList, Ref<StoryFlowerGamePot>(pot));
    co_return 1;
}

StoryFlowerGamePot* StoryFlowerGameGameplay::PotAt(Vec3 point) const {
    // Planted pots are no longer in the list and cannot be hit; where two overlap, the earlier one
    // wins.
    for (const Ref<StoryFlowerGamePot>& pot : _potsList)
        if (pot->Collision().Contains(Vec2(point)))
            return pot.Get();
    return nullptr;
}

Promise<> StoryFlowerGameGameplay::PlayOnSceneAction() {
    if (_onSceneAction)
        co_await _onSceneAction->Play();
}

Promise<> StoryFlowerGameGameplay::FinishGame() {
    SetCollidersEnabled(false);
    RunPromise(Object(), Bind(this, &StoryFlowerGameGameplay::PlayOnSceneAction));
    co_await Timeline::Delay(2);
    std::vector<PromiseFunction> finals;
    // Goes through `_pots`, because the other list is empty once every flower is planted.
    for (const Ref<StoryFlowerGamePot>& pot : _pots)
        finals.emplace_back(Bind(pot.Get(), &StoryFlowerGamePot::PlayFinal));
    co_await PromiseAll(Object(), finals);
}

void StoryFlowerGameGameplay::SetCollidersEnabled(bool value) {
    for (const Ref<StoryFlowerGamePot>& pot : _pots) {
        pot->Collision().SetEnabled(value);
        pot->RelatedFlower().Collision().SetEnabled(value);
    }
}

} // namespace Ruridid::Story::MiniGames::FlowerGame
