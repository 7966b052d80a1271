#pragma once

#include "engine/scene/Container.h"
#include "minigames/building/alien/AlienEvents.h"
#include "minigames/building/alien/ContentUnitSlots.h"

namespace Ruridid {
class AudioClip;
class AudioConfig;
class Particles;
class TovuAudio;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::Alien {

/// Shows or hides slots one after another, in a random order.
class ContentUnitsSlotsDelayLayoutAnimator : public ContentUnitsSlotsLayoutAnimator {
public:
    void SetVisible(Slots slots, bool value) override;
    Promise<> SetVisibleAsync(Slots slots, bool value) override;
    float Delay() const { return _delay; }

protected:
    /// Runs on the animator's own object, so that a new start cuts off the last one.
    void Start(Slots slots, bool value);

    float _delay = 0.1f;
    Ref<AudioConfig> _showAudio;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(ContentUnitsSlotsDelayLayoutAnimator, (ContentUnitsSlotsLayoutAnimator), (), (),
                         (_delay, _showAudio, _tovuAudio))
};

/// Sends the placed letters off in their order, and says when it begins and ends.
class ContentUnitsSlotsCompleteLayoutAnimator : public ContentUnitsSlotsDelayLayoutAnimator {
public:
    void SetVisible(Slots slots, bool value) override;
    Promise<> SetVisibleAsync(Slots slots, bool value) override;

    Event<> AnimationStart, AnimationFinish;

private:
    float _startDelay = 0.3f;
    float _finishDelay = 0.6f;

    BOOST_DESCRIBE_CLASS(ContentUnitsSlotsCompleteLayoutAnimator, (ContentUnitsSlotsDelayLayoutAnimator), (), (),
                         (_startDelay, _finishDelay))
};

/// Where the eaten letters fly.
class AlienEatTarget : public Component {
public:
    SceneObject& Target() const { return Object(); }

    BOOST_DESCRIBE_CLASS(AlienEatTarget, (Component), (), (), ())
};

class AlienInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindInstance(*_eatTarget); }

    Ref<AlienEatTarget> _eatTarget;

    BOOST_DESCRIBE_CLASS(AlienInstaller, (Installer), (), (), (_eatTarget))
};

/// Puts a slot's letter back, or flies a placed letter into the alien's mouth.
class ContentUnitDragSlotEatAnimator : public ContentUnitDragSlotAnimator {
public:
    void SetVisible(ContentUnitDragDropSlot& slot, bool value) override;

private:
    Promise<> EatAsync(Ref<ContentUnitDragDropSlot> slot);

    Ref<BoolAnimator> _visibleAnimator;
    float _hideScale = 0.65f;
    float _moveDuration = 0.5f;
    Inject<AlienEatTarget> _target;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(ContentUnitDragSlotEatAnimator, (ContentUnitDragSlotAnimator), (), (),
                         (_visibleAnimator, _hideScale, _moveDuration, _target, _eventBus))
};

/// The alien's mouth, its chewing and the crunch of a letter.
class AlienAnimator : public Component {
public:
    void SetMouthOpen(bool value);
    void Eat();
    void EatFx();

private:
    Ref<BoolAnimator> _mouthAnimator;
    Ref<TriggerAnimator> _eatAnimator;
    Ref<Particles> _eatFx;
    std::shared_ptr<AudioClip> _eatAudio;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(AlienAnimator, (Component), (), (),
                         (_mouthAnimator, _eatAnimator, _eatFx, _eatAudio, _tovuAudio))
};

/// Opens the alien's mouth while the letters fly, and has it chew when they are in.
class AlienController : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnOpen() { _alienAnimator->SetMouthOpen(true); }
    void OnFinish();
    void OnHide(const BusEvents::HideCorrectContentUnitBusEvent&) { _alienAnimator->EatFx(); }

    Ref<AlienAnimator> _alienAnimator;
    Ref<ContentUnitsSlotsCompleteLayoutAnimator> _completeLayoutAnimator;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(AlienController, (Component), (), (), (_alienAnimator, _completeLayoutAnimator, _eventBus))
};

} // namespace Ruridid::Minigames::Alien
