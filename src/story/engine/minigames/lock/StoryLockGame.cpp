/*
 * Runs a puzzle in two phases: trash is tapped away to free the cogs one after another, then the
 * cogs are tapped back onto the pole in their correct order. The controller's Play is one long
 * coroutine that spans both phases and knows nothing of rounds; it reports through
 * cogPlacedCorrectly, and the gameplay turns a report into the result of the round that is
 * waiting. A cog raises placed at the top of the pole, on the way out and on the way back, and
 * both count as a success, while a tap on a wrong cog reports a failure.
 */
#include "story/engine/minigames/lock/StoryLockGame.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/UiAwaiting.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteMask.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::LockGame {

void StoryLockGameTrash::OnCreate() {
    Collision().SetEnabled(false);
}

Collider& StoryLockGameTrash::Collision() const {
    return Object().Get<Collider>();
}

// The piece can be tapped only during this wait: OnCreate leaves the collider off, and it goes off
// again after the tap. The animation is started but not awaited, so the wait ends without it.
Promise<> StoryLockGameTrash::WaitActivate() {
    Collision().SetEnabled(true);
    _highlight->SetVisible(true);
    co_await StoryClickableObject::WaitActivate();
    _highlight->SetVisible(false);
    _animator->Run();
    _tapSound->Play();
    Collision().SetEnabled(false);
}

void StoryLockGameCogInfo::Validate() {
    // A cog with no trash would wait for ever to be freed.
    if (_relatedTrash.empty())
        throw ContentError(Format("the cog {0} needs a piece of trash to be freed by", Object().Path()));
}

// Arms all the pieces at once, so they glow together and can be tapped in any order; the wait ends
// with the last of them.
Promise<> StoryLockGameCogInfo::WaitAllTrashCleaned() {
    std::vector<PromiseFunction> waits;
    for (const Ref<StoryLockGameTrash>& trash : _relatedTrash)
        waits.push_back(Bind(trash.Get(), &StoryLockGameTrash::WaitActivate));
    co_await PromiseAll(Object(), waits);
}

void StoryLockGameCogTween::OnDestroy() {
    // The tweens work on this object, so they must not outlive it.
    Tween::KillAll(Object());
}

Promise<> StoryLockGameCogTween::BounceIn() {
    co_await Tween::Scale(Object(), Vec3(0), _bounceDuration).SetEase(_bounceInCurve);
}

Promise<> StoryLockGameCogTween::BounceOut() {
    co_await Tween::Scale(Object(), _normalScale, _bounceDuration).SetEase(_bounceOutCurve);
}

Promise<> StoryLockGameCogTween::ClickBounce() {
    // Both halves aim at sizes derived from _normalScale, not from the current scale, so a bounce
    // cut short and started again still ends at the normal size and quick taps do not add up.
    co_await Tween::Scale(Object(), _normalScale + Vec3(_clickBounceScaleDifference), _clickBounceDuration / 2);
    co_await Tween::Scale(Object(), _normalScale, _clickBounceDuration / 2);
}

Promise<> StoryLockGameCogTween::MoveTo(Vec3 point) {
    co_await Tween::Move(Object(), point, _insertionDuration).SetEase(_insertionEasing);
}

Collider& StoryLockGameCog::Collision() const {
    return Object().Get<Collider>();
}

void StoryLockGameCog::SetActive(bool value) {
    Collision().SetEnabled(value);
}

void StoryLockGameCog::SetSortingOrder(int order) {
    _sorting->order = order;
}

void StoryLockGameCog::SetMaskVisible(bool value) {
    _mask->Object().SetActive(value);
}

void StoryLockGameCog::OnWrongClick() {
    _wrongClickSound->Play();
    // A cog still on its way keeps its own tweens; only one at rest on the panel bounces.
    if (IsMoving())
        return;
    // Drops a bounce left from an earlier tap, so that two tweens do not pull at the scale
    // together.
    Tween::KillAll(_tween->Object());
    RunPromise(Object(), Bind(_tween.Get(), &StoryLockGameCogTween::ClickBounce));
}

Promise<> StoryLockGameCog::WaitActivate() {
    co_await WaitClick(Collision());
    activated();
}

Promise<> StoryLockGameCog::Extract(Vec3 topPoint, Vec3 targetPoint) {
    _extracting = true;
    co_await _tween->MoveTo(topPoint);
    // The controller answers this with the effect and a success, before the cog has reached the
    // panel.
    placed();
    co_await _tween->BounceIn();
    // The jump from the pole to the panel is made at scale zero, so it is not seen. The mask
    // changes at the same moment for the same reason.
    Object().SetPosition(targetPoint);
    SetMaskVisible(false);
    co_await _tween->BounceOut();
    SetActive(true);
    // Cleared before the completion below, so a waiting Insert resumes with the extraction already
    // marked as over.
    _extracting = false;
    SafeCompleteAndNull(_extracted);
}

Promise<> StoryLockGameCog::Insert(int order, Vec3 topPoint, Vec3 targetPoint) {
    SetActive(false);
    _inserting = true;
    // The putting back is armed as soon as the phase changes, which may be before the last cog is out.
    if (_extracting) {
        // Held in a local, because completing the source also clears _extracted.
        const Promise<> extracted = _extracted.emplace().promise;
        co_await extracted;
        // Extract has switched the collider on again just before finishing, which undid the first
        // call above.
        SetActive(false);
    }
    SetSortingOrder(order);
    co_await _tween->BounceIn();
    SetMaskVisible(true);
    Object().SetPosition(topPoint);
    // Success is reported here at the top, while the cog still has to grow back and slide down to
    // its place.
    placed();
    co_await _tween->BounceOut();
    co_await _tween->MoveTo(targetPoint);
    _inserting = false;
}

void StoryLockGameCogController::OnCreate() {
    for (const Ref<StoryLockGameCog>& cog : _cogs) {
        cog->placed += Bind(this, &StoryLockGameCogController::ShowEffectAtTop);
        cog->SetActive(false);
        // Read here, before Play moves a cog. With cogs resting at A, B and C, the reversed list
        // is C, B, A, so the cog of order 0 goes to C.
        _polePlaces.push_back(cog->Object().Position());
    }
    // The cogs go back the other way round: the first put back lies where the last came out from.
    std::ranges::reverse(_polePlaces);
}

void StoryLockGameCogController::OnDestroy() {
    for (const Ref<StoryLockGameCog>& cog : _cogs)
        if (cog)
            cog->placed -= Bind(this, &StoryLockGameCogController::ShowEffectAtTop);
}

void StoryLockGameCogController::Validate() {
    if (_cogs.empty())
        throw ContentError("a lock needs a cog");
    if (_panelPlaces.size() != _cogs.size())
        throw ContentError("a lock needs a place on the panel for every cog");
    // Counts how often each order is claimed. With three cogs and the orders 0, 1 and 1, the third
    // finds orders[1] already at 1 and throws. The range is tested first to keep the index inside
    // the vector. As there are as many orders as cogs, passing this loop also means that no order
    // is left out.
    std::vector<int> orders(_cogs.size(), 0);
    for (const Ref<StoryLockGameCog>& cog : _cogs) {
        const int order = cog->Info().CorrectOrder();
        if (order < 0 || order >= int(orders.size()) || orders[size_t(order)]++ > 0)
            throw ContentError(
                Format("the cogs of a lock must be put back in the orders 0 to {0}, each once", orders.size() - 1));
    }
}

Vec3 StoryLockGameCogController::PoleTop() const {
    return _poleTopPlace->Position();
}

Promise<> StoryLockGameCogController::PlayEffect() {
    co_await _correctEffect->PlayAsync();
}

// Handles placed from both Extract and Insert, so a cog that goes out and back reports success
// twice.
void StoryLockGameCogController::ShowEffectAtTop() {
    RunPromise(Object(), Bind(this, &StoryLockGameCogController::PlayEffect));
    cogPlacedCorrectly(true);
}

Promise<> StoryLockGameCogController::Play() {
    _correctEffect->SetPosition(PoleTop());
    for (size_t i = 0; i < _cogs.size(); ++i) {
        // The next cog's trash is not armed until this cog's is gone. Extract is not awaited, so
        // that next trash can be tapped while this cog is still travelling.
        co_await _cogs[i]->Info().WaitAllTrashCleaned();
        RunPromise(Object(), Bind(_cogs[i].Get(), &StoryLockGameCog::Extract), PoleTop(), _panelPlaces[i]->Position());
    }
    _order = 0;
    co_await Timeline::Delay(1.5f);
    co_await _commentProvider->PlayPhraseAsync(_phaseChangePhrase);

    std::vector<Ref<StoryLockGameCog>> remaining = _cogs;
    // This also reaches a cog that is still being extracted; a tap on it is the case in which
    // Insert has to wait.
    for (const Ref<StoryLockGameCog>& cog : remaining)
        cog->SetActive(true);
    // The mistake lines take turns over the whole phase.
    bool firstMistake = true;
    while (_order < int(_cogs.size())) {
        const Ref<StoryLockGameCog> cog = co_await PromiseAnyGetResult(&Object(), remaining);
        if (cog->Info().CorrectOrder() == _order) {
            // One above the order that Insert gives the cog: the cog of order 0 gets the effect at
            // order 1.
            _correctEffect->SetOrder(_order + 1);
            std::erase(remaining, cog);
            RunPromise(Object(), Bind(cog.Get(), &StoryLockGameCog::Insert), _order, PoleTop(),
                       _polePlaces[size_t(_order)]);
            // Moves on at once, not when the cog has landed, so the next one can be chosen during
            // the flight.
            ++_order;
        } else {
            _commentProvider->PlayPhrase(firstMistake ? _firstMistakePhrase : _secondMistakePhrase);
            firstMistake = !firstMistake;
            cog->OnWrongClick();
            // Ends the waiting round with 0. The cog stays in remaining and _order is unchanged,
            // so the same cog is still the one wanted.
            cogPlacedCorrectly(false);
        }
    }
}

int StoryLockGameGameplay::Initialize() {
    // Subscribes once even if Initialize is called again; a second subscription would handle each
    // report twice, and OnDestroy removes one.
    if (!std::exchange(_subscribed, true))
        _cogController->cogPlacedCorrectly += Bind(this, &StoryLockGameGameplay::SetRoundSuccessful);
    return _cogController->CogUsesCount();
}

void StoryLockGameGameplay::OnDestroy() {
    if (_subscribed && _cogController)
        _cogController->cogPlacedCorrectly -= Bind(this, &StoryLockGameGameplay::SetRoundSuccessful);
}

Promise<> StoryLockGameGameplay::StartGame() {
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
    // Not awaited, since Play ends only after the last cog has been chosen and has to go on across
    // the rounds.
    RunPromise(Object(), Bind(_cogController.Get(), &StoryLockGameCogController::Play));
    RunPromise(Object(), Bind(_onSceneAction.Get(), &StoryScenarioBranch::Play));
}

Promise<int> StoryLockGameGameplay::PlayRound() {
    _roundWon.emplace();
    // Held in a local, because SetRoundSuccessful clears _roundWon as it completes it.
    const Promise<bool> won = _roundWon->promise;
    CommentProvider().RunHint();
    const bool result = co_await won;
    CommentProvider().StopHint();
    co_return result ? 1 : 0;
}

void StoryLockGameGameplay::SetRoundSuccessful(bool value) {
    SafeCompleteAndNull(_roundWon, value);
}

Promise<> StoryLockGameGameplay::FinishGame() {
    co_await CommentProvider().PlayPhraseAsync(_outroPhrase);
}

} // namespace Ruridid::Story::MiniGames::LockGame
