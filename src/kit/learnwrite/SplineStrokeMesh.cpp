/*
 * Keeps ribbon meshes in step with their spline and amounts, and spreads one amount over several
 * strokes. Setters only store values; the late update compares them with what was last built and
 * rebuilds on a difference.
 */
#include "kit/learnwrite/SplineStrokeMesh.h"

namespace Ruridid {

void SplineMeshAmountBase::Validate() {
    GetRenderer();
    if (!_sprite)
        throw ContentError("a ribbon needs a _sprite");
}

void SplineMeshAmountBase::OnLateUpdate() {
    if (!_spline)
        return;
    // A ribbon that nothing has changed since it was built is left as it is: most stand still most of the time.
    const BuiltFrom now{_sprite, _startAmount, _finishAmount, _color};
    if (_built && now == _builtFrom && _splineGeometry.points == _spline->points &&
        _splineGeometry.detail == _spline->detail && _splineGeometry.loop == _spline->loop)
        return;
    _spline->CopyTo(_splineGeometry);
    Build(_splineGeometry, _tovuMesh);
    // Fields outside the comparison, such as `_spriteScale`, rely on OnFieldsChanged clearing this
    // flag.
    _built = true;
    _builtFrom = now;
    MeshRenderer& renderer = GetRenderer();
    _tovuMesh.Apply(renderer.mesh);
    renderer.image = _sprite;
}

void SplineSlicedMeshAmount::SetAmount(float value) {
    for (const auto& mesh : _slicedMeshes) {
        mesh->SetFinishAmount(value);
        if (_blendColor)
            mesh->SetColor(mesh->GetColor().WithAlpha(value));
    }
}

void SplineSlicedMeshChildAmountController::CacheChildren() {
    const auto children = Object().FindAllInChildren<SplineSlicedMeshAmount>();
    _amounts.assign(children.begin(), children.end());
}

void SplineSlicedMeshChildAmountController::OnLateUpdate() {
    // Each child gets its own unit of the scaled amount: with three children, 0.5 becomes 1.5, so
    // they receive 1, 0.5 and 0.
    for (size_t i = 0; i < _amounts.size(); ++i)
        _amounts[i]->SetAmount(Clamp01(_amount * float(_amounts.size()) - float(i)));
}

} // namespace Ruridid
