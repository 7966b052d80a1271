#pragma once

#include "core/util/Locks.h"
#include "engine/scene/Component.h"

#include <map>

namespace Ruridid {

struct DialogsVisibleEventArgs;

struct BlackoutVisibleEvenArgs {
    bool isVisible;
};

/// The dark backdrop behind a screen's dialogs, visible while any lock on it is held. Its object carries a
/// BoolAnimator.
class DialogsBlackout : public Component {
public:
    Disposable Show() { return _locks.Lock(); }
    bool IsVisible() const { return _locks.IsLocked(); }

    Event<BlackoutVisibleEvenArgs> visibleChanged;

private:
    void OnCreate() override;
    void UpdateVisible();

    DisposeLocks _locks;

    BOOST_DESCRIBE_CLASS(DialogsBlackout, (Component), (), (), ())
};

/// Holds the blackout through every show of the dialogs that are active on or below its object when it is created.
class AutoBlackoutChildDialogs : public Component {
    void OnCreate() override;
    void OnVisibleChanged(Component& sender, DialogsVisibleEventArgs args);

    Inject<DialogsBlackout> _blackout;
    std::map<uint64_t, Disposable> _locks;

    BOOST_DESCRIBE_CLASS(AutoBlackoutChildDialogs, (Component), (), (), (_blackout))
};

} // namespace Ruridid
