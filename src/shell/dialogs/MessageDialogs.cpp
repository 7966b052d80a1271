/*
 * Writes the title and text of each show, skipping a label that is unset.
 */
#include "shell/dialogs/MessageDialogs.h"

#include "engine/text/Text.h"

namespace Ruridid {

void OkCancelDialog::OnShow() {
    if (_title)
        _title->SetText(Args().title);
    if (_text)
        _text->SetText(Args().text);
}

} // namespace Ruridid
