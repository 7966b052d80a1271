#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class AudioConfig;
class BoolAnimator;
class Image;
class Picture;
class Slider;
class Text;
class TovuAudio;

class MinigameStarsView : public Component {
public:
    virtual void SetStars(int stars) = 0;
};

/// Shows the first so many of its stars.
class MinigameStarsFillView : public MinigameStarsView {
public:
    void SetStars(int stars) override;

private:
    std::vector<Ref<BoolAnimator>> _stars;

    BOOST_DESCRIBE_CLASS(MinigameStarsFillView, (Component), (), (), (_stars))
};

class MinigameScoreView : public Component {
public:
    virtual void SetScore(int score) = 0;
};

/// Writes the score as a number.
class MinigameScoreTextView : public MinigameScoreView {
public:
    void SetScore(int score) override;

private:
    Ref<Text> _text;
    std::string _format = "{0}";

    BOOST_DESCRIBE_CLASS(MinigameScoreTextView, (Component), (), (), (_text, _format))
};

/// Flashes the score bar's fill, the image on its object, before the bar moves.
class MinigameSliderFillColor : public Component {
public:
    /// Both leave the flash's picture on.
    Promise<> FlashIncrease() { return Flash(_increaseSprite, _increase); }
    Promise<> FlashDecrease() { return Flash(_decreaseSprite, _decrease); }
    void SetDefault() { Show(_defaultSprite); }
    void SetIncrease() { Show(_increaseSprite); }
    void SetDecrease() { Show(_decreaseSprite); }

private:
    void Validate() override;
    Promise<> Flash(std::shared_ptr<Picture> sprite, Ref<AudioConfig> sound);
    void Show(std::shared_ptr<Picture> sprite);

    std::shared_ptr<Picture> _defaultSprite, _increaseSprite, _decreaseSprite;
    float _flashDuration = 0.1f;
    int _flashCount = 3;
    Ref<AudioConfig> _increase, _decrease;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(MinigameSliderFillColor, (Component), (), (),
                         (_defaultSprite, _increaseSprite, _decreaseSprite, _flashDuration, _flashCount, _increase,
                          _decrease, _tovuAudio))
};

/// The score bar.
class MinigameProgressBarView : public Component {
public:
    void SetProgressMax(int maxProgress);
    /// Flashes, then glides to the value. An unchanged value flashes like a loss.
    Promise<> SetProgressValue(int value);
    /// Glides to the value without a flash.
    void SetStartProgress(int value);

private:
    Promise<> GlideTo(float value);

    Ref<Slider> _slider;
    float _tweenDuration = 0.1f;
    Ref<MinigameSliderFillColor> _sliderColor;
    float _currentValue = 0;

    BOOST_DESCRIBE_CLASS(MinigameProgressBarView, (Component), (), (), (_slider, _tweenDuration, _sliderColor))
};

} // namespace Ruridid
