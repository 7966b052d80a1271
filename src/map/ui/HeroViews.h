#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

class BoolAnimator;
class EventBus;
class HeroSkins;
class Image;
class UserProfileConfig;
class UserProgressConfig;

/// Shows the girl or the boy, as the profile says; neither before it is filled in.
class UIHeroView : public Component {
public:
    void RefreshProfile();

private:
    void OnCreate() override;

    Inject<UserProfileConfig> _config;
    Ref<Image> _girlImage, _boyImage;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(UIHeroView, (Component), (), (), (_config, _girlImage, _boyImage, _eventBus))
};

/// The badge on the wardrobe, shown while a costume waits to be tried on.
class WardrobeNotification : public Component {
public:
    void UpdateNotification();

private:
    Ref<BoolAnimator> _notificationAnimator;
    Inject<HeroSkins> _skins;

    BOOST_DESCRIBE_CLASS(WardrobeNotification, (Component), (), (), (_notificationAnimator, _skins))
};

/// Unlocks the costumes that the stars shown on the map have earned, and the extra ones.
class SkinsUpdater : public Component {
public:
    void Check();

private:
    Inject<WardrobeNotification> _wardrobeNotification;
    Inject<UserProgressConfig> _userProgress;
    Inject<HeroSkins> _userSkin;

    BOOST_DESCRIBE_CLASS(SkinsUpdater, (Component), (), (), (_wardrobeNotification, _userProgress, _userSkin))
};

} // namespace Ruridid
