#pragma once

#include "data/user/UserProfile.h"
#include "engine/scene/Container.h"

namespace Ruridid {

class Button;
class HeroInGameView;
class HeroSkins;
class ScenesSwitcher;
class WardrobeConfig;

/// The map's way into the wardrobe.
class UIWardrobeButton : public Component {
public:
    Event<> buttonClicked;

private:
    void OnCreate() override;
    void OnClick();

    Ref<Button> _button;
    Ref<WardrobeConfig> _config;
    Inject<ScenesSwitcher> _scenesSwitcher;
    Inject<HeroSkins> _skins;

    BOOST_DESCRIBE_CLASS(UIWardrobeButton, (Component), (), (), (_button, _config, _scenesSwitcher, _skins))
};

/// Keeps the hero, and with it the way into the wardrobe, off the map until the profile says whether it is a boy or a
/// girl, and redraws it when that changes.
class GameMapHero : public Component {
    void OnCreate() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void Refresh();

    /// Inactive in the scene.
    Ref<SceneObject> _content;
    Ref<HeroInGameView> _view;
    Inject<UserProfileConfig> _userProfile;
    UserGender _gender = UserGender::None;

    BOOST_DESCRIBE_CLASS(GameMapHero, (Component), (), (), (_content, _view, _userProfile))
};

} // namespace Ruridid
