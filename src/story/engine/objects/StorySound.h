#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class AudioConfig;
class BoolAnimator;
class Button;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Story {

/// One sound of a story scene. Left enabled in a scene, it plays once when its object becomes active and then switches
/// itself off; disabling it stops the sound. Code that plays it on demand keeps it disabled.
class StorySoundTrigger : public Component {
public:
    void Play();
    /// Completes when the sound has ended or been stopped; at once without a sound.
    Promise<> PlayAsync();
    void Stop();
    Promise<> PlayAndDisable();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Inject<TovuAudio> _audio;
    Ref<AudioConfig> _sound;

    BOOST_DESCRIBE_CLASS(StorySoundTrigger, (Component), (Play, Stop), (), (_audio, _sound))
};

/// The scene's one button that cuts a spoken phrase short. A speaker lends it its skip action while it speaks.
class StorySkipButton : public Component {
public:
    void Activate(const Action& cancel);
    /// Hides the button even when `cancel` was never added.
    void Deactivate(const Action& cancel);

private:
    Ref<BoolAnimator> _visibleAnimator;
    Ref<Button> _skipButton;

    BOOST_DESCRIBE_CLASS(StorySkipButton, (Component), (), (), (_visibleAnimator, _skipButton))
};

/// The speech bubble beside a speaking hero.
class StoryVoiceBubble : public Component {
public:
    void SetVisible(bool value);

private:
    Ref<BoolAnimator> _animator;

    BOOST_DESCRIBE_CLASS(StoryVoiceBubble, (Component), (SetVisible), (), (_animator))
};

} // namespace Ruridid::Story
