/*
 * Animates a round around the train. MetroSceneAnimator sets the sentence and brings the train in,
 * plays the right answer's flight, and sends the train off after a lamp signal, awaiting each
 * stage before the next. The lamp also reacts by itself to mistake events on the minigame's bus,
 * and the banner's background follows the width of its text.
 */
#include "minigames/dragreading/metro/MetroTrain.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/dragreading/metro/MetroMap.h"
#include "minigames/framework/units/ContentUnitViews.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Metro {

void TextBanner::OnLateUpdate() {
    // The text's own scale is applied before the padding: a rendered width of 6 at scale 0.5 with
    // padding 1 gives 4.
    const float width = _text->RenderedSize().x * _text->Object().LocalScale().x + _horizontalPadding;
    _renderer->size = {width, _renderer->size.y};
}

Promise<> TextBannerAnimator::PickAsync(bool value) {
    co_await _pickAnimator->SetValueAsync(value);
}

void TextBannerAnimator::ReturnToTrain() {
    _returnAnimator->Run();
}

void Train::SetupUnit(IContentUnit* unit) {
    _textView->SetContentUnit(unit);
}

Promise<> Train::Show() {
    _audio->Play(_sound);
    co_await _visibleAnimator->SetValueAsync(true);
}

Promise<> Train::Hide() {
    _audio->Play(_sound);
    co_await _visibleAnimator->SetValueAsync(false);
    // Runs once the hide animation has ended, so that the banner does not return during the
    // departure.
    _textBannerAnimator->ReturnToTrain();
}

Promise<> Train::PickTextBanner(bool value) {
    co_await _textBannerAnimator->PickAsync(value);
}

void Lamp::OnCreate() {
    _eventBus->Subscribe<MistakeArgs>(Bind(this, &Lamp::MistakeBusEventListener));
}

void Lamp::OnDestroy() {
    // Ends the subscription made in OnCreate, so that the bus does not call a destroyed lamp.
    _eventBus->UnSubscribe<MistakeArgs>(Bind(this, &Lamp::MistakeBusEventListener));
}

void Lamp::ShowSuccess() {
    _successAnimator->Run();
}

void Lamp::MistakeBusEventListener(const MistakeArgs&) {
    _mistakeAnimator->Run();
}

Promise<> MetroSceneAnimator::RunStartRound(IContentUnit* correctUnit) {
    _train->SetupUnit(correctUnit);
    co_await _train->Show();
}

Promise<> MetroSceneAnimator::RunCorrectAnswerAnimation(Ref<MetroMapStation> answer) {
    // Kept in a field because FlyStation and HideStation take no arguments. It must stay the same
    // until this method ends, so two answer animations must not overlap.
    _answer = answer;
    // The flight and the blackout run side by side, and the banner is lifted only when both have
    // ended.
    co_await PromiseAll(Object(),
                        {Bind(this, &MetroSceneAnimator::FlyStation), Bind(this, &MetroSceneAnimator::ShowBlackout)});
    co_await _train->PickTextBanner(true);
    _audio->Play(_pickSound);
    _correctEffect->SetValue(true);
    co_await Timeline::Delay(_answerShowDuration);
    _correctEffect->SetValue(false);
    co_await PromiseAll(Object(),
                        {Bind(this, &MetroSceneAnimator::PutBannerBack), Bind(this, &MetroSceneAnimator::HideBlackout),
                         Bind(this, &MetroSceneAnimator::HideStation)});
}

Promise<> MetroSceneAnimator::RunEndRound() {
    _lamp->ShowSuccess();
    // ShowSuccess does not wait for its animation, so this delay is what gives the lamp its time
    // before the train leaves.
    co_await Timeline::Delay(_lampTrainDelay);
    co_await _train->Hide();
}

Promise<> MetroSceneAnimator::FlyStation() {
    co_await _answer->RunCorrectAnswer(_answerTarget->Position());
}

Promise<> MetroSceneAnimator::ShowBlackout() {
    co_await _blackout->SetValueAsync(true);
}

Promise<> MetroSceneAnimator::HideBlackout() {
    co_await _blackout->SetValueAsync(false);
}

Promise<> MetroSceneAnimator::PutBannerBack() {
    co_await _train->PickTextBanner(false);
}

Promise<> MetroSceneAnimator::HideStation() {
    co_await _answer->HideAsync();
}

} // namespace Ruridid::Minigames::Metro
