#pragma once

#include "core/util/Range.h"
#include "core/util/TimeProxy.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class Slider;
class Text;

/// One of the two copies of the progress.
enum class SaveStatus { Local, Remote };

struct SaveViewArgs {
    SaveStatus status = SaveStatus::Local;
    /// When the app was last started with this copy.
    DateTimeProxy time;
    int trainersCompleted = 0, trainersMax = 0;
    int starsCount = 0, starsMax = 0;
};

struct CloudSavesResolveDialogArgs {
    SaveViewArgs localSave, remoteSave;
};

/// A bar with its count.
class SaveViewProgress : public Component {
public:
    /// With nothing to achieve, the bar is empty.
    void SetProgress(int value, int max);

private:
    Ref<Slider> _slider;
    Ref<Text> _text;
    std::string _textFormat = "{0}/{1}";
    /// The slider's values for an empty and a full bar.
    RangeFloat _range{0.2f, 1};

    BOOST_DESCRIBE_CLASS(SaveViewProgress, (Component), (), (), (_slider, _text, _textFormat, _range))
};

/// The card of one copy.
class SaveView : public Component {
public:
    void Show(const SaveViewArgs& args);

    Event<SaveStatus> chosen;

private:
    void OnCreate() override;

    Ref<SaveViewProgress> _starsProgress, _lessonsProgress;
    Ref<Text> _time;
    std::string _emptyTime = "-";
    std::string _timeFormat = "{0:dd/MM/yy H:mm:ss zzz}";
    Ref<Button> _button;
    SaveStatus _status = SaveStatus::Local;

    BOOST_DESCRIBE_CLASS(SaveView, (Component), (), (),
                         (_starsProgress, _lessonsProgress, _time, _emptyTime, _timeFormat, _button))
};

/// Asks the parent which copy to keep.
class CloudSaveResolveDialog : public DialogBehaviour<SaveStatus, CloudSavesResolveDialogArgs> {
    void OnShow() override;
    void OnHide() override;
    void OnChosen(SaveStatus status) { Complete(status); }

    Ref<SaveView> _localSaveView, _remoteSaveView;

    BOOST_DESCRIBE_CLASS(CloudSaveResolveDialog, (DialogBase), (), (), (_localSaveView, _remoteSaveView))
};

void RegisterCloudSaveResolveDialog(Registry& registry);

} // namespace Ruridid
