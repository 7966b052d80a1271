/*
 * Lays the snake's body along the path its head has taken. The head stays in place, so each scroll
 * step moves the recorded path back, adds the head's position in front and cuts off what the body
 * no longer covers. SnakeTrail then sets segments and tail at fixed distances along that path and
 * decides from their layout in which direction the letters run. The segment count doubles as the
 * index of the next letter to eat.
 */
#include "minigames/building/radizaziza/SnakeBody.h"

#include "data/content/ContentUnit.h"
#include "engine/render/DrawScope.h"
#include "engine/text/Text.h"
#include "minigames/building/radizaziza/SnakeSteering.h"

namespace Ruridid::Minigames::Radizaziza {

SnakePolyLengthList::SnakePolyLengthList()
    : PolyLengthList<Vec2>([](const Vec2& a, const Vec2& b) { return glm::distance(a, b); },
                           [](const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }) {}

void SnakePolyLengthList::Offset(Vec2 offset) {
    for (Vec2& vertex : Vertices())
        vertex += offset;
}

void SnakePolyGeometry::LimitLength(float limit) {
    if (Count() > 0)
        _polyLength.LimitLength(limit);
}

SegmentInfo SnakePolyGeometry::GetSegmentInfo(float length) const {
    if (Count() == 0)
        return {};
    // The lookup gives the edge that holds this length and the fraction u along it. For an edge
    // from (0, 0) to (0, -4) and u of 0.25, the result is the point (0, -1) with direction (0,
    // -1). Clamping keeps the point on the edge, and an edge of no length gives a zero direction
    // instead of a division by zero.
    const LengthLookupResult edge = _polyLength.GetLookupResult(length);
    const Vec2 p1 = _polyLength.GetPoint(edge.min), p2 = _polyLength.GetPoint(edge.max);
    const Vec2 along = p2 - p1;
    const float size = glm::length(along);
    return {p1 + Clamp01(edge.u) * along, size > 0 ? along / size : Vec2()};
}

void SnakeSegment::OnCreate() {
    _sortingGroup = Object().Find<SortingGroup>();
}

Vec2 SnakeSegment::Position() const {
    return Vec2(Object().Position());
}

void SnakeSegment::SetPosition(Vec2 position) {
    Object().SetPosition(Vec3(position, 0));
}

void SnakeSegment::SetDirection(Vec2 direction) {
    // Kept even when there is no _direction to turn, because the trail counts these values to
    // choose the reading order.
    _directionValue = -direction;
    if (_direction)
        _direction->SetDirection(_directionValue);
}

void SnakeSegment::SetFlip(bool flip) {
    if (_direction)
        _direction->Flip = flip;
}

void SnakeSegment::SetSortingOrder(int order) {
    if (_sortingGroup)
        _sortingGroup->order = order;
}

void SnakeSegment::SetLetter(IContentUnit* unit) {
    // _hasUnit tells a segment that was never set from one set to null, so a first null still
    // clears the text it was made with.
    if ((_hasUnit && unit == _unit) || !_text)
        return;
    _unit = unit;
    _hasUnit = true;
    _text->SetText(unit ? unit->GetValue() : std::string());
}

void SnakeTrail::OnCreate() {
    const Vec2 head = HeadPosition();
    _snakePolyGeometry.AddHead(head);
    // Builds a short straight path, so the body has a direction before the first move. By default
    // ten steps of 0.05 leave the oldest point 0.5 to the left of the head.
    for (int i = 0; i < _startUpdates; ++i) {
        _snakePolyGeometry.UpdateScroll(-_startOffset / float(_startUpdates));
        _snakePolyGeometry.AddHead(head);
    }
}

Vec2 SnakeTrail::HeadPosition() const {
    return Vec2(_headBone->Position());
}

// The head's path is kept, so the next body is laid along it; the next scroll step cuts it to the
// tail's length.
void SnakeTrail::Clear() {
    for (const Ref<SnakeSegment>& segment : _segments)
        if (segment)
            segment->Object().Destroy();
    _segments.clear();
    _units.clear();
    _segmentCount = 0;
}

void SnakeTrail::AddSegments(int count) {
    // Only the count grows here. The segment objects are made in the next UpdateScroll, so
    // listeners to NewSegments do not find them in Segments() yet.
    _segmentCount += count;
    NewSegments();
}

void SnakeTrail::AddUnits(const std::vector<IContentUnit*>& units) {
    if (!_units.empty()) {
        // The gap takes a segment of its own that is never eaten, hence the extra count. After a
        // finished word of three letters the gap is unit 3, and the count of 4 points at the new
        // word's first letter.
        _units.push_back(nullptr);
        ++_segmentCount;
    }
    _units.insert(_units.end(), units.begin(), units.end());
}

IContentUnit* SnakeTrail::GetCurrentUnit() const {
    return _segmentCount < std::ssize(_units) ? _units[size_t(_segmentCount)] : nullptr;
}

void SnakeTrail::UpdateScroll(Vec2 offset, float) {
    // The old points move before the head is added, as the new point already stands where the head
    // is.
    _snakePolyGeometry.UpdateScroll(-offset);
    _snakePolyGeometry.AddHead(HeadPosition());
    // With the default lengths, three segments give 2 * 3 + 2 = 8: the segments sit at 2, 4 and 6
    // and the tail at 8.
    const float limit = _segmentLength * float(_segmentCount) + _tailLength;
    _snakePolyGeometry.LimitLength(limit);
    for (int i = 0; i < _segmentCount; ++i) {
        if (std::ssize(_segments) < i + 1) {
            SnakeSegment& made = _segmentFactory->Instantiate();
            made.Object().SetActive(true);
            _segments.emplace_back(&made);
        }
        SnakeSegment& segment = *_segments[size_t(i)];
        const SegmentInfo info = _snakePolyGeometry.GetSegmentInfo(_segmentLength * float(i + 1));
        segment.SetFlip(false);
        segment.SetPosition(info.Position);
        segment.SetDirection(info.Direction);
        segment.SetSortingOrder(-i);
    }
    const SegmentInfo info = _snakePolyGeometry.GetSegmentInfo(limit);
    _tail->SetPosition(info.Position);
    _tail->SetDirection(info.Direction);
    _tail->SetSortingOrder(-_segmentCount);
    // Comes last, since the choice reads the positions and directions just set.
    UpdateText(IsTextFlipped());
}

bool SnakeTrail::IsTextFlipped() const {
    if (_segments.empty())
        return false;
    Vec2 min = _segments.front()->Position(), max = min;
    for (const Ref<SnakeSegment>& segment : _segments) {
        min = glm::min(min, segment->Position());
        max = glm::max(max, segment->Position());
    }
    const Vec2 size = max - min;
    // The longer side of the box around the segments decides which axis counts; equal sides go by
    // y.
    return size.y < size.x ? IsTextFlippedByX() : IsTextFlippedByY();
}

bool SnakeTrail::IsTextFlippedByX() const {
    const auto right = std::ranges::count_if(_segments, [](const auto& segment) { return segment->Direction().x > 0; });
    // Directions point to the head, so a majority facing right means the head is on the right,
    // where the first letter would make the word read backwards. A tie, such as 2 of 4, does not
    // flip.
    return right > std::ssize(_segments) - right;
}

bool SnakeTrail::IsTextFlippedByY() const {
    const auto down = std::ranges::count_if(_segments, [](const auto& segment) { return segment->Direction().y < 0; });
    return down > std::ssize(_segments) - down;
}

void SnakeTrail::UpdateText(bool reverse) {
    const size_t count = std::min(_segments.size(), _units.size());
    for (size_t k = 0; k < count; ++k) {
        // Reversed, three segments take letter 0 on segment 2, letter 1 on segment 1 and letter 2
        // on segment 0, so the eaten part starts at the tail.
        const size_t segment = reverse ? _segments.size() - 1 - k : k;
        _segments[segment]->SetLetter(_units[k]);
    }
}

} // namespace Ruridid::Minigames::Radizaziza
