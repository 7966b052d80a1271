/*
 * Turns the notifications of dialogs into locks on a shared blackout. Each lock is kept in a map
 * under its show's syncLock until the matching hidden notification disposes it.
 */
#include "shell/dialogs/DialogsBlackout.h"

#include "core/animation/BoolAnimator.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

void DialogsBlackout::OnCreate() {
    _locks.lockChanged += Bind(this, &DialogsBlackout::UpdateVisible);
}

void DialogsBlackout::UpdateVisible() {
    Object().Get<BoolAnimator>().SetValue(IsVisible());
    visibleChanged({IsVisible()});
}

void AutoBlackoutChildDialogs::OnCreate() {
    for (IDialogVisibleEvent* dialog : Object().FindAllInChildren<IDialogVisibleEvent>())
        dialog->visibleChanged += Bind(this, &AutoBlackoutChildDialogs::OnVisibleChanged);
}

void AutoBlackoutChildDialogs::OnVisibleChanged(Component&, DialogsVisibleEventArgs args) {
    if (args.visible)
        _locks[args.syncLock] = _blackout->Show();
    else if (auto held = _locks.extract(args.syncLock))
        held.mapped().Dispose();
}

} // namespace Ruridid
