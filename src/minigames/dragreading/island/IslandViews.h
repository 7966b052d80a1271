#pragma once

#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/answers/AnswersAnimator.h"

namespace Ruridid {
class AudioConfig;
class BoolAnimator;
class Picture;
class Sprite;
class TovuAudio;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::Island {

/// An animal's picture and the icon that stands for it.
struct AnimalSpriteCouple {
    std::shared_ptr<Picture> _icon, _image;

    const std::shared_ptr<Picture>& Icon() const { return _icon; }
    const std::shared_ptr<Picture>& Image() const { return _image; }
};
BOOST_DESCRIBE_STRUCT(AnimalSpriteCouple, (), (_icon, _image))

/// The animal of this run, for whoever shows it.
struct AnimalSpriteChangeBusEvent {
    explicit AnimalSpriteChangeBusEvent(const AnimalSpriteCouple& couple)
        : image(couple.Image()), icon(couple.Icon()) {}

    std::shared_ptr<Picture> image, icon;
};

/// Picks the run's animal at its first frame and tells the scene. A scene without animals fails to load.
class AnimalSpriteDB : public Component {
public:
    void SendRandomSprite();

private:
    void Validate() override;
    void OnStart() override { SendRandomSprite(); }

    std::vector<AnimalSpriteCouple> _couples;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(AnimalSpriteDB, (Component), (), (), (_couples, _eventBus))
};

/// Shows the animal's picture on the Sprite beside it.
class AnimalSprite : public Component {
public:
    Sprite& Renderer() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnChange(const AnimalSpriteChangeBusEvent& e);

    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(AnimalSprite, (Component), (), (), (_eventBus))
};

/// Shows the animal's icon on the Sprite beside it.
class AnimalIcon : public Component {
public:
    Sprite& Renderer() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnChange(const AnimalSpriteChangeBusEvent& e);

    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(AnimalIcon, (Component), (), (), (_eventBus))
};

/// The frame behind the icon, which cheers at every right answer and shakes at every wrong one.
class AnimalIconBackground : public Component {
    void OnCreate() override;
    void OnDestroy() override;
    void OnSuccess(const SuccessArgs&);
    void OnMistake(const MistakeArgs&);

    Ref<TriggerAnimator> _rightAnswerAnimator, _wrongAnswerAnimator;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(AnimalIconBackground, (Component), (), (),
                         (_rightAnswerAnimator, _wrongAnswerAnimator, _eventBus))
};

/// The ship out at sea, which rocks and sounds its horn at every mistake.
class Ship : public Component {
    void OnCreate() override;
    void OnDestroy() override;
    void OnMistake(const MistakeArgs&);

    Ref<TriggerAnimator> _animator;
    Ref<AudioConfig> _sound;
    Inject<TovuAudio> _tovuAudio;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(Ship, (Component), (), (), (_animator, _sound, _tovuAudio, _eventBus))
};

/// The animal jumps whenever a picture below this object is accepted.
class ReceiverAnimationHandler : public Component {
    void OnCreate() override;
    void OnApplyReceiver(const DragDropReceiverEventArgs&);

    Ref<TriggerAnimator> _animalAnimator;

    BOOST_DESCRIBE_CLASS(ReceiverAnimationHandler, (Component), (), (), (_animalAnimator))
};

/// A picture that shakes when a receiver refuses it.
class PictureOnCancelReceiver : public Component {
    void OnCreate() override;
    void OnCancelReceiver(const DragDropReceiverEventArgs&);

    Ref<TriggerAnimator> _mistakeAnimator;

    BOOST_DESCRIBE_CLASS(PictureOnCancelReceiver, (Component), (), (), (_mistakeAnimator))
};

/// Pops a round's pictures up in a random order, each with a sound, and away again.
class PicturesAnswersAnimator : public AnswersAnimator {
public:
    Promise<> ShowAsync(AnswerSlots slots) override;
    Promise<> HideAsync(AnswerSlots slots) override;

private:
    float _slotShowDelay = 0.2f, _slotHideDelay = 0.2f, _hideDelayAtStart = 0;
    Ref<AudioConfig> _appearSound, _disappearSound;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(PicturesAnswersAnimator, (Component), (), (),
                         (_slotShowDelay, _slotHideDelay, _hideDelayAtStart, _appearSound, _disappearSound, _tovuAudio))
};

/// Shows and hides one picture through a BoolAnimator.
class PictureSlotAnimator : public AnswersDragDropSlotAnimator {
public:
    void SetVisible(bool value) override;

private:
    Ref<BoolAnimator> _visibleAnimator;

    BOOST_DESCRIBE_CLASS(PictureSlotAnimator, (Component), (), (), (_visibleAnimator))
};

} // namespace Ruridid::Minigames::Island
