/*
 * Runs the eating of the cake and keeps the background clouds drifting. BitePhaseController::Run
 * starts every BiteView waiting at once; a tap reaches the view through its click handler, the
 * view opens its mask, completes its promise and raises clicked, and the controller answers with
 * effect, sound and a hint for the next spot. The clouds circle by events: a border stops a cloud,
 * movementEnded reaches the controller, and the cloud is put back at its spawn point and started
 * again.
 */
#include "minigames/building/buildletter/BitePhase.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "engine/base/Errors.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/App.h"
#include "minigames/building/buildletter/CakePhase.h"
#include "minigames/building/buildletter/LetterPhase.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "shell/audio/TovuAudioSource.h"

namespace Ruridid::Minigames::BuildLetter {

SpriteMask& BiteView::Mask() const {
    return Object().Get<SpriteMask>();
}

void BiteView::Validate() {
    Mask();
}

void BiteView::OnCreate() {
    _clickHandler->SetEnabled(false);
    if (_marker)
        _marker->SetActive(false);
}

Promise<> BiteView::WaitForBite() {
    if (_marker)
        _marker->SetActive(true);
    _clickHandler->clicked += Bind(this, &BiteView::OnClick);
    _clickHandler->SetEnabled(true);
    // The promise is kept in a local because OnClick empties _click while this coroutine is
    // suspended on it.
    const Promise<> bite = _click.emplace().promise;
    co_await bite;
}

void BiteView::OnClick() {
    Mask().SetEnabled(true);
    // _click is emptied before clicked is raised, so IsWaiting is already false when the
    // controller looks for the next spot.
    SafeCompleteAndNull(_click);
    _clickHandler->clicked -= Bind(this, &BiteView::OnClick);
    _clickHandler->SetEnabled(false);
    if (_marker)
        _marker->SetActive(false);
    clicked(Object().Position());
}

Promise<> BitePhaseController::Run() {
    // With no spot the child could never finish eating.
    if (_bites.empty())
        throw InvalidOperationError(Describe() + " has no bite spots");
    std::vector<PromiseFunction> bites;
    for (const auto& bite : _bites) {
        bites.push_back(Bind(bite.Get(), &BiteView::WaitForBite));
        bite->clicked += Bind(this, &BitePhaseController::OnBite);
    }
    // The waits have to be running before the first hint, since HintNextBite picks a spot by
    // IsWaiting.
    const Promise<> eaten = PromiseAll(Object(), bites);
    HintNextBite();
    co_await eaten;
    // The last bite completes its promise before it raises clicked, so the extra frame lets OnBite
    // handle that bite before the handlers are removed.
    co_await Promise<>::Yield();
    for (const auto& bite : _bites)
        bite->clicked -= Bind(this, &BitePhaseController::OnBite);
}

void BitePhaseController::OnBite(Vec3 position) {
    _effect->PlayAt(position);
    _biteSound->PlayOneShot();
    // The old hint is stopped first; sent after HintNextBite, this would stop the new one.
    _eventBus->Send(Archaeologist::StopTapHintArgs{});
    HintNextBite();
}

void BitePhaseController::HintNextBite() {
    // Takes the first waiting spot in list order: of three spots with the first and third bitten,
    // it gives the second. After the last bite there is none and no hint is sent.
    const auto next = std::ranges::find_if(_bites, [](const Ref<BiteView>& bite) { return bite->IsWaiting(); });
    if (next != _bites.end())
        _eventBus->Send(Archaeologist::RunTapHintArgs((*next)->Object(), 0));
}

Promise<> BuildLetterFinishAnimator::ShowFinish() {
    co_await _itemPanelAnimator->RunAsync();
    co_await _constructionAnimator->RunAsync();
}

Promise<> BuildLetterFinishAnimator::BounceConstruction() {
    co_await _constructionBounceAnimator->RunAsync();
}

void BuildLetterFinishAnimator::HideLetter() {
    _letter->Run();
}

void BackgroundCloud::StartMovement(float speed) {
    _moveVector = {-speed, 0};
    RunPromise(Object(), Bind(this, &BackgroundCloud::Move));
}

Promise<> BackgroundCloud::Move() {
    while (true) {
        // Scaled by the frame time: with a speed of 2 and a delta of 0.05 the cloud moves 0.1 to
        // the left.
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(_moveVector * Time::Delta(), 0));
        co_await Promise<>::Yield();
    }
}

void BackgroundCloud::StopMovement() {
    CancelPromise(Object(), Bind(this, &BackgroundCloud::Move));
    // Raised after the cancel, because the controller's handler starts Move again at once and a
    // later cancel would end that new run.
    movementEnded(*this);
}

void BackgroundCloud::Respawn() {
    Object().SetPosition(Vec3(_spawnPoint, 0));
}

void BackgroundCloud::SetSpawnPosition(float spawnX) {
    // Takes x from the caller and keeps the cloud's own height at this moment, so clouds return in
    // their own rows.
    _spawnPoint = {spawnX, Object().Position().y};
}

void BackgroundCloud::OnTriggerEnter(Collider& other) {
    if (other.Object().Find<BackgroundCloudsBorder>())
        StopMovement();
}

void BackgroundCloudsController::OnCreate() {
    for (const auto& cloud : _cloudsOrder) {
        cloud->movementEnded += Bind(this, &BackgroundCloudsController::CloudOnMovementEnded);
        // Used from the first respawn on; the first run starts where the scene placed the cloud.
        cloud->SetSpawnPosition(_spawnPoint->Position().x);
        cloud->StartMovement(_speed);
    }
}

void BackgroundCloudsController::CloudOnMovementEnded(BackgroundCloud& cloud) {
    cloud.Respawn();
    cloud.StartMovement(_speed);
}

} // namespace Ruridid::Minigames::BuildLetter
