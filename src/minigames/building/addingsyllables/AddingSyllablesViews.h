#pragma once

#include "core/async/Promise.h"
#include "core/util/VoidType.h"
#include "minigames/framework/MinigameEvents.h"
#include "shell/assets/Factories.h"

namespace Ruridid {
class Animator;
class AudioClip;
class AudioConfig;
class BoolAnimator;
class Button;
class Syllable;
class Text;
class TovuAudio;
class TriggerAnimator;
class TriggerEnter2DProxy;
class VirtualFingerController;
} // namespace Ruridid

namespace Ruridid::Minigames::AddingSyllables {

/// The vehicles begin to come in.
struct AddingSyllablesVehicleAppearArgs {};
/// The vehicles have come in.
struct AddingSyllablesShowVehiclesArgs {};
/// A finger has taken a vehicle.
struct AddingSyllablesStartDragArgs {};

/// A house that grows a storey for every joined syllable, jumps as it grows and dances when it is done.
class HouseController : public Component {
public:
    int partsCount() const { return int(_parts.size()); }
    /// Shows the storeys up to `level`.
    void SetLevel(int level);
    Promise<> WaitJumpExit();
    void Dance();
    void Idle();

private:
    void Validate() override;

    std::string _jumpTrigger = "Jump";
    std::string _jumpState = "Jump";
    std::string _danceTrigger = "Dance";
    std::string _idleTrigger = "None";
    Ref<Animator> _animator;
    std::vector<Ref<BoolAnimator>> _parts;

    BOOST_DESCRIBE_CLASS(HouseController, (Component), (), (),
                         (_jumpTrigger, _jumpState, _danceTrigger, _idleTrigger, _animator, _parts))
};

/// Two vehicles, each with a part of the syllable, that the child pushes together.
class VehiclesController : public Component {
public:
    void SetSyllable(const Syllable& syllable);
    /// Brings both vehicles to their starting places.
    Promise<> SetIntroAsync();
    /// Until the vehicles meet.
    Promise<> WaitTriggerAsync();
    /// Shows the whole syllable.
    Promise<> SetResultAsync();
    void RunHint();
    SceneObject& startHint() const { return *_startHint; }
    SceneObject& finishHint() const { return *_finishHint; }

private:
    void Validate() override;
    void StopBodies();

    Ref<TriggerEnter2DProxy> _triggerEnter;
    Ref<Text> _leftPart, _rightPart, _fullSyllable;
    Ref<Animator> _animator;
    std::string _resultTrigger = "Result";
    std::string _resultState = "Result";
    std::string _introTrigger = "Intro";
    std::string _introState = "Intro";
    Ref<SceneObject> _startHint, _finishHint;
    Inject<VirtualFingerController> _virtualFinger;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(VehiclesController, (Component), (), (),
                         (_triggerEnter, _leftPart, _rightPart, _fullSyllable, _animator, _resultTrigger, _resultState,
                          _introTrigger, _introState, _startHint, _finishHint, _virtualFinger, _eventBus))
};

class HouseControllerFactory : public StaticPrefabByNameFactory<VoidType, HouseController> {
    BOOST_DESCRIBE_CLASS(HouseControllerFactory, (StaticPrefabByNameFactory), (), (), ())
};

class VehiclesControllerFactory : public StaticPrefabByNameFactory<VoidType, VehiclesController> {
    BOOST_DESCRIBE_CLASS(VehiclesControllerFactory, (StaticPrefabByNameFactory), (), (), ())
};

/// A built syllable, which says itself when tapped.
class SyllablesHistoryButtonController : public Component {
public:
    void SetSyllable(const Syllable& syllable);
    void SetVisible(bool value);

private:
    void OnCreate() override;
    void OnClick();
    Promise<> SayAudioAsync();

    Ref<Button> _button;
    Ref<BoolAnimator> _animator;
    Ref<Text> _text;
    std::shared_ptr<AudioClip> _audio;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(SyllablesHistoryButtonController, (Component), (), (), (_button, _animator, _text, _tovuAudio))
};

/// The row of syllables built so far, one button for each storey.
class SyllablesHistoryController : public Component {
public:
    void SetSyllable(int index, const Syllable& syllable);
    void SetVisible(int index, bool value);
    int Count() const { return int(_buttons.size()); }

private:
    std::vector<Ref<SyllablesHistoryButtonController>> _buttons;

    BOOST_DESCRIBE_CLASS(SyllablesHistoryController, (Component), (), (), (_buttons))
};

/// The sounds of the vehicles.
class AddingSyllablesAudio : public Component {
    void OnCreate() override;
    void OnDestroy() override;
    void OnShowVehicles(const AddingSyllablesShowVehiclesArgs&);
    void OnStartDrag(const AddingSyllablesStartDragArgs&);

    Ref<AudioConfig> _showVehicles, _startDrag;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(AddingSyllablesAudio, (Component), (), (), (_showVehicles, _startDrag, _eventBus, _tovuAudio))
};

/// Gusts of wind as the vehicles come.
class WindblowEffects : public Component {
    void OnCreate() override;
    void OnDestroy() override;
    void OnVehicleAppear(const AddingSyllablesVehicleAppearArgs&);

    std::vector<Ref<TriggerAnimator>> _effects;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(WindblowEffects, (Component), (), (), (_effects, _eventBus))
};

} // namespace Ruridid::Minigames::AddingSyllables
