#pragma once

#include "engine/scene/Container.h"

namespace Ruridid {

class AddressableAudioPlaylist;
class ButtonAudiosConfig;
class GameMapNavigationBuilder;
class ScenesSwitcher;

/// Gives its scene an EventBus of its own.
class EventBusInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

    BOOST_DESCRIBE_CLASS(EventBusInstaller, (Installer), (), (), ())
};

/// Gives its scene an InteractionLock of its own.
class InteractionLockInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

    BOOST_DESCRIBE_CLASS(InteractionLockInstaller, (Installer), (), (), ())
};

class ScenesSwitcherInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<ScenesSwitcher> _scenesSwitcher;

    BOOST_DESCRIBE_CLASS(ScenesSwitcherInstaller, (Installer), (), (), (_scenesSwitcher))
};

class AudiosConfigInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<ButtonAudiosConfig> _buttonAudiosConfig;

    BOOST_DESCRIBE_CLASS(AudiosConfigInstaller, (Installer), (), (), (_buttonAudiosConfig))
};

class AudioPlaylistInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<AddressableAudioPlaylist> _playlist;

    BOOST_DESCRIBE_CLASS(AudioPlaylistInstaller, (Installer), (), (), (_playlist))
};

/// Binds the builders of the paths back to the map, each under its id.
class NavigationBuilderInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<GameMapNavigationBuilder> _minigamesNavigationBuilder, _trainerNavigationBuilder, _rewardStarsNavigationBuilder,
        _rewardStickersNavigationBuilder, _rewardStoryNavigationBuilder;

    BOOST_DESCRIBE_CLASS(NavigationBuilderInstaller, (Installer), (), (),
                         (_minigamesNavigationBuilder, _trainerNavigationBuilder, _rewardStarsNavigationBuilder,
                          _rewardStickersNavigationBuilder, _rewardStoryNavigationBuilder))
};

/// Binds the dialog on its own object, as the dialog's class, under an id such as "leaveGameDialog".
template <class TDialog>
class DialogInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.BindInstance(Object().template Get<TDialog>(), _id);
    }

private:
    std::string _id;

    BOOST_DESCRIBE_CLASS(DialogInstaller, (Installer), (), (), (_id))
};

} // namespace Ruridid
