/*
 * Turns authored splines into geometry that can be measured, followed or tested for containment. A
 * path measures its spline once in Init and then only looks positions up in each late update,
 * though it reads the loop flag afresh. An area keeps the curves of its last refresh, and its
 * inside tests use those.
 */
#include "kit/splines/TovuSpline.h"

namespace Ruridid {

void TovuSpline::CopyTo(TovuSplineGeometry& target) const {
    target.loop = loop;
    target.detail = detail;
    target.points = points;
}

void TovuSpline::CopyToWorld(TovuSplineGeometry& target) const {
    CopyTo(target);
    // Only the copy is transformed, so the authored points stay in local space.
    for (TovuSplinePoint& point : target.points)
        point = point.Transform(Object().LocalToWorld());
}

void TovuSpline::CopyFrom(const TovuSplineGeometry& source) {
    loop = source.loop;
    points = source.points;
}

PolyLength<TovuSplinePointInfo> TovuSpline::MeasureInWorld(int samplesPerCurve) const {
    TovuSplineGeometry geometry;
    CopyToWorld(geometry);
    std::vector<TovuSplinePointInfo> samples;
    geometry.GetDrawVertices(samples, samplesPerCurve);
    return {std::move(samples), TovuSplinePointInfo::Distance, TovuSplinePointInfo::Lerp};
}

void TovuSplinePath::Init() {
    _splineLength = _spline->MeasureInWorld(_detail);
}

void TovuSplinePath::OnLateUpdate() {
    if (!_splineLength)
        return;
    _splineLength->loop = _spline->loop;
    // As shares of a length of 20, an amount of 0.25 and an offset of 0.1 give a distance of 7.
    const auto [position, tangent] =
        _splineLength->GetPoint((_amount + _offset) * (_normalizedAmount ? _splineLength->Length() : 1));
    // Aims from where the target still stands to one tangent beyond its new place, so this must
    // come before SetPosition.
    const Vec3 ahead = Normalized(position + tangent - _target->Position()), up(0, 0, 1);
    // A heading parallel to up, or a zero one, defines no look rotation, so the target keeps the
    // one it has.
    if (!Coincide(glm::cross(up, ahead), {}))
        _target->SetRotation(glm::quatLookAtLH(ahead, up));
    _target->SetPosition(position);
}

void TovuSplinesPoly::RefreshCurves(const SceneObject* inverseTransform) {
    if (useChildren) {
        const auto children = Object().FindAllInChildren<TovuSpline>();
        splines.assign(children.begin(), children.end());
    }
    std::vector<TovuSpline*> outline;
    for (const auto& spline : splines)
        outline.push_back(&*spline);
    BezierCurvesFilter filter(outline);
    if (inverseTransform)
        filter.InversTransorm(inverseTransform->LocalToWorld());
    _curves = std::move(filter.curves);
}

} // namespace Ruridid
