/*
 * Plays a bush of things to tap: each round waits for one of the pool's objects, lets it act, and
 * scores one for a berry and nothing for a leaf. The pool has to be initialised before the first
 * round, since that fills the list of what may be tapped and gives each berry its target. A
 * berry's flight is started but not awaited, so the next round can begin while it is still in the
 * air.
 */
#include "story/engine/minigames/berry/StoryBerryGame.h"

#include "core/animation/AnimatorExtension.h"
#include "core/async/PromiseExtension.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::BerryGame {

void BerryGameBerryTween::OnCreate() {
    // The scene's values must be read before the scale is zeroed below, or the berry would later
    // grow to a size of nothing.
    _defaultPosition = Object().LocalPosition();
    _defaultScale = Object().LocalScale();
    _defaultLayerOrder = _renderer->order;
    // Unseen until the game begins.
    Object().SetLocalScale(Vec3(0));
}

void BerryGameBerryTween::OnDestroy() {
    Tween::KillAll(Object());
}

void BerryGameBerryTween::SetDefaultState() {
    // Undoes all that a flight changes: the order, the position, the scale and the switched-off
    // renderer. The growth is not awaited, so the caller goes on at once.
    _renderer->order = _defaultLayerOrder;
    Object().SetLocalPosition(_defaultPosition);
    Object().SetLocalScale(Vec3(0));
    _renderer->SetEnabled(true);
    Tween::Scale(Object(), _defaultScale, _bounceDuration);
}

Promise<> BerryGameBerryTween::AnimateClick(Vec3 measurePosition, Vec3 centerPosition) {
    co_await Tween::Scale(Object(), _defaultScale * _bounceScale, _bounceDuration).SetEase(Ease::OutElastic);
    _renderer->order = _animationSortingOrder;
    // Started without waiting, so the click is over after the bounce (0.5 s by default) while the
    // flight takes another 1.4 s, 0.7 to the centre and 0.7 to the bar.
    RunPromise(Object(), Bind(this, &BerryGameBerryTween::Move), measurePosition, centerPosition);
}

Promise<> BerryGameBerryTween::Move(Vec3 measurePosition, Vec3 centerPosition) {
    co_await Tween::Move(Object(), centerPosition, _centerMoveDuration).SetEase(Ease::OutCubic);
    // Kept in a field because the two movements below are bound without arguments.
    _measureTarget = measurePosition;
    co_await PromiseAll(
        Object(), {Bind(this, &BerryGameBerryTween::MoveToMeasure), Bind(this, &BerryGameBerryTween::ShrinkAway)});
    _renderer->SetEnabled(false);
}

Promise<> BerryGameBerryTween::MoveToMeasure() {
    co_await Tween::Move(Object(), _measureTarget, _measureMoveDuration).SetEase(Ease::OutCubic);
}

Promise<> BerryGameBerryTween::ShrinkAway() {
    // Lasts as long as MoveToMeasure, so both end together; the ease keeps the berry near full
    // size for most of the way and shrinks it at the end.
    co_await Tween::Scale(Object(), Vec3(0), _measureMoveDuration).SetEase(Ease::InExpo);
}

void BerryGameLeafAnimator::Validate() {
    GetAnimator().RequireParameter(_speedParameter);
    GetAnimator().RequireParameter(_clickTrigger);
    GetAnimator().RequireState(_clickedState);
}

void BerryGameLeafAnimator::RandomizeSpeed() {
    const float speed = Random::Shared().Range(_minSpeed, _maxSpeed);
    // The sign is drawn apart from the size: with bounds 0.25 and 1, a draw of 0.6 becomes -0.6 in
    // about half of the cases.
    GetAnimator().SetFloat(_speedParameter, Random::Shared().Value() >= 0.5f ? -speed : speed);
}

Promise<> BerryGameLeafAnimator::Click() {
    GetAnimator().SetTrigger(_clickTrigger);
    co_await WaitStateFinishAsync(GetAnimator(), _clickedState, 0);
}

Promise<> BerryGameLeaf::WaitAction() {
    co_await _animator->Click();
}

void StoryBerryGameBerry::Init(SceneObject& measure, Vec3 centerPosition) {
    _measure = &measure;
    _centerPosition = centerPosition;
    _tween->SetDefaultState();
}

Promise<> StoryBerryGameBerry::WaitAction() {
    _sound->Play();
    co_await _tween->AnimateClick(_measure->Position(), _centerPosition);
}

void BerryGameObjectPool::Init() {
    // Emptied first, so that a repeated Init does not list the same objects twice.
    _clickableObjects.clear();
    for (BerryGameLeaf* leaf : Object().FindAllInChildren<BerryGameLeaf>())
        _clickableObjects.emplace_back(leaf);
    _berryTotalCount = 0;
    for (StoryBerryGameBerry* berry : Object().FindAllInChildren<StoryBerryGameBerry>()) {
        berry->Init(*_berryTargetPoint, Object().Position());
        _clickableObjects.emplace_back(berry);
        ++_berryTotalCount;
    }
}

void BerryGameObjectPool::RemoveBerry(StoryBerryGameObject* berry) {
    if (!dynamic_cast<StoryBerryGameBerry*>(berry))
        return;
    const auto found = std::ranges::find_if(_clickableObjects, [&](const auto& each) { return each.Get() == berry; });
    if (found != _clickableObjects.end())
        _clickableObjects.erase(found);
}

int StoryBerryGameGameplay::Initialize() {
    _objectPool->Init();
    return _objectPool->BerryTotalCount();
}

Promise<> StoryBerryGameGameplay::StartGame() {
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
}

Promise<int> StoryBerryGameGameplay::PlayRound() {
    CommentProvider().RunHint();
    const Ref<StoryBerryGameObject> tapped = co_await PromiseAnyGetResult(&Object(), _objectPool->ClickableObjects());
    CommentProvider().StopHint();
    // A leaf holds the round until its wave is over, a berry only until its bounce is.
    co_await tapped->WaitAction();
    if (!dynamic_cast<StoryBerryGameBerry*>(tapped.Get()))
        co_return 0;
    // The berry leaves the list before the round returns, so the next round no longer waits on it
    // and it cannot score twice.
    _objectPool->RemoveBerry(tapped.Get());
    co_return 1;
}

Promise<> StoryBerryGameGameplay::FinishGame() {
    CommentProvider().StopHint();
    co_await CommentProvider().PlayPhraseAsync(_outroPhrase);
}

} // namespace Ruridid::Story::MiniGames::BerryGame
