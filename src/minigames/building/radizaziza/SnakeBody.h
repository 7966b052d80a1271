#pragma once

#include "kit/splines/PolyLength.h"
#include "minigames/building/radizaziza/ScrollListener.h"
#include "shell/assets/Factories.h"

namespace Ruridid {
class IContentUnit;
class SortingGroup;
class Text;
} // namespace Ruridid

namespace Ruridid::Minigames::Radizaziza {

class SnakeDirection;

/// A point of the body's path, and the way the path runs there, away from the head.
struct SegmentInfo {
    Vec2 Position;
    Vec2 Direction;
};

/// The path of the head, from the head back.
class SnakePolyLengthList : public PolyLengthList<Vec2> {
public:
    SnakePolyLengthList();
    int Count() const { return int(Vertices().size()); }
    /// Moves every vertex, which leaves the lengths as they are.
    void Offset(Vec2 offset);
};

class SnakePolyGeometry {
public:
    int Count() const { return _polyLength.Count(); }
    void AddHead(Vec2 position) { _polyLength.InsertFirst(position); }
    void LimitLength(float limit);
    SegmentInfo GetSegmentInfo(float length) const;
    void UpdateScroll(Vec2 offset) { _polyLength.Offset(offset); }
    void Clear() { _polyLength = SnakePolyLengthList(); }

private:
    SnakePolyLengthList _polyLength;
};

/// Holds a path of its own; nothing uses it.
class SnakeMove : public Component {
public:
    SnakePolyGeometry& Geometry() { return _geometry; }

private:
    SnakePolyGeometry _geometry;

    BOOST_DESCRIBE_CLASS(SnakeMove, (Component), (), (), ())
};

/// One piece of the body, or the tail, which shows an eaten letter upright.
class SnakeSegment : public Component {
public:
    Vec2 Position() const;
    Vec2 Direction() const { return _directionValue; }
    void SetPosition(Vec2 position);
    /// Faces the piece against the path's direction, towards the head.
    void SetDirection(Vec2 direction);
    void SetFlip(bool flip);
    void SetSortingOrder(int order);
    void SetLetter(IContentUnit* unit);

private:
    void OnCreate() override;

    Ref<SnakeDirection> _direction;
    Ref<Text> _text;
    Ref<SortingGroup> _sortingGroup;
    Vec2 _directionValue{1, 0};
    IContentUnit* _unit = nullptr;
    bool _hasUnit = false;

    BOOST_DESCRIBE_CLASS(SnakeSegment, (Component), (), (), (_direction, _text))
};

class SnakeSegmentFactory : public PrefabFactoryBehaviour<SnakeSegment> {
    BOOST_DESCRIBE_CLASS(SnakeSegmentFactory, (PrefabFactoryBehaviour), (), (), ())
};

/// The body: a segment with an eaten letter at every `_segmentLength` along the head's path, and a tail.
class SnakeTrail : public Component, public IScrollListener {
public:
    void SetContent(std::vector<IContentUnit*> units) { _units = std::move(units); }
    void Clear();
    void AddSegments(int count);
    /// Not used by the game: starts a further word after a gap.
    void AddUnits(const std::vector<IContentUnit*>& units);
    bool IsLastUnit() const { return _segmentCount == int(_units.size()); }
    IContentUnit* GetCurrentUnit() const;
    int SegmentCount() const { return _segmentCount; }
    int CurrentUnitIndex() const { return _segmentCount; }
    int UnitsCount() const { return int(_units.size()); }
    const std::vector<Ref<SnakeSegment>>& Segments() const { return _segments; }
    SnakeSegment& Tail() const { return *_tail; }
    void UpdateScroll(Vec2 offset, float dt) override;
    bool IsTextFlipped() const;
    bool IsTextFlippedByX() const;
    bool IsTextFlippedByY() const;
    void UpdateText(bool reverse);

    Event<> NewSegments;

private:
    void OnCreate() override;
    Vec2 HeadPosition() const;

    Ref<SceneObject> _headBone;
    float _segmentLength = 2;
    float _tailLength = 2;
    Ref<SnakeSegment> _tail;
    Ref<SnakeSegmentFactory> _segmentFactory;
    Vec2 _startOffset{0.5f, 0};
    int _startUpdates = 10;

    std::vector<IContentUnit*> _units;
    SnakePolyGeometry _snakePolyGeometry;
    std::vector<Ref<SnakeSegment>> _segments;
    int _segmentCount = 0;

    BOOST_DESCRIBE_CLASS(SnakeTrail, (Component), (), (),
                         (_headBone, _segmentLength, _tailLength, _tail, _segmentFactory, _startOffset, _startUpdates))
};

} // namespace Ruridid::Minigames::Radizaziza
