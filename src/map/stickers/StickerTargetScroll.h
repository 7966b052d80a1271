#pragma once

#include "map/stickers/AlbumFollowers.h"
#include "map/stickers/InfinityScroll.h"

namespace Ruridid {

/// Moves the album and its perspective camera to one sticker and back. Each move takes over from the one before, and
/// the child cannot drag the album from the start of a zoom until the end of the next restore.
class StickerTargetScroll : public Component {
public:
    void SetTarget(std::string id) { _target = std::move(id); }

    /// Jumps so that the sticker is in the middle. An unknown id does nothing.
    Promise<> ScrollToTargetAsync(std::string id);
    /// Closes in on the target, leaving room beside it for the window.
    Promise<> ScrollAndFovAsync();
    Promise<> RestoreAsync();

private:
    void OnCreate() override;
    /// Switches the motion on afterwards, unless another move has begun by then.
    Promise<> ResumeAfter(Promise<> move);
    Promise<> MoveCamera(float fieldOfView, float y);

    std::string _target;
    std::string _cameraTag = "MainCamera";
    /// From the sticker to the middle of the view, in units as they look before the zoom.
    float _offset = -5;
    /// About how many stickers high the view is, zoomed in.
    float _heightScale = 2;
    Ref<InfinityScroll> _scroll;
    Ref<InfinityScrollMotion> _scrollMotion;
    float _scrollDuration = 0.3f;
    Ref<UISpriteFollower> _targetFollower;
    Ref<Camera> _camera;
    float _originFov = 0;
    int _moves = 0;

    BOOST_DESCRIBE_CLASS(StickerTargetScroll, (Component), (), (),
                         (_target, _cameraTag, _offset, _heightScale, _scroll, _scrollMotion, _scrollDuration,
                          _targetFollower))
};

} // namespace Ruridid
