/*
 * Scrolls items through a box by keeping each one's place as a share of the way between the
 * markers. AddItem computes that share once, and afterwards Advance adds steps to it while PlaceAt
 * works it out again from the original share. Place then turns shares into world positions. The
 * markers are read on each call, so they must be set and may move.
 */
#include "imaging/sprites/BackgroundScroll.h"

#include "engine/render/Renderer.h"
#include "engine/scene/App.h"

namespace Ruridid {
namespace {

Vec2 Share(Vec2 distance, Vec2 size) {
    return {size.x != 0 ? distance.x / size.x : 0, size.y != 0 ? distance.y / size.y : 0};
}

// Keeps the sign: 1.25 gives 0.25, but -1.25 gives -0.25.
Vec2 Fraction(Vec2 value) {
    return value - glm::trunc(value);
}

/// Into [0, size]; a positive whole number of boxes gives the size itself.
float Wrapped(float offset, float size) {
    // Guards fmod, which gives NaN for a zero size or an infinite offset. With a size of 10, 23
    // gives 3, -3 gives 7 and 20 gives 10.
    if (size == 0 || !std::isfinite(offset))
        return 0;
    const float rest = std::fmod(offset, size);
    return rest < 0 || (rest == 0 && offset > 0) ? rest + size : rest;
}

} // namespace

Vec2 BackgroundScrollBox::BoxSize() const {
    return glm::abs(Vec2(_finishPosition->Position() - _startPosition->Position()));
}

void BackgroundScrollBox::AddItem(SceneObject& object) {
    const Vec2 start(_startPosition->Position()), finish(_finishPosition->Position());
    // The signed difference makes the finish marker 1 whichever side it is on: from 10 to 0, an
    // item at 8 has the share 0.2.
    const Vec2 place = Share(Vec2(object.Position()) - start, finish - start);
    _items.push_back({&object, place, place});
}

void BackgroundScrollBox::Place(const BackgroundScrollItem& item, bool vertical) const {
    if (!item.transform)
        return;
    const Vec3 start = _startPosition->Position(), finish = _finishPosition->Position();
    Vec3 position = item.transform->Position();
    // Depth is left alone, as is an axis on which the markers coincide.
    for (int axis = 0; axis < (vertical ? 2 : 1); ++axis)
        if (start[axis] != finish[axis])
            position[axis] = Lerp(start[axis], finish[axis], item.position[axis]);
    item.transform->SetPosition(position);
}

void BackgroundScrollBox::Advance(Vec2 distance, bool vertical) {
    // In a box 10 wide, a distance of 1 adds 0.1, so an item at 0.95 comes round to 0.05.
    const Vec2 step = Share(distance, BoxSize());
    for (BackgroundScrollItem& item : _items) {
        item.position = Fraction(item.position + step);
        Place(item, vertical);
    }
}

Vec2 BackgroundScrollBox::PlaceAt(Vec2 offset) {
    const Vec2 size = BoxSize();
    offset = {Wrapped(offset.x, size.x), Wrapped(offset.y, size.y)};
    for (BackgroundScrollItem& item : _items) {
        // Starting from the original share keeps rounding errors from piling up over many calls.
        item.position = Fraction(Share(offset, size) + item.originPosition);
        Place(item, true);
    }
    return offset;
}

void BackgroundHorizontalScroll::OnCreate() {
    CollectItems<Renderer>();
}

void BackgroundHorizontalScroll::OnUpdate() {
    Advance({_worldVelocity * Time::Delta(), 0}, false);
}

void BackgroundScroll::OnCreate() {
    CollectItems<Renderer>();
}

void BackgroundScroll::OnUpdate() {
    Advance(_worldVelocity * Time::Delta(), true);
}

} // namespace Ruridid
