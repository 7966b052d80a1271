/*
 * Fills the labels and starts the voice as a show begins, and stops the voice after hiding if the
 * dialog is set to.
 */
#include "shell/dialogs/OkCancelAudioDialog.h"

#include "engine/text/Text.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

Promise<DialogResult> OkCancelAudioDialog::ShowDialog() {
    onShowEvent();
    co_return co_await ShowDialog(AudioTextDialogArgs(*_defaultMessage));
}

void OkCancelAudioDialog::OnShow() {
    if (_title)
        _title->SetText(Args().title);
    if (_text)
        _text->SetText(Args().text);
    if (Args().audio) {
        // Ends a reading left from an earlier show, so that the same clip is not heard twice at
        // once.
        _tovuAudio->Stop(Args().audio);
        _tovuAudio->Play(Args().audio);
    }
}

void OkCancelAudioDialog::OnHide() {
    if (Args().audio && _shutDownAudioOnClose)
        _tovuAudio->Stop(Args().audio);
}

} // namespace Ruridid
