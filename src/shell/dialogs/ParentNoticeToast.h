#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

struct ParentNotice;
class ToastMessageBehaviour;

/// Shows on its toast each line that is told to the parent (`ParentNotices`), for as long as the line asks.
class ParentNoticeToast : public Component {
private:
    void OnCreate() override;
    void Show(const ParentNotice& notice);

    Ref<ToastMessageBehaviour> _toast;

    BOOST_DESCRIBE_CLASS(ParentNoticeToast, (Component), (), (), (_toast))
};

} // namespace Ruridid
