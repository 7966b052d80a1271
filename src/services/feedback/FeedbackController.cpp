/*
 * Takes a parent from a button through the parental gate and the feedback form to a sent message,
 * and then shows a dialog for success or failure. The form gives back either a message or a
 * request to switch debug mode, and the controller acts on whichever it gets. While a message is
 * being sent, the controller reports itself as a visible dialog.
 */
#include "services/feedback/FeedbackController.h"

#include "core/analytics/TovuAnalytics.h"
#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/config/BuildInfo.h"
#include "core/util/Disposable.h"
#include "data/storage/UserFilesConfig.h"
#include "data/user/UserDebug.h"
#include "data/user/UserProfile.h"
#include "engine/base/Utf8.h"
#include "engine/ui/InputField.h"
#include "map/MapInstallers.h"
#include "services/debug/DebugMode.h"
#include "services/feedback/InformationCenter.h"
#include "services/parental/ParentalGate.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {
namespace {

// Limits the subject, which is the start of the message cut by Utf8::Substring. The body still
// carries the message in full.
constexpr int kSubjectLength = 100;

} // namespace

void FeedbackDialog::OnCreate() {
    _sendButton->click += Bind(this, &FeedbackDialog::OnSend);
    CompleteOnClick(_closeButton);
}

void FeedbackDialog::OnShow() {
    _emailValidateMessage->SetEnabled(false);
    _messageValidateMessage->SetEnabled(false);
    _inputEmail->SetText(_userProfile->GetUserData().GetEmail());
}

void FeedbackDialog::OnSend() {
    const std::string email = _inputEmail->GetText(), message = _inputMessage->GetText();
    // Checked ahead of the validation, as the code need not look like an address and needs no
    // message beside it. An empty field is not taken for the code.
    if (DebugMode::IsCode(email)) {
        _inputEmail->SetText("");
        Complete(FeedbackInfo{.switchDebug = true});
        return;
    }

    const bool isEmailValid = email.find('@') != email.npos && email.find('.') != email.npos;
    // Both hints are set before the return, so a parent sees everything that is to be filled in at
    // once, and a hint goes out when its field has been put right.
    _emailValidateMessage->SetEnabled(!isEmailValid);
    _messageValidateMessage->SetEnabled(message.empty());
    if (!isEmailValid || message.empty())
        return;
    // Put into the profile's data, from which OnShow fills the field the next time.
    _userProfile->GetUserData().SetEmail(email);
    Complete(FeedbackInfo{.email = email, .message = message});
}

void FeedbackController::RunFeedbackDialog() {
    RunPromise(Object(), Bind(this, &FeedbackController::RunFeedbackAsync));
}

Promise<> FeedbackController::RunFeedbackAsync() {
    // Without the gate's consent the form is not opened at all.
    if (!co_await _parentalController->ShowForcedDialog())
        co_return;
    const std::optional<FeedbackInfo> info = co_await _feedbackDialog->ShowDialog({});
    if (!info)
        co_return;

    // DebugCanvas reads the mode only when it is created, so the map is loaded again to show or
    // hide the tools.
    if (info->switchDebug) {
        _userDebug->SwitchDebug();
        _scenesSwitcher->LoadGameMap({});
    } else if (co_await SendFeedback(*info)) {
        co_await _successDialog->ShowDialog(AudioTextDialogArgs(*_successMessage));
    } else {
        co_await _failDialog->ShowDialog(AudioTextDialogArgs(*_failMessage));
    }
}

Promise<bool> FeedbackController::SendFeedback(FeedbackInfo info) {
    SetSending(true);
    // Ends the blackout when the coroutine is left, whether by its return or by an exception from
    // one of the awaits below. Without it a failed request would leave the scene dark.
    const Disposable blackout = Disposable::Always(Bind(this, [this] { SetSending(false); }));
    const std::string userId = co_await TovuAnalytics::GetFacade().RequestUserIdByAdapter(_analyticsIdRequestAdapter);
    co_return co_await _feedbackConfig->Send({.mail = info.email,
                                              .subject = Utf8::Substring(info.message, 0, kSubjectLength),
                                              .body = info.message,
                                              .fullVersionName = _buildInfo->GetFullVersionName(),
                                              .userId = userId,
                                              .attachment = _userFiles->CreateDumpAttachment()});
}

void FeedbackController::SetSending(bool sending) {
    // The start and the end are reported with the same lock, so that a listener can pair them.
    visibleChanged(*this, {_syncLock, sending});
    if (_sendingAnimator)
        _sendingAnimator->SetValue(sending);
}

void FeedbackButton::OnCreate() {
    Object().Get<Button>().click += Bind(this, [this] { _feedbackController->RunFeedbackDialog(); });
}

void RegisterFeedback(Registry& registry) {
    // The two ways of sending feedback are registered here too, beside the form that uses them.
    registry.Add<FeedbackDialog, FeedbackController, FeedbackButton, FeedbackInformationCenterConfig,
                 FeedbackBySettingsConfig>();
    registry.AddAs<InstanceInstaller<FeedbackController>>("FeedbackInstaller");
}

} // namespace Ruridid
