/*
 * Fills two cards, one for the local and one for the remote copy of the progress, and completes
 * the dialog with the status of the card that is tapped.
 */
#include "services/cloud/CloudSaveResolveDialog.h"

#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "map/ui/TimeFormat.h"

namespace Ruridid {

void SaveViewProgress::SetProgress(int value, int max) {
    // The limit is raised to 0 first because std::clamp needs its bounds in order. With the
    // default range, 30 of 120 puts the slider at 0.4 and reads "30/120"; 5 of 0 gives 0.2 and
    // "0/0".
    max = std::max(max, 0);
    value = std::clamp(value, 0, max);
    _slider->SetValue(_range.Lerp(max == 0 ? 0 : float(value) / float(max)));
    _text->SetText(Format(_textFormat, value, max));
}

void SaveView::OnCreate() {
    // The status is read at the tap, so the card reports the copy it was last shown with.
    _button->click += Bind(this, [this] { chosen(_status); });
}

void SaveView::Show(const SaveViewArgs& args) {
    _status = args.status;
    _time->SetText(args.time.IsEmpty() ? _emptyTime : FormatTime(_timeFormat, args.time.Value()));
    _lessonsProgress->SetProgress(args.trainersCompleted, args.trainersMax);
    _starsProgress->SetProgress(args.starsCount, args.starsMax);
}

void CloudSaveResolveDialog::OnShow() {
    _localSaveView->Show(Args().localSave);
    _remoteSaveView->Show(Args().remoteSave);
    for (const Ref<SaveView>& view : {_localSaveView, _remoteSaveView})
        view->chosen += Bind(this, &CloudSaveResolveDialog::OnChosen);
}

void CloudSaveResolveDialog::OnHide() {
    for (const Ref<SaveView>& view : {_localSaveView, _remoteSaveView})
        view->chosen -= Bind(this, &CloudSaveResolveDialog::OnChosen);
}

void RegisterCloudSaveResolveDialog(Registry& registry) {
    registry.Add<SaveViewProgress, SaveView, CloudSaveResolveDialog>();
}

} // namespace Ruridid
