/*
 * Enters the component types of the sticker albums into the registry, one group of related types
 * per call.
 */
#include "map/stickers/Stickers.h"

#include "map/stickers/StickerBookScenario.h"
#include "map/stickers/StickerProgress.h"
#include "map/stickers/StickerReading.h"
#include "map/stickers/StickerRewardController.h"

namespace Ruridid {

void RegisterStickers(Registry& registry) {
    registry.Add<StickerBookScenario, StickerBookScenarioRunner, LeaveStickersButton, ReturnOnGameMapButton>();
    // This type and the next two are added under a string. Renaming a class does not change its
    // string, so the two must be kept in step by hand.
    registry.AddAs<StickerBookScenarioTestRunner>("StickerBookScenarioTestRunner");
    registry.AddAs<StickerBookRunConfig>("StickerBookRunConfig");
    registry.AddAs<StickerStateAnimator>("StickerStateAnimator");
    registry.Add<ProgressFollower, StickersProgressBar, StickerNotificationController>();
    registry.Add<StickerController, StickerTapHintController, StickerTargetScroll>();
    // The controller holds references to the other three, which do its preview, count and
    // dragging.
    registry
        .Add<StickerRewardController, UIStickerRewardView, StickerRewardNotificationView, StickerDragDropReceivers>();
    registry.Add<StickerReadingController, StickerReadingDialog, UIStickerReadingView>();
    registry.Add<InfinityScroll, InfinityScrollPage, InfinityScrollMotion, ScrollSprites>();
    // The resolver has its raycaster injected, and the installer binds it, so these work as a set.
    registry.Add<StickersMotionInstaller, StickersMotionRaycaster, StickersMotionResolver, StickersClickListener,
                 StickersScrollListener>();
    registry.Add<UISpriteFollower, StickerPositionClone, SpriteShadow, SpritesShadowsManager, UIImageShadow,
                 UIShadowsManager, SpriteGroup, UIImageGroup>();
}

} // namespace Ruridid
