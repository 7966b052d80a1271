#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Container.h"

namespace Ruridid {

class OkCancelAudioDialog;
class Text;
class UIGameFlowHintDialog;
class UserProgressConfig;

/// Shows the wardrobe's dialogs for its slots.
class WardrobeDialogsController : public Component {
public:
    /// Explains how stars are earned; the price itself stays on the slot.
    Promise<> ShowStarsDialog(int requiredStars);

private:
    Ref<UIGameFlowHintDialog> _starsDialog;

    BOOST_DESCRIBE_CLASS(WardrobeDialogsController, (Component), (), (), (_starsDialog))
};

class WardrobeDialogsInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindInstance(*_controller); }

    Ref<WardrobeDialogsController> _controller;

    BOOST_DESCRIBE_CLASS(WardrobeDialogsInstaller, (Installer), (), (), (_controller))
};

/// Sets the child's stars against a price.
class WardrobeStarsDialog : public Component {
public:
    Promise<> ShowDialog(int requiredStarsCount);

private:
    Ref<OkCancelAudioDialog> _dialog;
    Ref<Text> _starsText;
    Inject<UserProgressConfig> _userProgress;

    BOOST_DESCRIBE_CLASS(WardrobeStarsDialog, (Component), (), (), (_dialog, _starsText, _userProgress))
};

} // namespace Ruridid
