/*
 * Turns a target or a path into the hand's position on the canvas. Each setter replaces a stored
 * strategy object, and OnLateUpdate asks that object for a point and writes it to the hand's
 * rectangle. The strategies' base classes hold the converter and pass it to OnApply, so a subclass
 * has only to choose what to convert. Until a setter has been called, the hand is left where it
 * is.
 */
#include "minigames/framework/hints/VirtualFingerPlacement.h"

#include "engine/ui/UiRect.h"
#include "kit/splines/BezierCurve.h"
#include "kit/splines/PolyLength.h"
#include "kit/splines/TovuSpline.h"
#include "minigames/framework/hints/VirtualFingerConverter.h"

namespace Ruridid {

namespace {

class VirtualFingerTarget : public IVirtualFingerPosition {
public:
    explicit VirtualFingerTarget(Ref<VirtualFingerConverter> converter) : _converter(converter) {}
    Vec2 Apply() final { return OnApply(*_converter); }

private:
    virtual Vec2 OnApply(const VirtualFingerConverter& converter) = 0;

    Ref<VirtualFingerConverter> _converter;
};

class VirtualFingerUITarget final : public VirtualFingerTarget {
public:
    // The position is worked out at construction too, so there is a valid one to fall back on even
    // if the target is destroyed before the first Apply.
    VirtualFingerUITarget(Ref<VirtualFingerConverter> converter, UiRect& target)
        : VirtualFingerTarget(converter), _target(target), _lastPosition(converter->UIToCanvasCenterAnchor(target)) {}

private:
    Vec2 OnApply(const VirtualFingerConverter& converter) override {
        if (_target)
            _lastPosition = converter.UIToCanvasCenterAnchor(*_target);
        return _lastPosition;
    }

    Ref<UiRect> _target;
    Vec2 _lastPosition;
};

class VirtualFingerWorldTarget final : public VirtualFingerTarget {
public:
    VirtualFingerWorldTarget(Ref<VirtualFingerConverter> converter, std::shared_ptr<TouchWorldTarget> target)
        : VirtualFingerTarget(converter), _target(std::move(target)) {}

private:
    Vec2 OnApply(const VirtualFingerConverter& converter) override {
        // A default Vec2 is the middle of the canvas, because the converter counts from the
        // centre.
        return _target ? converter.WorldToCanvasCenterAnchor(_target->Position()) : Vec2();
    }

    std::shared_ptr<TouchWorldTarget> _target;
};

class VirtualFingerPath : public IVirtualFingerPath {
public:
    explicit VirtualFingerPath(Ref<VirtualFingerConverter> converter) : _converter(converter) {}
    Vec2 Apply(float amount) final { return OnApply(*_converter, amount); }

private:
    virtual Vec2 OnApply(const VirtualFingerConverter& converter, float amount) = 0;

    Ref<VirtualFingerConverter> _converter;
};

class VirtualFingerWorldPoints final : public VirtualFingerPath {
public:
    VirtualFingerWorldPoints(Ref<VirtualFingerConverter> converter, Ref<SceneObject> start, Ref<SceneObject> finish)
        : VirtualFingerPath(converter), _start(start), _finish(finish) {}

private:
    Vec2 OnApply(const VirtualFingerConverter& converter, float amount) override {
        if (!_start || !_finish)
            return {};
        // Both ends are projected first and blended on the canvas, so the hand moves in a straight
        // line there whatever the camera's perspective. Ends at (-200, 0) and (200, 100) with
        // amount 0.25 give (-100, 25). Projecting anew on each call lets the path follow moving
        // objects.
        return Lerp(converter.WorldToCanvasCenterAnchor(_start->Position()),
                    converter.WorldToCanvasCenterAnchor(_finish->Position()), amount);
    }

    Ref<SceneObject> _start, _finish;
};

class VirtualFingerSpline final : public VirtualFingerPath {
public:
    // The spline is measured once, here, so later changes to its shape do not reach this path. The
    // camera's movement still does, because OnApply projects the point each time.
    VirtualFingerSpline(Ref<VirtualFingerConverter> converter, const TovuSpline& spline)
        : VirtualFingerPath(converter), _splineLength(spline.MeasureInWorld(spline.detail)) {}

private:
    Vec2 OnApply(const VirtualFingerConverter& converter, float amount) override {
        // The amount is a share of the measured length, not of the number of curve segments: on a
        // path 8 long, 0.5 asks for the point 4 along it.
        return converter.WorldToCanvasCenterAnchor(_splineLength.GetPoint(_splineLength.Length() * amount).position);
    }

    PolyLength<TovuSplinePointInfo> _splineLength;
};

} // namespace

void VirtualFingerPosition::SetTarget(UiRect& position, float rotation) {
    _actualPosition = std::make_unique<VirtualFingerUITarget>(_converter, position);
    // The angle is set once per target; the frame updates change the position alone.
    _virtualFingerTransform->Object().SetLocalAngle(rotation);
}

void VirtualFingerPosition::SetTarget(std::shared_ptr<TouchWorldTarget> position, float rotation) {
    _actualPosition = std::make_unique<VirtualFingerWorldTarget>(_converter, std::move(position));
    _virtualFingerTransform->Object().SetLocalAngle(rotation);
}

void VirtualFingerPosition::OnLateUpdate() {
    if (_actualPosition)
        _virtualFingerTransform->SetAnchoredPosition(_actualPosition->Apply());
}

void VirtualFingerPathAmount::SetPoints(Ref<SceneObject> start, Ref<SceneObject> finish) {
    _path = std::make_unique<VirtualFingerWorldPoints>(_converter, start, finish);
}

void VirtualFingerPathAmount::SetSpline(const TovuSpline& spline) {
    _path = std::make_unique<VirtualFingerSpline>(_converter, spline);
}

void VirtualFingerPathAmount::OnLateUpdate() {
    // The path stores no progress of its own. A new one therefore starts wherever `_amount` stands
    // at that moment.
    if (_path)
        _virtualFingerTransform->SetAnchoredPosition(_path->Apply(_amount));
}

} // namespace Ruridid
