#pragma once

#include "core/async/Promise.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Config.h"
#include "engine/scene/Inject.h"
#include "shell/events/EventBus.h"

namespace Ruridid {
class Animator;
class AudioConfig;
class Collider;
class MotionEvents;
class MotionRaycaster;
class Particles;
class Picture;
class Sprite;
class SpriteMask;
class TargetJoint;
class TovuAudio;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::BuildLetter {

class MyAddressablePrefabFactory;

/// A dough of the older game, and the stuffings that go with it.
class LetterFoundation : public Config {
public:
    const Ref<SceneObject>& Dough() const { return _dough; }
    std::vector<Ref<SceneObject>>& Stuffings() { return _stuffings; }

private:
    Ref<SceneObject> _dough;
    std::vector<Ref<SceneObject>> _stuffings;

    BOOST_DESCRIBE_CLASS(LetterFoundation, (Config), (), (), (_dough, _stuffings))
};

/// What a menu slot or the cake shows: a dough or a stuffing.
class Part : public Component {
public:
    /// Plays the fade-out and completes when its state has played.
    virtual Promise<> Fade(float endValue) = 0;

protected:
    Promise<> PlayAndWait(std::string state);

    Ref<Animator> _animator;
    std::string _fadeIn = "FadeIn", _fadeOff = "FadeOff";

    BOOST_DESCRIBE_CLASS(Part, (Component), (), (_animator, _fadeIn, _fadeOff), ())
};

/// A dough, with its shadow once it stands on the cake place.
class LetterBuilder : public Part {
public:
    void Init(bool animateStart, bool shadow);
    Promise<> Fade(float endValue) override;

private:
    Ref<Sprite> _shadow;

    BOOST_DESCRIBE_CLASS(LetterBuilder, (Part), (), (), (_shadow))
};

class CakeStuffing : public Part {
public:
    void Init();
    Promise<> Fade(float endValue) override;

    BOOST_DESCRIBE_CLASS(CakeStuffing, (Part), (), (), ())
};

using IndexEvent = Event<int>;

/// One slot of the menu, which shows a part and answers a press with its index.
class CakePart : public Component, public IPointerDownHandler {
public:
    Promise<> Init(Part& view, int index);
    void Select() { onSelect(_index); }
    void Bounce();
    Promise<> Deactivate();
    int Index() const { return _index; }
    Part* View() const { return _view.Get(); }

    IndexEvent onSelect;

private:
    void OnPointerDown(const PointerEvent&) override { Select(); }

    Ref<TriggerAnimator> _animation;
    Ref<Part> _view;
    int _index = 0;

    BOOST_DESCRIBE_CLASS(CakePart, (Component), (), (), (_animation))
};

/// The menu on which the child taps a dough and then one of its stuffings, which grow on the cake place.
class PartMenu : public Component {
public:
    const std::vector<Ref<CakePart>>& CakeParts() const { return _cakeParts; }
    SceneObject& CakePlace() const { return *_cakePlace; }
    const std::vector<Ref<LetterFoundation>>& Foundations() const { return _foundations; }
    int DoughIndex() const { return _doughIndex; }

    void Init();
    Promise<> SetDoughs();
    void SetStuffings();
    /// Completes at the next choice; fails with the choice's failure.
    Promise<> WaitAnswer();
    void SetDough(int index);
    void SetStuffing(int index);
    bool IsBouncing() const { return _bouncing.running; }

private:
    /// The slots' idle bounce: a pause, then each slot in turn. Stopped, it goes on after the wait that it was in.
    struct Bouncing {
        bool running = false;
        /// -1 is the long pause; i the pause before slot i bounces.
        int step = -1;
        float left = 0;
    };

    void OnUpdate() override;
    void StartBouncing();
    void StopBouncing();
    Promise<> LayOutStuffings();
    Promise<> ChooseDough(int index);
    Promise<> ChooseStuffing(int index);
    Promise<> HideSlots();
    void Answer();
    void Fail(std::exception_ptr failure);

    std::vector<Ref<LetterFoundation>> _foundations;
    std::vector<Ref<CakePart>> _cakeParts;
    Ref<MyAddressablePrefabFactory> _factory;
    Ref<SceneObject> _cakePlace;
    Ref<AudioConfig> _appear, _hide;
    float _bouncePause = 5, _slotPause = 1;
    Inject<TovuAudio> _tovuAudio;
    Inject<EventBus> _eventBus{"minigameEventBus"};

    std::optional<PromiseCompletionSource<>> _completionSource;
    int _doughIndex = -1;
    Ref<LetterBuilder> _builder;
    std::vector<Ref<CakeStuffing>> _stuffings;
    Bouncing _bouncing;

    BOOST_DESCRIBE_CLASS(PartMenu, (Component), (), (),
                         (_foundations, _cakeParts, _factory, _cakePlace, _appear, _hide, _bouncePause, _slotPause,
                          _tovuAudio, _eventBus))
};

class MouseWrapper;
using MouseWrapperEvent = Event<MouseWrapper&>;

/// The pointer's press on its collider, its passing over it while pressed, and its leaving it.
class MouseWrapper : public Component,
                     public IPointerDownHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    MouseWrapperEvent onMouseDownEvent, onMouseStayEvent, onMouseUpEvent;

private:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { onMouseDownEvent(*this); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { onMouseUpEvent(*this); }

    BOOST_DESCRIBE_CLASS(MouseWrapper, (Component), (), (), ())
};

/// A bite out of the finished letter and its cake.
class Bite : public Component {
public:
    MouseWrapper& Wrapper() const { return *_wrapper; }
    SpriteMask& Mask() const { return *_mask; }
    void Init(const Delegate<void(MouseWrapper&)>& handler);
    void Poof(MouseWrapper& wrapper);

private:
    Ref<MouseWrapper> _wrapper;
    Ref<SpriteMask> _mask;
    std::vector<Ref<Particles>> _fx;

    BOOST_DESCRIBE_CLASS(Bite, (Component), (), (), (_wrapper, _mask, _fx))
};

/// The bites of the letter, eaten in any order.
class BiteGroup : public Component {
public:
    const std::vector<Ref<Bite>>& Bites() const { return _bites; }
    Promise<> Eat();
    void EatBite(MouseWrapper& wrapper);

private:
    void OnCreate() override;

    std::vector<Ref<Bite>> _bites;
    int _eaten = 0;
    PromiseCompletionSource<> _completionSource;
    Inject<EventBus> _eventBus{"minigameEventBus"};

    BOOST_DESCRIBE_CLASS(BiteGroup, (Component), (), (), (_eventBus))
};

/// A piece held at its home by a spring, which lets go of it while a finger drags it.
class Draggable : public Component {
public:
    void Init(Vec3 start, std::shared_ptr<Picture> skin);
    void Complete(Vec3 position);

private:
    void OnBeginDrag(const PointerEvent& e);
    void OnEndDrag(const PointerEvent& e);

    Ref<Sprite> _renderer;
    Ref<Collider> _collider;
    Ref<TargetJoint> _joint;
    Ref<MotionEvents> _motionEvents;
    Ref<MotionRaycaster> _raycaster;

    BOOST_DESCRIBE_CLASS(Draggable, (Component), (), (), (_renderer, _collider, _joint, _motionEvents, _raycaster))
};

/// A sprite that fades in with one of its pictures.
struct RandomStuffing {
    void Init(int index, float fadeTime);
    void Fade(float endValue, float fadeTime);
    Promise<> AsyncFade(float endValue, float fadeTime);

    Ref<Sprite> renderer;
    std::vector<std::shared_ptr<Picture>> sprites;
};
BOOST_DESCRIBE_STRUCT(RandomStuffing, (), (renderer, sprites))

} // namespace Ruridid::Minigames::BuildLetter
