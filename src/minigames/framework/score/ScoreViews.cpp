/*
 * Draws the score as stars, as a number and as a bar. A change on the bar goes through three steps
 * in order: the fill flashes a gain or loss picture with its sound, the slider glides to the new
 * value, and the fill returns to its default picture.
 */
#include "minigames/framework/score/ScoreViews.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/render/Picture.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void MinigameStarsFillView::SetStars(int stars) {
    // SetStars(2) with three stars turns on the first two and turns off the third, so a lower
    // count also clears stars lit before.
    for (int i = 0; i < int(_stars.size()); ++i)
        _stars[i]->SetValue(i < stars);
}

void MinigameScoreTextView::SetScore(int score) {
    _text->SetText(Format(_format, score));
}

void MinigameSliderFillColor::Validate() {
    Object().Get<Image>();
}

Promise<> MinigameSliderFillColor::Flash(std::shared_ptr<Picture> sprite, Ref<AudioConfig> sound) {
    // By default three rounds of two 0.1 second waits, so the bar starts to move about 0.6 seconds
    // after the call.
    for (int i = 0; i < _flashCount; ++i) {
        SetDefault();
        co_await Timeline::Delay(_flashDuration);
        _tovuAudio->Play(sound);
        Show(sprite);
        co_await Timeline::Delay(_flashDuration);
    }
}

void MinigameSliderFillColor::Show(std::shared_ptr<Picture> sprite) {
    Object().Get<Image>().image = std::move(sprite);
}

void MinigameProgressBarView::SetProgressMax(int maxProgress) {
    _slider->max = float(maxProgress);
}

Promise<> MinigameProgressBarView::SetProgressValue(int value) {
    co_await (_currentValue < float(value) ? _sliderColor->FlashIncrease() : _sliderColor->FlashDecrease());
    co_await GlideTo(float(value));
    // The gain or loss picture stays through the glide. The new value is stored last, so the next
    // call compares with a value that the bar has reached.
    _sliderColor->SetDefault();
    _currentValue = float(value);
}

void MinigameProgressBarView::SetStartProgress(int value) {
    _currentValue = float(value);
    // Nobody waits for this glide, so _currentValue is set before it and the next change is
    // compared with the right start.
    GlideTo(_currentValue).Forget();
}

Promise<> MinigameProgressBarView::GlideTo(float value) {
    Slider& slider = *_slider;
    // The glide starts from what the slider shows at that moment, not from _currentValue.
    co_await Tween::Value(
        slider, [&slider] { return slider.GetValue(); }, [&slider](float now) { slider.SetValue(now); }, value,
        _tweenDuration);
}

} // namespace Ruridid
