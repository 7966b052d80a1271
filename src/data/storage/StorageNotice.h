#pragma once

#include "engine/scene/Component.h"
#include "shell/dialogs/Toast.h"

namespace Ruridid {

/// Tells the parent, once in a run, that the child's progress cannot be kept: at the start when the data folder
/// cannot be written, or at the first save that the disk refuses.
class StorageNotice : public Component {
    void OnCreate() override;
    void OnStart() override;
    void Tell(const std::string& message);

    Ref<ToastMessageBehaviour> _toast;
    std::string _readOnlyMessage;
    std::string _failedSaveMessage;
    float _seconds = 6;
    bool _isTold = false;

    BOOST_DESCRIBE_CLASS(StorageNotice, (Component), (), (), (_toast, _readOnlyMessage, _failedSaveMessage, _seconds))
};

} // namespace Ruridid
