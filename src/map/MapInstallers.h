#pragma once

#include "engine/scene/Container.h"

// What the map scene binds for its own parts, and for the copies of their templates.

namespace Ruridid {

class CurrentTrainerTimerController;
class GameMapNavigation;
class GamesDataConfig;
class OkCancelAudioDialog;
class RectsVisibleManager;
class UIMenuScroll;
class UISelectedTrainerController;
class UserProgressConfig;

/// Binds one component of the scene as itself.
template <class T>
class InstanceInstaller : public Installer {
public:
    void InstallBindings(Container& container) override { container.BindInstance<T>(*_instance); }

private:
    Ref<T> _instance;

    BOOST_DESCRIBE_CLASS(InstanceInstaller, (Installer), (), (), (_instance))
};

using GameMapNavigationInstaller = InstanceInstaller<GameMapNavigation>;
using RectsVisibleManagerInstaller = InstanceInstaller<RectsVisibleManager>;
using CurrentTrainerTimerInstaller = InstanceInstaller<CurrentTrainerTimerController>;
using UISelectedTrainerInstaller = InstanceInstaller<UISelectedTrainerController>;

/// Binds the scroll of the free-play strip as "minigames".
class UIMenuScrollInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<UIMenuScroll> _minigames;

    BOOST_DESCRIBE_CLASS(UIMenuScrollInstaller, (Installer), (), (), (_minigames))
};

/// Builds the course from the catalogue and the child's progress.
class RuntimeTrainersInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<GamesDataConfig> _gamesDataConfig;
    Inject<UserProgressConfig> _progress;

    BOOST_DESCRIBE_CLASS(RuntimeTrainersInstaller, (Installer), (), (), (_gamesDataConfig, _progress))
};

/// Binds the dialogs that several parts share, as "StarsLimit", "SuccessMessage", "FailMessage" and "SadDialog".
class UIDialogsInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<OkCancelAudioDialog> _starsLimitDialog, _successDialog, _failDialog, _sadDialog;

    BOOST_DESCRIBE_CLASS(UIDialogsInstaller, (Installer), (), (),
                         (_starsLimitDialog, _successDialog, _failDialog, _sadDialog))
};

void RegisterMapInstallers(Registry& registry);

} // namespace Ruridid
