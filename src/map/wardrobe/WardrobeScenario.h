#pragma once

#include "data/user/UserProfile.h"
#include "engine/scene/Container.h"
#include "shell/RunArgs.h"
#include "shell/RunGameMapArgs.h"
#include "shell/scenes/Scenario.h"
#include "shell/scenes/ScenarioTestRunner.h"

namespace Ruridid {

class Button;
class EventBus;
class HeroInGameView;
class HeroSkins;
class ScenesSwitcher;
class Sprite;
class TovuAudioSource;
class TriggerAnimator;
class WardrobeFirstRunScenario;
class WardrobeMenu;

/// The child asks to leave the wardrobe.
struct WardrobeExitBusEvent {};

class LeaveWardrobeButton : public Component {
    void OnCreate() override;

    Ref<Button> _button;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(LeaveWardrobeButton, (Component), (), (), (_button, _eventBus))
};

/// The hero who tries the costumes on.
class WardrobeCharacter : public Component {
public:
    void Initialize();
    /// Dresses the hero in the current costume; unless `silent`, with an animation.
    void RefreshSkin(bool silent);

private:
    Ref<HeroInGameView> _view;
    Ref<TriggerAnimator> _changeDressAnimator;
    Inject<HeroSkins> _skins;
    Inject<UserProfileConfig> _userProfile;
    UserGender _gender = UserGender::None;

    BOOST_DESCRIBE_CLASS(WardrobeCharacter, (Component), (), (), (_view, _changeDressAnimator, _skins, _userProfile))
};

/// The rug under the hero: one for a boy, another for a girl.
class WardrobeCharacterRug : public Component {
    void OnCreate() override;

    Ref<Sprite> _renderer;
    std::shared_ptr<Picture> _maleSprite, _femaleSprite;
    Inject<UserProfileConfig> _userProfile;

    BOOST_DESCRIBE_CLASS(WardrobeCharacterRug, (Component), (), (),
                         (_renderer, _maleSprite, _femaleSprite, _userProfile))
};

/// A visit to the wardrobe. Every change of costume is stored at once; the run itself only waits for the child to
/// leave, which works even when the tutorial could not start.
class WardrobeScenario : public Scenario<WardrobeRunArgs> {
public:
    Promise<> RunScenario() override;

private:
    void OnCreate() override;
    void OnInit() override;
    void OnSkinApplied(const std::string& id);
    void OnSkinChosen(const std::string& id);
    void OnExitButtonPressed(const WardrobeExitBusEvent& event);

    Ref<TovuAudioSource> _introPhrase;
    Ref<WardrobeMenu> _menu;
    Ref<WardrobeFirstRunScenario> _firstRunScenario;
    Ref<WardrobeCharacter> _character;
    Inject<HeroSkins> _skins;
    Inject<EventBus> _eventBus;
    PromiseCompletionSource<> _exitSource;

    BOOST_DESCRIBE_CLASS(WardrobeScenario, (Component), (), (),
                         (_introPhrase, _menu, _firstRunScenario, _character, _skins, _eventBus))
};

/// Runs the wardrobe, and goes back to the map afterwards.
class WardrobeScenarioRunner : public ScenarioRunner<WardrobeRunArgs, WardrobeScenario> {
    void OnResult() override { Exit(); }
    void Exit();
    RunGameMapArgs GetMapArgs() const { return {_navigationPath, ""}; }

    std::string _navigationPath = "Games/Trainer/Selected";
    Inject<ScenesSwitcher> _scenesLoader;

    BOOST_DESCRIBE_CLASS(WardrobeScenarioRunner, (ScenarioRunner), (), (), (_navigationPath, _scenesLoader))
};

using WardrobeRunConfig = TestRunnerConfig<WardrobeRunArgs>;
using WardrobeScenarioTestRunner = SceneScenarioTestRunner<WardrobeRunArgs, WardrobeScenario>;

} // namespace Ruridid
