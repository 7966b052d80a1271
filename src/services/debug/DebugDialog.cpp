/*
 * Opens the debug dialog from a button and has the panels inside it refresh themselves at each
 * show. The canvas is switched once, when its component is created, so a later change of the mode
 * shows only after the scene is loaded again.
 */
#include "services/debug/DebugDialog.h"

#include "core/async/PromiseExtension.h"
#include "engine/ui/Canvas.h"
#include "map/MapInstallers.h"
#include "services/debug/DebugMiniGameScenario.h"
#include "services/debug/DebugMode.h"
#include "services/debug/DebugTimeController.h"
#include "services/debug/DebugUserSave.h"

namespace Ruridid {

void DebugCanvas::OnCreate() {
    Object().Get<Canvas>().SetEnabled(DebugMode::IsOn(*_userDebug));
}

void DebugDialog::OnShow() {
    // Panels are found by their interface, so one placed under the dialog's object is refreshed
    // without being listed here.
    for (IRefreshUI* panel : Object().FindAllInChildren<IRefreshUI>())
        panel->RefreshUI();
}

void DebugButton::OnCreate() {
    _button->click += Bind(this, [this] { RunPromise(Object(), Bind(this, &DebugButton::ShowAsync)); });
}

Promise<> DebugButton::ShowAsync() {
    co_await _debugDialog->ShowDialog({});
}

void RegisterDebugTools(Registry& registry) {
    registry.Add<DebugCanvas, DebugDialog, DebugButton>();
    registry.AddAs<InstanceInstaller<DebugDialog>>("DebugDialogInstaller");
    RegisterDebugTime(registry);
    RegisterDebugUserSave(registry);
    RegisterDebugMiniGame(registry);
}

} // namespace Ruridid
