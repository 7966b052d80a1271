/*
 * Drives the gallery scene: apples that can be dragged into a basket, and controls wired to what
 * they change. An apple moves between hanging, following the finger and falling by switching its
 * body's type and its joint, and both the basket and the apple itself can send it back to the
 * tree. The buttons, the toggle and the input field report through events bound at creation, while
 * the rainbow's slider is read on each update.
 */
#include "app/gallery/Gallery.h"

#include "app/gallery/ColoringSample.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/App.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Ruridid {
namespace {

/// Hangs on the tree until it is touched; then it follows the finger on a spring, and falls when let go.
class GalleryApple : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    // A static body would not answer to the joint, so the body turns dynamic first. The closing
    // call to OnDrag sets the joint's target to the finger at once; otherwise it would pull
    // towards the target of the last drag until the finger moved.
    void OnPointerDown(const PointerEvent& event) override {
        _body->type = BodyType::Dynamic;
        _joint->SetEnabled(true);
        _sound->Play();
        OnDrag(event);
    }
    void OnDrag(const PointerEvent& event) override { _joint->target = event.WorldPosition(); }
    void OnPointerUp(const PointerEvent&) override { _joint->SetEnabled(false); }

    // Called when the basket catches the apple or when it is lost. Both velocities are cleared so
    // that the next touch, which makes the body dynamic again, does not carry on the old fall. The
    // apple is put home at scale 0 and grows back to 1 after a delay.
    void GrowAgain() {
        _joint->SetEnabled(false);
        _body->type = BodyType::Static;
        _body->velocity = {};
        _body->angularVelocity = 0;
        Object().SetPosition(_home);
        Object().SetLocalAngle(0);
        Object().SetLocalScale(0);
        Tween::Scale(Object(), 1, 0.5f).SetDelay(0.6f).SetEase(Ease::OutBack);
    }

private:
    static constexpr float kLostBeyond = 12;

    void OnCreate() override { _home = Object().Position(); }
    void OnUpdate() override {
        // The distance is measured from the world's origin and not from the apple's home: at (0,
        // -12.5) the length is 12.5, so it grows again. A home placed farther out than this limit
        // would reset the apple on each update.
        if (glm::length(Object().Position()) > kLostBeyond)
            GrowAgain();
    }

    Inject<Body> _body;
    Inject<TargetJoint> _joint;
    Inject<AudioSource> _sound;
    Vec3 _home;

    BOOST_DESCRIBE_CLASS(GalleryApple, (Component), (), (), (_body, _joint, _sound))
};

/// Counts the apples that reach it.
class GalleryBasket : public Component, public ITriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override {
        // Other colliders may enter the trigger too; only an object with a GalleryApple counts.
        GalleryApple* apple = other.Object().Find<GalleryApple>();
        if (!apple)
            return;
        apple->GrowAgain();
        _number->SetText(Format("{0}", ++_count));
        _animator->SetTrigger("Run");
        Log::Info("Gallery: apples {0}", _count);
    }

private:
    Inject<Text> _number;
    Inject<Animator> _animator;
    int _count = 0;

    BOOST_DESCRIBE_CLASS(GalleryBasket, (Component), (), (), (_number, _animator))
};

/// Ties the gallery's controls to what they change, and logs each outcome so that a script outside can follow.
class Gallery : public Component {
    void OnCreate() override {
        for (const Ref<Button>& button : _cheerButtons)
            button->click += Bind(this, &Gallery::Cheer);
        _night->valueChanged += Bind(this, &Gallery::SetNight);
        _word->valueChanged += Bind(this, &Gallery::ShowWord);
    }

    void OnUpdate() override {
        _rainbow->color.a = _rainbowSlider->GetValue();
        // Each letter lags the one before it by 0.7 radians, so the wave repeats about every 9
        // letters (6.28 / 0.7), and it moves them up to 4 either way.
        for (int i = 0; i < _title->CharacterCount(); ++i)
            _title->Effect(i).offset.y = 4 * std::sin(float(Time::Now()) * 3 - float(i) * 0.7f);
        if (Input::Current().WasPressed(Key::Escape))
            App::Current().Quit();
    }

    void Cheer() {
        _owl->SetTrigger("Run");
        Log::Info("Gallery: cheer");
    }

    void SetNight(bool night) {
        _sky->SetBool("Night", night);
        Log::Info("Gallery: {0}", night ? "night" : "day");
    }

    void ShowWord(const std::string& word) {
        _wordCard->SetText(word);
        Log::Info("Gallery: word {0}", word);
    }

    std::vector<Ref<Button>> _cheerButtons;
    Ref<Animator> _owl, _sky;
    Ref<Toggle> _night;
    Ref<Slider> _rainbowSlider;
    Ref<Renderer> _rainbow;
    Ref<InputField> _word;
    Ref<Text> _title, _wordCard;

    BOOST_DESCRIBE_CLASS(Gallery, (Component), (), (),
                         (_cheerButtons, _owl, _sky, _night, _rainbowSlider, _rainbow, _word, _title, _wordCard))
};

} // namespace

// The three gallery classes sit in an unnamed namespace, so other files cannot name them and they
// have to be registered from here.
void RegisterGallery(Registry& registry) {
    registry.Add<ColoringSample>();
    registry.Add<GalleryApple, GalleryBasket, Gallery>();
}

} // namespace Ruridid
