#pragma once

#include "shell/audio/AudioConfig.h"
#include "shell/dialogs/MessageDialogs.h"

namespace Ruridid {

class TovuAudio;

/// A message with the voice that reads it.
class AudioTextMessage : public TextMessage {
public:
    const Ref<AudioConfig>& Audio() const { return _audio; }

private:
    Ref<AudioConfig> _audio;

    BOOST_DESCRIBE_CLASS(AudioTextMessage, (TextMessage), (), (), (_audio))
};

struct AudioTextDialogArgs {
    AudioTextDialogArgs() = default;
    AudioTextDialogArgs(std::string title, std::string text, Ref<AudioConfig> audio)
        : title(std::move(title)), text(std::move(text)), audio(audio) {}
    explicit AudioTextDialogArgs(const AudioTextMessage& message)
        : AudioTextDialogArgs(message.GetTitle(), message.GetText(), message.Audio()) {}

    std::string title, text;
    Ref<AudioConfig> audio;
};

/// The app's yes-or-no dialog: a title, a text and a voice that reads them. One instance serves many messages.
class OkCancelAudioDialog : public QuestionDialog<AudioTextDialogArgs> {
public:
    using QuestionDialog::ShowDialog;
    /// Raises onShowEvent and shows the default message.
    Promise<DialogResult> ShowDialog();

    Event<> onShowEvent;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    Ref<Text> _title, _text;
    Ref<AudioTextMessage> _defaultMessage;
    bool _shutDownAudioOnClose = false;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(OkCancelAudioDialog, (QuestionDialog), (), (),
                         (_title, _text, _defaultMessage, _shutDownAudioOnClose, _tovuAudio))
};

} // namespace Ruridid
