/*
 * Turns scene components into things a story can await: tappable objects, speaking characters and
 * visual effects. A tap wait finds the collider, waits for the click and raises `activated`; the
 * glowing kind also lights its highlight, plays a sound and sits through the bounce. The effects
 * hand their work to animators or particles beside them.
 */
#include "story/engine/objects/StoryObjects.h"

#include "core/animation/AnimatorExtension.h"
#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/UiAwaiting.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/ui/UiRect.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story {

// PlayAsync waits on this state by name, so the animator must have it.
void StoryClickAnimator::Validate() {
    Object().Get<Animator>().RequireState(_bounceState);
}

Promise<> StoryClickAnimator::PlayAsync() {
    Animator& animator = Object().Get<Animator>();
    animator.SetTrigger(_clickTrigger);
    co_await WaitStateFinishAsync(animator, _bounceState, 0);
}

void StoryClickAnimator::Play() {
    Object().Get<Animator>().SetTrigger(_clickTrigger);
}

Collider& StoryClickableHighlightingObject::Collision() const {
    auto* collider = Object().Find<Collider>();
    if (!collider)
        throw ContentError(Format("{0} has no collider to be tapped", Object().Path()));
    return *collider;
}

void StoryClickableHighlightingObject::ShowMagicHighlight() {
    _highlight->SetVisible(true);
}

void StoryClickableHighlightingObject::HideMagicHighlight() {
    if (_highlight)
        _highlight->SetVisible(false);
}

// The count goes up before the tap wait starts and comes down in WaitTap when the tap runs
// through, or in EndWait when it is cut off. Either way one wait takes `_waits` from 0 to 1 and
// back to 0.
Promise<> StoryClickableHighlightingObject::WaitActivate() {
    // Cut off at any step, even during the bounce, the glow goes.
    ++_waits;
    Promise<> tap = WaitTap();
    tap.WithTerminate(Bind(this, &StoryClickableHighlightingObject::HideMagicHighlight));
    tap.WithTerminate(Bind(this, &StoryClickableHighlightingObject::EndWait));
    co_await tap;
}

Promise<> StoryClickableHighlightingObject::WaitTap() {
    Collider& collider = Collision();
    collider.SetEnabled(true);
    if (_highlightEnabled)
        _highlight->SetVisible(true);
    co_await WaitClick(collider);
    _tapSound->Play();
    co_await _view->PlayAsync();
    // With the default false, the first wait glows and later ones stay dark until ResetHighlight;
    // with true, a finished wait turns the glow back on, even after DisableHighlight.
    _highlightEnabled = _resetHighlightAfterUse;
    _highlight->SetVisible(false);
    // Counted down before `activated` is raised, so with a single wait a listener already sees
    // IsWaiting false.
    --_waits;
    activated();
    collider.SetEnabled(false);
}

// The sound starts once the animation has finished, and is not waited for.
Promise<> Story2StatesClickableObject::ChangeStateAsync() {
    co_await _animator->RunAsync();
    if (_sound)
        _sound->Play();
}

void Story2StatesClickableObject::ChangeStateWithoutSound() {
    _animator->Run();
}

Promise<> StoryClickableStaticCharacter::Phrase(Ref<StoryPhrase> phrase) {
    co_await _speaker->Phrase(phrase);
}

// The Ref goes by value into the other overload, whose coroutine keeps its own copy, so the
// caller's Inject need not outlive the call.
Promise<> StoryClickableStaticCharacter::Phrase(const Inject<StoryPhrase>& phrase) {
    return Phrase(Ref<StoryPhrase>(phrase.Get()));
}

SceneObject& StoryClickableStaticCharacter::SpeakerObject() const {
    return _speaker->Object();
}

Promise<> StoryClickableObject::WaitActivate() {
    auto* collider = Object().Find<Collider>();
    if (!collider)
        throw ContentError(Format("{0} has no collider to be tapped", Object().Path()));
    co_await WaitClick(*collider);
    activated();
}

Animator& StoryObjectAnimator::GetAnimator() const {
    return Object().Get<Animator>();
}

Promise<> StoryStaticObject::RunAnimation() {
    if (_sound)
        _sound->Play();
    co_await _animator->RunAsync();
}

Promise<> StoryBlackoutFx::SetVisible(bool value) {
    co_await _animator->SetValueAsync(value);
}

void StoryBlackoutFx::SetVisibleImmediately(bool value) {
    _animator->SetValueImmediately(value);
}

void WizardEyeFx::SetVisible(bool value) {
    _visibleAnimator->SetValue(value);
    if (value && _sound)
        _sound->Play();
}

// The sound starts first, since after the wait it would be heard only once the eye had opened.
// Hiding is silent.
Promise<> WizardEyeFx::SetVisibleAsync(bool value) {
    if (value && _sound)
        _sound->Play();
    co_await _visibleAnimator->SetValueAsync(value);
}

void WizardEyeFx::SetVisibleImmediately(bool value) {
    _visibleAnimator->SetValueImmediately(value);
}

Particles& StorySparklesFx::Sparkles() const {
    return Object().Get<Particles>();
}

void StorySparklesFx::Resize(Vec2 size) {
    Sparkles().area = size;
}

void StorySparklesFx::Show() {
    Sparkles().Clear();
    Sparkles().Play();
}

void StorySparklesFx::Hide() {
    Sparkles().Stop();
}

void ParticlesSizeByRect::OnLateUpdate() {
    auto* rect = Object().Find<UiRect>();
    auto* particles = Object().Find<Particles>();
    if (rect && particles)
        particles->area = rect->size;
}

// The emotion is set before the phrase and is not reset after it, so it lasts until the next
// SetEmotion.
Promise<> StoryTrollSnowQueen::SpeakWithEmotion(Ref<StoryPhrase> phrase, StoryTrollEmotion emotion) {
    SetEmotion(emotion);
    co_await _speaker->Phrase(phrase);
}

Promise<> StoryTrollSnowQueen::ShowDisappear() {
    co_await _disappearAnimator->RunAsync();
}

void StoryTrollSnowQueen::Hide() {
    _hideAnimator->Run();
}

// The enum's order is the state index: Evil is 0, Sad 2, AngryShout 4. Reordering the values
// changes which state each one picks.
void StoryTrollSnowQueen::SetEmotion(StoryTrollEmotion emotion) {
    _emotionAnimator->SetStateIndex(int(emotion));
}

} // namespace Ruridid::Story
