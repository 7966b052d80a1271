#pragma once

#include "core/async/Promise.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {
class AudioConfig;
class BoolAnimator;
class ContentUnitTextView;
class IContentUnit;
class Sprite;
class Text;
class TovuAudio;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::Metro {

class MetroMapStation;

/// Fits the banner's background to its text, every frame.
class TextBanner : public Component {
    void OnLateUpdate() override;

    Ref<Text> _text;
    Ref<Sprite> _renderer;
    /// Added to the text's width, in units.
    float _horizontalPadding = 1;

    BOOST_DESCRIBE_CLASS(TextBanner, (Component), (), (), (_text, _renderer, _horizontalPadding))
};

/// Lifts the banner off the train and puts it back.
class TextBannerAnimator : public Component {
public:
    Promise<> PickAsync(bool value);
    void ReturnToTrain();

private:
    Ref<BoolAnimator> _pickAnimator;
    Ref<TriggerAnimator> _returnAnimator;

    BOOST_DESCRIBE_CLASS(TextBannerAnimator, (Component), (), (), (_pickAnimator, _returnAnimator))
};

/// The train that brings each round's sentence on its banner.
class Train : public Component {
public:
    void SetupUnit(IContentUnit* unit);
    /// Pulls in.
    Promise<> Show();
    /// Pulls out, and puts the banner back on.
    Promise<> Hide();
    Promise<> PickTextBanner(bool value);

private:
    Ref<BoolAnimator> _visibleAnimator;
    Ref<TextBannerAnimator> _textBannerAnimator;
    Ref<ContentUnitTextView> _textView;
    Ref<AudioConfig> _sound;
    Inject<TovuAudio> _audio;

    BOOST_DESCRIBE_CLASS(Train, (Component), (), (), (_visibleAnimator, _textBannerAnimator, _textView, _sound, _audio))
};

/// A signal lamp that blinks at every mistake of the game, and at the end of every round.
class Lamp : public Component {
public:
    void ShowSuccess();
    void MistakeBusEventListener(const MistakeArgs& e);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<TriggerAnimator> _successAnimator, _mistakeAnimator;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(Lamp, (Component), (), (), (_successAnimator, _mistakeAnimator, _eventBus))
};

/// Stages a round around the train: its arrival, the right station flying up to it in the dark with the banner
/// lifted, and its departure.
class MetroSceneAnimator : public Component {
public:
    Promise<> RunStartRound(IContentUnit* correctUnit);
    Promise<> RunCorrectAnswerAnimation(Ref<MetroMapStation> answer);
    Promise<> RunEndRound();

private:
    Promise<> FlyStation();
    Promise<> ShowBlackout();
    Promise<> HideBlackout();
    Promise<> PutBannerBack();
    Promise<> HideStation();

    Ref<Train> _train;
    Ref<BoolAnimator> _blackout;
    Ref<SceneObject> _answerTarget;
    float _answerShowDuration = 1;
    Ref<BoolAnimator> _correctEffect;
    Ref<AudioConfig> _pickSound;
    Ref<Lamp> _lamp;
    float _lampTrainDelay = 1;
    Inject<TovuAudio> _audio;
    Ref<MetroMapStation> _answer;

    BOOST_DESCRIBE_CLASS(MetroSceneAnimator, (Component), (), (),
                         (_train, _blackout, _answerTarget, _answerShowDuration, _correctEffect, _pickSound, _lamp,
                          _lampTrainDelay, _audio))
};

} // namespace Ruridid::Minigames::Metro
