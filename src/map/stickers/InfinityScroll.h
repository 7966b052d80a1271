#pragma once

#include "engine/animation/Tween.h"
#include "imaging/sprites/SpriteScroll.h"
#include "map/menu/VelocityTracker.h"
#include "map/stickers/StickerController.h"

namespace Ruridid {

/// One page of an album.
class InfinityScrollPage : public Component {
public:
    /// Its width, in units.
    float Size() const { return _size; }
    void SetPosition(float x) { Object().SetPosition(Vec2(x, Object().Position().y)); }

private:
    float _size = 27.32f;

    BOOST_DESCRIBE_CLASS(InfinityScrollPage, (Component), (), (), (_size))
};

/// Takes over the sliding pictures below it, and moves them with the album. So that none jumps when the album comes
/// round, each must repeat a whole number of times in the album's length.
class ScrollSprites : public Component {
public:
    void SetWorldOffset(float offset);

private:
    void OnCreate() override;

    std::vector<Ref<SpriteUVScrollX>> _spriteUVScrolls;

    BOOST_DESCRIBE_CLASS(ScrollSprites, (Component), (), (), ())
};

/// Lays an album's pages out as a ring: the place in the album that the cursor names is at world x 0, and after the
/// last page comes the first.
class InfinityScroll : public Component {
public:
    float GetCursor() const { return _cursor; }
    void SetCursor(float value) { _cursor = value; }
    /// Stores the value less whole rounds, with its sign.
    void SetWrappedCursor(float value) { _cursor = std::fmod(value, _period); }
    /// From the cursor to a place in the album, the shorter way round.
    float DistanceToCursor(float position) const;

    /// Null when there is none among the stickers that were active when the album was created.
    StickerController* FindSticker(std::string_view id) const;
    /// Brings the sticker to world x `-offset`, the shorter way round; at once for no duration. An unknown id does
    /// nothing.
    void ScrollToSicker(std::string_view stickerId, float offset, float duration);

private:
    struct PageEntry {
        Ref<InfinityScrollPage> page;
        std::vector<Ref<StickerController>> stickers;
        float originPosition = 0;

        StickerController* FindSticker(std::string_view id) const;
    };

    void Validate() override;
    void OnCreate() override;
    void OnLateUpdate() override;

    std::vector<Ref<InfinityScrollPage>> _pages;
    Ref<ScrollSprites> _scrollSprites;
    float _cursor = 0;
    /// From left to right as they now lie.
    std::vector<PageEntry> _entries;
    float _period = 0;
    Tween _glide;

    BOOST_DESCRIBE_CLASS(InfinityScroll, (Component), (), (), (_pages, _scrollSprites, _cursor))
};

/// Lets a finger drag the InfinityScroll on its object, which then glides on. While enabled it holds the cursor;
/// enabled again, it takes over the cursor that it finds, at rest.
class InfinityScrollMotion : public Component, public IStickersDragHandler {
public:
    void OnBeginDrag(Vec3 worldPosition) override;
    void OnDrag(Vec3 worldPosition) override { _position = _downCursor + _downPosition - worldPosition.x; }
    void OnEndDrag(Vec3) override { _isDrag = false; }

private:
    void OnCreate() override;
    void OnEnable() override { Restart(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Restart();

    int _trackVelocityFrames = 3;
    /// The share of its speed that a glide loses in a second.
    float _inertia = 7;
    Ref<InfinityScroll> _scroll;
    float _downPosition = 0, _downCursor = 0, _position = 0;
    bool _isDrag = false;
    std::optional<VelocityTracker> _velocityTracker;

    BOOST_DESCRIBE_CLASS(InfinityScrollMotion, (Component), (), (), (_trackVelocityFrames, _inertia))
};

} // namespace Ruridid
