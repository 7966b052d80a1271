#pragma once

#include "data/catalogue/CatalogueConfigs.h"
#include "engine/ui/Slider.h"
#include "map/stickers/StickerEvents.h"
#include "shell/audio/TovuAudio.h"
#include "shell/dialogs/MessageDialogs.h"
#include "shell/dialogs/Toast.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

/// Counts an album's placed stickers, and says when the last earned one is placed in an album that is not yet full.
class ProgressFollower : public Component {
public:
    void AddOwnedSticker();

    /// Gets the album's size and the number placed.
    Delegate<void(int, int)> changed;

private:
    void OnCreate() override;
    void OnLoad(const StickersLoadBusEvent& event);
    void OnComplete(const StickersCompleteBusEvent& event);

    Inject<RewardStickersSheet> _rewardStickersSheet;
    Inject<EventBus> _eventBus;
    int _allStickersCount = 0, _ownedStickersCount = 0, _rewardedStickersCount = 0;

    BOOST_DESCRIBE_CLASS(ProgressFollower, (Component), (), (), (_rewardStickersSheet, _eventBus))
};

/// Shows how full the album is.
class StickersProgressBar : public Component {
public:
    void SetProgress(int max, int value) { _slider->SetValue(max > 0 ? float(value) / float(max) : 0); }

private:
    void OnCreate() override { _progressFollower->changed = Bind(this, &StickersProgressBar::SetProgress); }

    Ref<Slider> _slider;
    Ref<ProgressFollower> _progressFollower;

    BOOST_DESCRIBE_CLASS(StickersProgressBar, (Component), (), (), (_slider, _progressFollower))
};

/// Tells the child, aloud and in a toast, how more stickers are earned.
class StickerNotificationController : public Component {
    void OnCreate() override;
    Promise<> NotifyAsync(StickersNotifyType type);

    Ref<TextMessage> _clickMessage, _finishMessage;
    float _toastDuration = 3, _completeNotificationDelay = 3;
    Ref<ToastMessageBehaviour> _toast;
    Ref<AudioConfig> _phrase;
    Inject<EventBus> _eventBus;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(StickerNotificationController, (Component), (), (),
                         (_clickMessage, _finishMessage, _toastDuration, _completeNotificationDelay, _toast, _phrase,
                          _eventBus, _tovuAudio))
};

} // namespace Ruridid
