#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Inject.h"

namespace Ruridid {
class Animator;
class BoolAnimator;
class Collider;
class Particles;
class StateIndexAnimator;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Story {

class StoryHeroSpeaker;
class StoryHighlight;
class StoryPhrase;
class StorySoundTrigger;

/// Anything a story can wait on to be tapped. WaitActivate arms it for one activation, and it raises `activated` when
/// that happens, before the wait completes.
class IStoryObject {
public:
    virtual ~IStoryObject() = default;

    virtual Promise<> WaitActivate() = 0;
    Event<> activated;
};

/// Plays the shared bounce of a tapped story object.
class StoryClickAnimator : public Component {
public:
    /// Until the bounce has been entered and left.
    Promise<> PlayAsync();
    void Play();

private:
    void Validate() override;

    std::string _clickTrigger = "Click";
    std::string _bounceState = "Bouncing";

    BOOST_DESCRIBE_CLASS(StoryClickAnimator, (Component), (Play), (), (_clickTrigger, _bounceState))
};

/// A thing in the picture that the child may tap: armed, it glows, takes one tap, sounds and bounces, and goes dark.
/// A wait that is cut off leaves it tappable but dark.
class StoryClickableHighlightingObject : public Component, public IStoryObject {
public:
    Promise<> WaitActivate() final;

    void ShowMagicHighlight();
    void HideMagicHighlight();
    /// The next wait glows again.
    void ResetHighlight() { _highlightEnabled = true; }
    /// The next wait does not glow, though the object is still tapped.
    void DisableHighlight() { _highlightEnabled = false; }
    bool IsWaiting() const { return _waits > 0; }

private:
    Promise<> WaitTap();
    void EndWait() { --_waits; }
    Collider& Collision() const;

    Ref<StorySoundTrigger> _tapSound;
    Ref<StoryClickAnimator> _view;
    Ref<StoryHighlight> _highlight;
    bool _resetHighlightAfterUse = false;
    bool _highlightEnabled = true;
    int _waits = 0;

    BOOST_DESCRIBE_CLASS(StoryClickableHighlightingObject, (Component),
                         (ShowMagicHighlight, HideMagicHighlight, ResetHighlight, DisableHighlight), (),
                         (_tapSound, _view, _highlight, _resetHighlightAfterUse))
};

/// A tappable object with a second look, to which an animation takes it.
class Story2StatesClickableObject : public StoryClickableHighlightingObject {
public:
    Promise<> ChangeStateAsync();
    void ChangeStateWithoutSound();

private:
    Ref<TriggerAnimator> _animator;
    Ref<StorySoundTrigger> _sound;

    BOOST_DESCRIBE_CLASS(Story2StatesClickableObject, (StoryClickableHighlightingObject), (), (), (_animator, _sound))
};

/// A tappable character who speaks where it stands.
class StoryClickableStaticCharacter : public StoryClickableHighlightingObject {
public:
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase);
    SceneObject& SpeakerObject() const;

private:
    Ref<StoryHeroSpeaker> _speaker;

    BOOST_DESCRIBE_CLASS(StoryClickableStaticCharacter, (StoryClickableHighlightingObject), (), (), (_speaker))
};

/// A plain tappable object of a story game: no glow, no sound, and its collider is left as it is.
class StoryClickableObject : public Component, public IStoryObject {
public:
    Promise<> WaitActivate() override;

    BOOST_DESCRIBE_CLASS(StoryClickableObject, (Component), (), (), ())
};

/// The base of a tale's own story objects.
class StoryObject : public Component, public IStoryObject {
protected:
    void Activate() { activated(); }

    BOOST_DESCRIBE_CLASS(StoryObject, (Component), (), (), ())
};

/// Gives a tale's objects the animator beside it.
class StoryObjectAnimator : public Component {
public:
    Animator& GetAnimator() const;

    BOOST_DESCRIBE_CLASS(StoryObjectAnimator, (Component), (), (), ())
};

/// A tappable prop that reacts once, with a sound and an animation.
class StoryStaticObject : public StoryClickableHighlightingObject {
public:
    Promise<> RunAnimation();

private:
    Ref<StorySoundTrigger> _sound;
    Ref<TriggerAnimator> _animator;

    BOOST_DESCRIBE_CLASS(StoryStaticObject, (StoryClickableHighlightingObject), (), (), (_sound, _animator))
};

/// The darkening behind close views.
class StoryBlackoutFx : public Component {
public:
    Promise<> SetVisible(bool value);
    void SetVisibleImmediately(bool value);

private:
    Ref<BoolAnimator> _animator;

    BOOST_DESCRIBE_CLASS(StoryBlackoutFx, (Component), (), (), (_animator))
};

/// The wizard's eye that looks on from above, with its sound.
class WizardEyeFx : public Component {
public:
    void SetVisible(bool value);
    Promise<> SetVisibleAsync(bool value);
    void SetVisibleImmediately(bool value);

private:
    Ref<BoolAnimator> _visibleAnimator;
    Ref<StorySoundTrigger> _sound;

    BOOST_DESCRIBE_CLASS(WizardEyeFx, (Component), (SetVisible), (), (_visibleAnimator, _sound))
};

/// Sparkles whose area can be set from code.
class StorySparklesFx : public Component {
public:
    void Resize(Vec2 size);
    void Show();
    void Hide();

private:
    Particles& Sparkles() const;

    BOOST_DESCRIBE_CLASS(StorySparklesFx, (Component), (Show, Hide), (), ())
};

/// Keeps its particles' area the size of its interface rectangle.
class ParticlesSizeByRect : public Component {
private:
    void OnLateUpdate() override;

    BOOST_DESCRIBE_CLASS(ParticlesSizeByRect, (Component), (), (), ())
};

enum class StoryTrollEmotion { Evil, Fright, Sad, Angry, AngryShout };
BOOST_DESCRIBE_ENUM(StoryTrollEmotion, Evil, Fright, Sad, Angry, AngryShout)

/// The troll who turns up at the end of the tales.
class StoryTrollSnowQueen : public StoryClickableHighlightingObject {
public:
    Promise<> SpeakWithEmotion(Ref<StoryPhrase> phrase, StoryTrollEmotion emotion);
    Promise<> ShowDisappear();
    void Hide();
    void SetEmotion(StoryTrollEmotion emotion);

private:
    Ref<StoryHeroSpeaker> _speaker;
    Ref<StateIndexAnimator> _emotionAnimator;
    Ref<TriggerAnimator> _disappearAnimator, _hideAnimator;

    BOOST_DESCRIBE_CLASS(StoryTrollSnowQueen, (StoryClickableHighlightingObject), (), (),
                         (_speaker, _emotionAnimator, _disappearAnimator, _hideAnimator))
};

} // namespace Ruridid::Story
