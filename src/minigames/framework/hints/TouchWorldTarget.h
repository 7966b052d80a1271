#pragma once

#include "engine/scene/SceneObject.h"

namespace Ruridid {

/// A place in the world that the hint finger points at.
class TouchWorldTarget {
public:
    virtual ~TouchWorldTarget() = default;
    virtual Vec3 Position() const = 0;
};

/// Follows an object, and stays where it last saw it once that is destroyed.
class TouchTransformTarget final : public TouchWorldTarget {
public:
    explicit TouchTransformTarget(SceneObject& object) : _object(object), _lastPosition(object.Position()) {}

    Vec3 Position() const override {
        if (_object)
            _lastPosition = _object->Position();
        return _lastPosition;
    }

private:
    Ref<SceneObject> _object;
    mutable Vec3 _lastPosition;
};

class TouchPositionTarget final : public TouchWorldTarget {
public:
    explicit TouchPositionTarget(Vec3 position) : _position(position) {}

    Vec3 Position() const override { return _position; }

private:
    Vec3 _position;
};

} // namespace Ruridid
