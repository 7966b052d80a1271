#pragma once

#include "minigames/framework/hints/TouchWorldTarget.h"
#include "shell/RunArgs.h"

// What the components of a sticker album tell each other on the scene's bus.

namespace Ruridid {

/// The album is about to be shown.
struct StickersLoadBusEvent {
    StickerBookRunArgs args;
};

/// The child can now play.
struct StickersRunBusEvent {
    StickerBookRunArgs args;
};

/// The child wants to leave.
struct StickersExitBusEvent {};

/// A sticker has been dropped on its place.
struct StickersCompleteBusEvent {
    std::string stickerId;
};

/// The celebration of that drop is over.
struct StickerCompleteAnimationEnded {};

/// The place of a waiting sticker was tapped.
struct StickersForceApplyBusEvent {
    std::string stickerId;
};

/// A placed sticker was tapped.
struct StickersReadingBusEvent {
    std::string stickerId;
};

enum class StickersNotifyType { None, ClickLockedSticker, CompleteProgress };

struct StickersNotifyBusEvent {
    StickersNotifyType notifyType = StickersNotifyType::None;
};

/// Asks the finger to point at a sticker that has just been placed.
struct StickersRunTapHintArgs {
    std::shared_ptr<TouchWorldTarget> target;
};

struct StickersStopTapHintArgs {};

} // namespace Ruridid
