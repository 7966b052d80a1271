#pragma once

#include "data/queries/ChooseCorrect.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class AudioConfig;
class BoolAnimator;
class Text;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::Mountaineering {

/// Plays a variant's verdict on its object's animator.
class MountaineeringVariantAnimator : public Component {
public:
    void Correct();
    void Incorrect();

private:
    std::string _correctTrigger = "Correct", _incorrectTrigger = "Incorrect";

    BOOST_DESCRIBE_CLASS(MountaineeringVariantAnimator, (Component), (), (), (_correctTrigger, _incorrectTrigger))
};

/// One answer. Whenever it is tapped it shows its verdict and says its unit.
class MountaineeringVariantController : public Component, public IPointerClickHandler {
public:
    /// With no unit it is cleared and hidden.
    void SetContentUnit(IContentUnit* unit, bool correct);
    bool IsCorrect() const { return _isCorrect; }
    Promise<> PlayAudioAsync();
    void OnPointerClick(const PointerEvent& event) override;

    Event<MountaineeringVariantController&> click;

private:
    Inject<MountaineeringVariantAnimator> _animator;
    Ref<Text> _text;
    Ref<AudioConfig> _clickAudio;
    float _delay = 0.2f;
    Inject<TovuAudio> _tovuAudio;
    IContentUnit* _contentUnit = nullptr;
    bool _isCorrect = false;

    BOOST_DESCRIBE_CLASS(MountaineeringVariantController, (Component), (), (),
                         (_animator, _text, _clickAudio, _delay, _tovuAudio))
};

/// The panel of the variants below it.
class MountaineeringTaskController : public Component {
public:
    /// Deals the round's units at random, the right ones first, as far as the variants reach.
    void SetRound(const IChooseCorrectRound& round);
    void SetVisible(bool value);
    /// Gives the verdict of the next variant tapped.
    Promise<bool> WaitChoose() { return _waitChooseCompletionSource.emplace().promise; }
    bool IsWaiting() const { return _waitChooseCompletionSource.has_value(); }
    /// The variant that holds the first right unit.
    const Ref<SceneObject>& CorrectTarget() const { return _correctTarget; }

private:
    void OnCreate() override;
    void VariantOnClick(MountaineeringVariantController& sender);
    std::vector<MountaineeringVariantController*> Variants() const;

    Inject<BoolAnimator> _taskAnimator;
    std::optional<PromiseCompletionSource<bool>> _waitChooseCompletionSource;
    Ref<SceneObject> _correctTarget;

    BOOST_DESCRIBE_CLASS(MountaineeringTaskController, (Component), (), (), (_taskAnimator))
};

} // namespace Ruridid::Minigames::Mountaineering
