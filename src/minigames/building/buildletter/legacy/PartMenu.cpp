/*
 * Lets a child assemble a cake by tapping parts in menu slots, and holds the pieces used for
 * eating and dragging. The menu is used in order: Init, SetDoughs, WaitAnswer, then SetStuffings
 * and WaitAnswer again. A tapped slot raises its index, the slots fade out, the chosen template is
 * built anew on the cake place, and one completion source releases whoever waits. That index is a
 * place in the shuffled lists, so they must keep their order between layout and choice. Bites
 * count themselves off against a completion source of their own.
 */
#include "minigames/building/buildletter/legacy/PartMenu.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "core/util/Collections.h"
#include "core/util/VoidType.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/App.h"
#include "kit/motions/MotionEvents.h"
#include "minigames/building/buildletter/LetterPhase.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::BuildLetter {

namespace {

/// What the older game's factory is asked for: the template's name and ".prefab".
std::string AssetName(const SceneObject& prefab) {
    return prefab.Name() + ".prefab";
}

} // namespace

// The state name is taken by value so that the coroutine owns it across its waits. The length is
// read only after the yield, since it is asked of the animator's current state and not of the
// named one.
Promise<> Part::PlayAndWait(std::string state) {
    _animator->Play(state);
    co_await Promise<>::Yield();
    co_await Timeline::Delay(_animator->GetCurrentState(0).length);
}

// The shadow is only ever switched off here, so passing true leaves it as the template has it. The
// menu's doughs use neither option, the one on the cake place uses both.
void LetterBuilder::Init(bool animateStart, bool shadow) {
    if (!shadow)
        _shadow->Object().SetActive(false);
    if (animateStart)
        _animator->Play(_fadeIn);
}

// The end value is ignored: how far the dough fades is up to its animation.
Promise<> LetterBuilder::Fade(float) {
    co_await PlayAndWait(_fadeOff);
}

void CakeStuffing::Init() {
    _animator->Play(_fadeIn);
}

Promise<> CakeStuffing::Fade(float) {
    co_await PlayAndWait(_fadeOff);
}

// The slot's old view is only forgotten here, not destroyed; Deactivate does that, so it must run
// before a slot is filled again.
Promise<> CakePart::Init(Part& view, int index) {
    _view = &view;
    view.Object().SetParent(&Object());
    view.Object().SetLocalPosition(Vec3());
    Object().SetActive(true);
    _index = index;
    co_return;
}

void CakePart::Bounce() {
    _animation->Run();
}

Promise<> CakePart::Deactivate() {
    // A local reference keeps hold of this view even if the slot is given another one during the
    // fade. It is tested again after the wait, because the view may be gone by then.
    const Ref<Part> view = _view;
    if (!view)
        co_return;
    co_await view->Fade(0);
    if (view)
        view->Object().Destroy();
}

void PartMenu::Init() {
    // The shuffle decides which doughs are shown: with five foundations and three slots, the first
    // three of the new order appear.
    Shuffle(_foundations);
    _stuffings.clear();
    // A fresh source drops any answer left from an earlier round.
    _completionSource.emplace();
    _bouncing = {};
}

Promise<> PartMenu::SetDoughs() {
    // Checked before anything is built, so a menu that is too small fails without half of its
    // slots filled. Spare doughs are fine.
    if (_foundations.size() < _cakeParts.size())
        throw InvalidOperationError(Describe() + " has fewer doughs than slots");
    for (size_t i = 0; i < _cakeParts.size(); ++i) {
        const Ref<CakePart> slot = _cakeParts[i];
        const Ref<LetterBuilder> view = co_await _factory->InstantiateAsync<VoidType, LetterBuilder>(
            AssetName(*_foundations[i]->Dough()), VoidType{}, Object());
        view->Init(false, false);
        view->Object().SetPosition(slot->Object().Position());
        view->Object().SetLocalScale(slot->Object().LocalScale());
        // The slot takes the view as its child and centres it. Its index i is also the dough's
        // place in _foundations, which ChooseDough relies on.
        co_await slot->Init(*view, int(i));
        slot->onSelect += Bind(this, &PartMenu::SetDough);
    }
    StartBouncing();
}

void PartMenu::SetDough(int index) {
    // One choice per question: a second tap while this one is played out finds no handler.
    for (const auto& slot : _cakeParts)
        slot->onSelect -= Bind(this, &PartMenu::SetDough);
    RunPromise(*this, PromiseFunction(Bind(this, [this, index] { return ChooseDough(index); })));
}

Promise<> PartMenu::ChooseDough(int index) {
    // Nobody awaits this run, so a failure is handed to WaitAnswer through the source instead of
    // being thrown on.
    try {
        _eventBus->Send(StopHintArgs{});
        co_await HideSlots();
        StopBouncing();
        // The view in the slot was destroyed by HideSlots, so the dough is built again from its
        // template, this time under the cake place.
        const Ref<LetterBuilder> builder = co_await _factory->InstantiateAsync<VoidType, LetterBuilder>(
            AssetName(*_foundations.at(size_t(index))->Dough()), VoidType{}, *_cakePlace);
        _tovuAudio->Play(_appear);
        builder->Init(true, true);
        _builder = builder;
        // Must be set before Answer, since the stuffings are looked up by this index once the
        // waiter goes on.
        _doughIndex = index;
    } catch (...) {
        Fail(std::current_exception());
        co_return;
    }
    Answer();
}

void PartMenu::SetStuffings() {
    RunPromise(*this, Bind(this, &PartMenu::LayOutStuffings));
}

Promise<> PartMenu::LayOutStuffings() {
    try {
        // This is a reference to the foundation's own list, so the shuffle lasts and
        // ChooseStuffing finds the same order by index.
        std::vector<Ref<SceneObject>>& stuffings = _foundations.at(size_t(_doughIndex))->Stuffings();
        Shuffle(stuffings);
        // The shorter list sets the limit: four stuffings on three slots show three, two stuffings
        // fill only the first two slots.
        for (size_t i = 0; i < stuffings.size() && i < _cakeParts.size(); ++i) {
            const Ref<CakePart> slot = _cakeParts[i];
            const Ref<CakeStuffing> view = co_await _factory->InstantiateAsync<VoidType, CakeStuffing>(
                AssetName(*stuffings[i]), VoidType{}, Object());
            _stuffings.push_back(view);
            view->Init();
            view->Object().SetPosition(slot->Object().Position());
            view->Object().SetLocalScale(slot->Object().LocalScale());
            co_await slot->Init(*view, int(i));
            slot->onSelect -= Bind(this, &PartMenu::SetDough);
            slot->onSelect += Bind(this, &PartMenu::SetStuffing);
        }
    } catch (...) {
        Fail(std::current_exception());
        co_return;
    }
    StartBouncing();
}

void PartMenu::SetStuffing(int index) {
    // Every slot lets go of the handler, so one question takes one stuffing.
    for (const auto& slot : _cakeParts)
        slot->onSelect -= Bind(this, &PartMenu::SetStuffing);
    RunPromise(*this, PromiseFunction(Bind(this, [this, index] { return ChooseStuffing(index); })));
}

Promise<> PartMenu::ChooseStuffing(int index) {
    try {
        co_await HideSlots();
        StopBouncing();
        // Uses the order that LayOutStuffings left behind; shuffling again in between would put a
        // different stuffing on the cake than the one tapped.
        const auto& stuffings = _foundations.at(size_t(_doughIndex))->Stuffings();
        const Ref<CakeStuffing> stuffing = co_await _factory->InstantiateAsync<VoidType, CakeStuffing>(
            AssetName(*stuffings.at(size_t(index))), VoidType{}, *_cakePlace);
        _tovuAudio->Play(_appear);
        stuffing->Init();
    } catch (...) {
        Fail(std::current_exception());
        co_return;
    }
    Answer();
}

Promise<> PartMenu::HideSlots() {
    // Every slot fades in slot order; only the last one is awaited.
    for (size_t i = 0; i + 1 < _cakeParts.size(); ++i)
        RunPromise(_cakeParts[i]->Object(), Bind(_cakeParts[i].Get(), &CakePart::Deactivate));
    _tovuAudio->Play(_hide);
    if (!_cakeParts.empty())
        co_await _cakeParts.back()->Deactivate();
}

void PartMenu::Answer() {
    // The source stays completed until the game waits for it: a choice made while a task is still spoken counts.
    if (_completionSource && !_completionSource->promise.IsCompleted())
        _completionSource->SetResult();
}

void PartMenu::Fail(std::exception_ptr failure) {
    // The first outcome wins: a failure after an answer is dropped, as is a second failure.
    if (_completionSource && !_completionSource->promise.IsCompleted())
        _completionSource->promise.SetException(std::move(failure));
}

Promise<> PartMenu::WaitAnswer() {
    if (!_completionSource)
        _completionSource.emplace();
    // The promise is copied out, so the wait does not depend on the optional's content while it is
    // suspended.
    const Promise<> answer = _completionSource->promise;
    co_await answer;
    // Opens a new source for the next question; without it the next wait would end at once with
    // the old answer.
    _completionSource.emplace();
}

void PartMenu::StartBouncing() {
    if (_bouncing.running)
        return;
    _bouncing.running = true;
    // Only a menu at the start of its round gets the long pause. One stopped before slot 1 has
    // step 1 and no time left, so slot 1 bounces on the next update.
    if (_bouncing.step == -1 && _bouncing.left == 0)
        _bouncing.left = _bouncePause;
}

void PartMenu::StopBouncing() {
    if (!_bouncing.running)
        return;
    _bouncing.running = false;
    // It goes on after the wait that it was in.
    _bouncing.left = 0;
}

void PartMenu::OnUpdate() {
    if (!_bouncing.running)
        return;
    // With the default pauses and three slots, the bounces come at about 6, 7 and 8 seconds, and
    // the next round starts at about 14. The pauses are added to the remainder, so a late frame
    // does not shift the rhythm: 0.02 over gives a wait of 0.98.
    _bouncing.left -= Time::Delta();
    if (_bouncing.left > 0)
        return;
    if (_bouncing.step >= 0 && _bouncing.step < int(_cakeParts.size()))
        _cakeParts[size_t(_bouncing.step)]->Bounce();
    ++_bouncing.step;
    if (_bouncing.step >= int(_cakeParts.size())) {
        _bouncing.step = -1;
        _bouncing.left += _bouncePause;
    } else {
        _bouncing.left += _slotPause;
    }
}

// Handlers last only until the wrapper is disabled; whoever enables it again must subscribe anew.
void MouseWrapper::OnDisable() {
    onMouseDownEvent = {};
    onMouseStayEvent = {};
    onMouseUpEvent = {};
}

void MouseWrapper::OnPointerEnter(const PointerEvent& event) {
    if (event.dragging)
        onMouseStayEvent(*this);
}

// The caller's handler is added ahead of Poof, which disables the wrapper.
void Bite::Init(const Delegate<void(MouseWrapper&)>& handler) {
    _mask->SetEnabled(false);
    _wrapper->onMouseDownEvent += handler;
    _wrapper->onMouseDownEvent += Bind(this, &Bite::Poof);
}

void Bite::Poof(MouseWrapper&) {
    _mask->SetEnabled(true);
    // A bitten spot stops listening, so it is counted once in BiteGroup.
    _wrapper->SetEnabled(false);
    for (const auto& fx : _fx)
        fx->Play();
}

void BiteGroup::OnCreate() {
    // Inactive bites are included, as the total must cover each one for Eat to finish.
    const auto bites = Object().FindAllInChildren<Bite>(Inactive::Include);
    _bites.assign(bites.begin(), bites.end());
}

Promise<> BiteGroup::Eat() {
    // The spots show only once there is something to eat.
    Object().SetActive(true);
    if (_bites.empty())
        throw InvalidOperationError(Describe() + " has no bites");
    _eventBus->Send(Archaeologist::RunTapHintArgs(_bites.front()->Object(), 0));
    for (const auto& bite : _bites)
        bite->Init(Bind(this, &BiteGroup::EatBite));
    co_await _completionSource.promise;
}

void BiteGroup::EatBite(MouseWrapper&) {
    _eventBus->Send(StopHintArgs{});
    // With three bites, the third press completes Eat, whichever spot it lands on.
    if (++_eaten == int(_bites.size()))
        _completionSource.SetResult();
}

void Draggable::Init(Vec3 start, std::shared_ptr<Picture> skin) {
    _renderer->image = std::move(skin);
    _joint->target = Vec2(start);
    Object().SetPosition(start);
    _motionEvents->beginDrag += Bind(this, &Draggable::OnBeginDrag);
    _motionEvents->endDrag += Bind(this, &Draggable::OnEndDrag);
}

void Draggable::OnBeginDrag(const PointerEvent& e) {
    const Body* body = _raycaster->Raycast(e);
    // The spring lets go only if the pointer really hits this piece's own body.
    if (body && &body->Object() == &Object())
        _joint->SetEnabled(false);
}

void Draggable::OnEndDrag(const PointerEvent&) {
    _joint->SetEnabled(true);
}

void Draggable::Complete(Vec3 position) {
    Object().SetPosition(position);
    _joint->target = Vec2(position);
    // The handlers go before the joint is destroyed; otherwise the end of the drag would switch on
    // a joint that no longer exists.
    _motionEvents->beginDrag -= Bind(this, &Draggable::OnBeginDrag);
    _motionEvents->endDrag -= Bind(this, &Draggable::OnEndDrag);
    _collider->SetEnabled(false);
    _joint->SetEnabled(false);
    _joint->Destroy();
    if (auto* body = Object().Find<Body>())
        body->type = BodyType::Static;
}

void RandomStuffing::Init(int index, float fadeTime) {
    renderer->color.a = 0;
    Tween::Fade(*renderer, 1, fadeTime);
    // An index outside the pictures throws std::out_of_range.
    renderer->image = sprites.at(size_t(index));
}

void RandomStuffing::Fade(float endValue, float fadeTime) {
    Tween::Fade(*renderer, endValue, fadeTime);
}

Promise<> RandomStuffing::AsyncFade(float endValue, float fadeTime) {
    co_await ToPromise(Tween::Fade(*renderer, endValue, fadeTime));
}

} // namespace Ruridid::Minigames::BuildLetter
