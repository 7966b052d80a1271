#pragma once

#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class AudioTextMessage;
class BoolAnimator;
class BuildInfo;
class FeedbackConfigBase;
class InputField;
class OkCancelAudioDialog;
class ScenesSwitcher;
class Text;
class UIParentalController;
class UserDebugConfig;
class UserFilesConfig;
class UserProfileConfig;

/// What the form was filled with: a message, or the debug code.
struct FeedbackInfo {
    bool switchDebug = false;
    std::string email, message;
};

/// The form for writing to support. It gives nothing when it is closed.
class FeedbackDialog : public DialogBehaviour<std::optional<FeedbackInfo>> {
    void OnCreate() override;
    void OnShow() override;
    void OnSend();

    Ref<InputField> _inputEmail, _inputMessage;
    Ref<UserProfileConfig> _userProfile;
    Ref<Button> _closeButton, _sendButton;
    Ref<Text> _emailValidateMessage, _messageValidateMessage;

    BOOST_DESCRIBE_CLASS(FeedbackDialog, (DialogBase), (), (),
                         (_inputEmail, _inputMessage, _userProfile, _closeButton, _sendButton, _emailValidateMessage,
                          _messageValidateMessage))
};

/// Takes a parent through the gate and the form, sends the message with a dump of the user's data, and says how it
/// went. It holds its scene's blackout while it sends.
class FeedbackController : public Component, public IDialogVisibleEvent {
public:
    /// Starts the flow, anew if it is running.
    void RunFeedbackDialog();
    Promise<bool> SendFeedback(FeedbackInfo info);

private:
    Promise<> RunFeedbackAsync();
    void SetSending(bool sending);

    Ref<FeedbackDialog> _feedbackDialog;
    Ref<FeedbackConfigBase> _feedbackConfig;
    Ref<UserFilesConfig> _userFiles;
    Ref<UserDebugConfig> _userDebug;
    Ref<BuildInfo> _buildInfo;
    Ref<AudioTextMessage> _successMessage, _failMessage;
    std::string _analyticsIdRequestAdapter = "AppMetrica";
    /// Optional: what is shown over the blackout.
    Ref<BoolAnimator> _sendingAnimator;
    Inject<OkCancelAudioDialog> _successDialog{"SuccessMessage"}, _failDialog{"FailMessage"};
    Inject<ScenesSwitcher> _scenesSwitcher;
    Inject<UIParentalController> _parentalController;
    uint64_t _syncLock = DialogsVisibleEventArgs::NewSyncLock();

    BOOST_DESCRIBE_CLASS(FeedbackController, (Component), (), (),
                         (_feedbackDialog, _feedbackConfig, _userFiles, _userDebug, _buildInfo, _successMessage,
                          _failMessage, _analyticsIdRequestAdapter, _sendingAnimator, _successDialog, _failDialog,
                          _scenesSwitcher, _parentalController))
};

/// Makes the Button on its object start the feedback flow.
class FeedbackButton : public Component {
    void OnCreate() override;

    Inject<FeedbackController> _feedbackController;

    BOOST_DESCRIBE_CLASS(FeedbackButton, (Component), (), (), (_feedbackController))
};

void RegisterFeedback(Registry& registry);

} // namespace Ruridid
