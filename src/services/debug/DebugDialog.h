#pragma once

#include "shell/dialogs/MessageDialogs.h"

namespace Ruridid {

class UserDebugConfig;

/// A panel of the debug dialog, which reads its state afresh at each show.
class IRefreshUI {
public:
    virtual ~IRefreshUI() = default;
    virtual void RefreshUI() = 0;
};

/// Shows the canvas on its object only in debug mode, as that is when the scene loads.
class DebugCanvas : public Component {
    void OnCreate() override;

    Ref<UserDebugConfig> _userDebug;

    BOOST_DESCRIBE_CLASS(DebugCanvas, (Component), (), (), (_userDebug))
};

class DebugDialog : public MessageDialog<> {
    void OnShow() override;

    BOOST_DESCRIBE_CLASS(DebugDialog, (MessageDialog), (), (), ())
};

class DebugButton : public Component {
    void OnCreate() override;
    Promise<> ShowAsync();

    Ref<Button> _button;
    Inject<DebugDialog> _debugDialog;

    BOOST_DESCRIBE_CLASS(DebugButton, (Component), (), (), (_button, _debugDialog))
};

void RegisterDebugTools(Registry& registry);

} // namespace Ruridid
