#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Container.h"
#include "shell/RunArgs.h"
#include "shell/audio/AudioConfig.h"

namespace Ruridid {

class EventBus;
class HeroSkins;
class ParticlesTrigger;
class TovuAudio;
class UIGameFlowHintDialog;
class UserProgressConfig;
class VirtualFingerController;
class WardrobeConfig;
class WardrobeMenu;
class WardrobeMenuArrow;
class WardrobeSlot;

/// The wardrobe's tutorial: take the new costume, put it on, turn the row. The step reached is stored after each one,
/// so a child who leaves in the middle goes on from there. Its flow ends with the scene.
class WardrobeFirstRunScenario : public Component {
public:
    /// Call before the menu is built: the first step needs the tutorial's costume to be new.
    void Initialize(WardrobeTutorialStep step);
    /// Starts the steps and returns. Throws when the row lacks the tutorial's costume.
    void Run(WardrobeTutorialStep step);

private:
    Promise<> RunStepsFrom(WardrobeTutorialStep step);
    Promise<> WaitForSlotClick(Ref<WardrobeSlot> slot);
    Promise<> ShowCharacterEffect();
    Promise<> WaitForScroll();
    Promise<> ShowGameFlowDialog();

    /// Cuts short the phrase before; an empty one does only that.
    void Say(Ref<AudioConfig> phrase);
    Promise<> SayAsync(Ref<AudioConfig> phrase);

    void OnTargetSlotVisibilityChanged(bool visible);
    void OnTargetSlotClicked(WardrobeSlot& slot);
    void OnViewScrolled();

    Ref<WardrobeConfig> _config;
    Ref<WardrobeMenu> _menu;
    Ref<WardrobeMenuArrow> _rightArrow;
    float _afterFirstClickDelay = 2;
    float _characterEffectDuration = 2;
    float _arrowFingerRotation = 180;
    Ref<ParticlesTrigger> _characterEffect;
    Inject<EventBus> _eventBus;
    Ref<UIGameFlowHintDialog> _flowHintDialog;
    Inject<HeroSkins> _skins;
    Inject<UserProgressConfig> _userProgress;
    Ref<AudioConfig> _unlockPhrase, _choosePhrase, _arrowPhrase;
    /// Seconds for which the first phrase leaves the wardrobe's greeting to be heard.
    float _promptDelay = 0;
    Inject<TovuAudio> _tovuAudio;

    Ref<SceneObject> _target;
    Ref<WardrobeSlot> _targetSlot;
    std::optional<PromiseCompletionSource<>> _targetSlotClicked, _viewScrolled;

    BOOST_DESCRIBE_CLASS(WardrobeFirstRunScenario, (Component), (), (),
                         (_config, _menu, _rightArrow, _afterFirstClickDelay, _characterEffectDuration,
                          _arrowFingerRotation, _characterEffect, _eventBus, _flowHintDialog, _skins, _userProgress,
                          _unlockPhrase, _choosePhrase, _arrowPhrase, _promptDelay, _tovuAudio))
};

/// Passes the tutorial's tap hints on to the finger.
class WardrobeHintController : public Component {
    void OnCreate() override;

    Inject<VirtualFingerController> _virtualFinger;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(WardrobeHintController, (Component), (), (), (_virtualFinger, _eventBus))
};

} // namespace Ruridid
