#pragma once

#include "core/animation/BoolAnimator.h"
#include "core/animation/StateAnimator.h"
#include "engine/render/Sprite.h"
#include "map/stickers/StickerEvents.h"
#include "map/stickers/StickersMotion.h"
#include "minigames/framework/hints/VirtualFingerController.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

/// Not earned, waiting to be placed, and placed.
enum class StickerState { None, Rewarded, Owned };
BOOST_DESCRIBE_ENUM(StickerState, None, Rewarded, Owned)

using StickerStateInfo = StateAnimatorInfo<StickerState>;
using StickerStateAnimator = StateAnimator<StickerState, StickerStateInfo>;

/// One sticker's place in an album. It takes its look from the run's arguments, and turns a tap into the bus event
/// that suits its state.
class StickerController : public Component, public IStickersClickHandler {
public:
    const std::string& Id() const { return _stickerId; }
    bool MatchId(std::string_view id) const { return _stickerId == id; }
    StickerState State() const;
    /// From its position to the middle of its picture, in the world.
    Vec2 CenterOffset() const;
    /// Of its picture, before any scale.
    float GetHeight() const { return _spriteRenderer->LocalRect().Height(); }

    void OnPointerDown(Vec3) override {}
    void OnPointerUp() override;
    void OnPointerCancel() override {}

private:
    void OnCreate() override;
    void OnLoad(const StickersLoadBusEvent& event);
    void OnComplete(const StickersCompleteBusEvent& event);
    /// Goes to the state at once. A sticker never goes back to an earlier state, so the look that it showed before is
    /// given back once the animator has put the new one in its place: a full album would otherwise keep every
    /// sticker's outline and waiting look beside its picture.
    void EnterState(StickerState state);
    void OnLateUpdate() override;

    std::string _stickerId;
    Ref<StickerStateAnimator> _statesAnimator;
    Ref<BoolAnimator> _idleAnimator;
    Ref<Sprite> _spriteRenderer;
    Inject<EventBus> _eventBus;
    bool _isOwned = false, _isRewarded = false;
    /// The look shown before the last change of state, until another takes its place.
    std::shared_ptr<Picture> _formerLook;

    BOOST_DESCRIBE_CLASS(StickerController, (Component), (), (),
                         (_stickerId, _statesAnimator, _idleAnimator, _spriteRenderer, _eventBus))
};

/// Once a placed sticker has been celebrated, points at it until the child taps a sticker that is placed or waiting.
class StickerTapHintController : public Component {
    void OnCreate() override;
    Promise<> RunHintAsync(std::shared_ptr<TouchWorldTarget> target);

    Inject<VirtualFingerController> _virtualFinger;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(StickerTapHintController, (Component), (), (), (_virtualFinger, _eventBus))
};

} // namespace Ruridid
