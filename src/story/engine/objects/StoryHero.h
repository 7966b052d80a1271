#pragma once

#include "core/async/Promise.h"
#include "engine/render/DrawScope.h"
#include "engine/scene/Config.h"
#include "engine/scene/Container.h"

namespace Ruridid {
class AudioConfig;
class BoolAnimator;
class Picture;
class StateIndexAnimator;
class Text;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Story {

class StorySkipButton;
class StorySoundTrigger;
class StoryVoiceBubble;

/// One voice line of a story. In a scene it is written as the line's address: `_phrase: voice/thumbelina-1/frog-hello`.
class StoryPhrase : public Config {
public:
    const Ref<AudioConfig>& Voice() const { return _voice; }

private:
    Ref<AudioConfig> _voice;

    BOOST_DESCRIBE_CLASS(StoryPhrase, (Config), (), (), (_voice))
};

/// The speaking part of a character: bubble, mouth and the scene's skip button while a line plays. A line that is cut
/// off by its flow's end puts them all back as a finished one does, and its voice stops.
class StoryHeroSpeaker : public Component {
public:
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }
    void SetMouthAnimator(BoolAnimator& animator);
    bool IsSpeaking() const { return bool(_currentPhrase); }

private:
    void SkipOnClick();
    void EndPhrase();
    void OnDestroy() override { EndPhrase(); }

    Ref<StoryVoiceBubble> _voiceBubble;
    bool _hasMouthAnimation = false;
    Ref<BoolAnimator> _mouthAnimator;
    Inject<StorySkipButton> _skipButton;
    Inject<TovuAudio> _audio;
    Ref<StoryPhrase> _currentPhrase;

    BOOST_DESCRIBE_CLASS(StoryHeroSpeaker, (Component), (), (),
                         (_voiceBubble, _hasMouthAnimation, _mouthAnimator, _skipButton, _audio))
};

/// A character of the story scene who pops in and out, speaks, and can be raised above the picture for a while.
class StoryHero : public Component {
public:
    Promise<> ShowAsync();
    Promise<> HideAsync();
    /// Shows the hero first and hides it after, if it does that by itself.
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }
    /// Remembers the order and layer that it replaces.
    void SetSortingGroup(int order, SortingLayer layer);
    void SetDefaultSortingGroup();
    /// What the scene gave: neither raised nor remembered.
    void ResetSorting();

    bool AutoShow() const { return _autoShow; }
    bool Visible() const { return _visible; }
    StoryHeroSpeaker& Speaker() const { return *_heroSpeaker; }
    /// False for a hero that has no voice.
    bool IsSpeaking() const { return _heroSpeaker && _heroSpeaker->IsSpeaking(); }

private:
    void OnCreate() override;

    Inject<TovuAudio> _audio;
    Ref<StoryHeroSpeaker> _heroSpeaker;
    Ref<StorySoundTrigger> _showSound;
    bool _showSoundEnabled = false;
    Ref<BoolAnimator> _visibleAnimator;
    float _showTimeout = 0.25f;
    float _hideTimeout = 0.25f;
    bool _autoShow = false;
    Ref<SortingGroup> _sorting;
    int _sortingOrder = 0;
    SortingLayer _sortingLayer = SortingLayer::World;
    int _sceneOrder = 0;
    SortingLayer _sceneLayer = SortingLayer::World;
    bool _visible = false;

    BOOST_DESCRIBE_CLASS(StoryHero, (Component), (), (),
                         (_audio, _heroSpeaker, _showSound, _showSoundEnabled, _visibleAnimator, _showTimeout,
                          _hideTimeout, _autoShow, _sorting))
};

enum class StoryHeroEmotion { Neutral, Happy, Sad };
BOOST_DESCRIBE_ENUM(StoryHeroEmotion, Neutral, Happy, Sad)

/// The hero's face: neutral, happy or sad.
class StoryHeroEmotions : public Component {
public:
    void SetEmotion(StoryHeroEmotion emotion);
    Promise<> SetEmotionForSeconds(StoryHeroEmotion emotion, float seconds);

private:
    Ref<StateIndexAnimator> _animator;

    BOOST_DESCRIBE_CLASS(StoryHeroEmotions, (Component), (), (), (_animator))
};

enum class StoryPhrasePopupLocation {
    None,
    TopLeft,
    TopMiddle,
    TopRight,
    MiddleLeft,
    MiddleRight,
    BottomLeft,
    BottomMiddle,
    BottomRight
};
BOOST_DESCRIBE_ENUM(StoryPhrasePopupLocation, None, TopLeft, TopMiddle, TopRight, MiddleLeft, MiddleRight, BottomLeft,
                    BottomMiddle, BottomRight)

/// A line of text beside a hero that types itself out.
class StoryHeroPopup : public Component {
public:
    void Show(StoryPhrasePopupLocation popupLocation);
    void Hide();
    /// One letter a frame.
    Promise<> ChangeTextAsync(std::string text);

private:
    void OnCreate() override;

    Ref<BoolAnimator> _visibleAnimator;
    Ref<Text> _text;

    BOOST_DESCRIBE_CLASS(StoryHeroPopup, (Component), (), (), (_visibleAnimator, _text))
};

/// A hero's name, for whoever asks.
class StoryHeroInfo : public Config {
public:
    virtual std::string HeroName() const = 0;
};

class StoryHeroConfig : public StoryHeroInfo {
public:
    std::string HeroName() const override { return _name; }

private:
    std::string _name;

    BOOST_DESCRIBE_CLASS(StoryHeroConfig, (StoryHeroInfo), (), (), (_name))
};

/// The pictures of a hero of one gender.
class StoryHeroGenderConfig : public Config {
public:
    const std::shared_ptr<Picture>& BodySprite() const { return _bodySprite; }
    const std::shared_ptr<Picture>& OpenMouthSprite1() const { return _openMouthSprite1; }
    const std::shared_ptr<Picture>& OpenMouthSprite2() const { return _openMouthSprite2; }
    const std::shared_ptr<Picture>& OpenMouthSprite3() const { return _openMouthSprite3; }

private:
    std::shared_ptr<Picture> _bodySprite, _openMouthSprite1, _openMouthSprite2, _openMouthSprite3;

    BOOST_DESCRIBE_CLASS(StoryHeroGenderConfig, (Config), (), (),
                         (_bodySprite, _openMouthSprite1, _openMouthSprite2, _openMouthSprite3))
};

/// The ids under which branches find the scene's heroes.
namespace StoryHeroBindings {
inline constexpr std::string_view hero = "hero", speaker = "speaker", heroEmotions = "heroEmotions";
}

/// Binds the scene's main hero, its narrator and the hero's face.
class StoryHeroInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<StoryHero> _hero, _speaker;
    Ref<StoryHeroEmotions> _heroEmotions;

    BOOST_DESCRIBE_CLASS(StoryHeroInstaller, (Installer), (), (), (_hero, _speaker, _heroEmotions))
};

} // namespace Ruridid::Story
