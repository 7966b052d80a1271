/*
 * Fades vertex alphas near a ray and completes the wipe once enough of them are low. A touch only
 * sets targets and queues the vertices; Update then moves the queued alphas and writes them to the
 * mesh. The same touch reports vertices already faded, which the auto-complete counts.
 */
#include "kit/imageerase/ImageMesh.h"

#include "kit/learnwrite/SplineMeshBuilders.h"

namespace Ruridid {

void ColorUpdate::SetBlend(float value, bool immediately) {
    _entry.GetTarget().SetLerpPosition(value);
    if (immediately)
        _entry.Apply();
}

ImageMeshPresenter::ImageMeshPresenter(ImageMeshView& view) : view(view), _mesh(view.GetMeshInstance()) {
    // Colours are sized first and positions cached next, because CreateColorsUpdate counts the
    // positions and reads the alphas.
    _mesh.colors.assign(_mesh.vertices.size(), Color{0, 0, 0, 0});
    CacheWorldVertices();
    CreateColorsUpdate();
}

void ImageMeshPresenter::CacheWorldVertices() {
    for (const Vec3& vertex : _mesh.vertices)
        _worldVertices.push_back(view.Object().TransformPoint(vertex));
}

void ImageMeshPresenter::CreateColorsUpdate() {
    for (int i = 0; i < VerticesCount(); ++i)
        _colorsUpdate.emplace_back(i, _mesh.colors[size_t(i)].a, view.LerpK());
}

void ImageMeshPresenter::UpdateColorsByRay(const Ray& ray) {
    onNewCycleUpdate();
    for (size_t i = 0; i < _worldVertices.size(); ++i) {
        // Reads the alpha from before this touch's fade, so newly hit vertices count only at a
        // later touch.
        if (_mesh.colors[i].a <= 0.5f)
            onUpdateColor();
        if (const float distance = GetDistance(ray, _worldVertices[i]); distance < view.Distance()) {
            ColorUpdate& update = _colorsUpdate[i];
            update.SetBlend(Erase(_mesh.colors[i].a, distance), false);
            // The flag keeps a vertex from being queued twice while it still fades.
            if (!std::exchange(update.isActive, true))
                _activeUpdates.push_back(&update);
        }
    }
}

void ImageMeshPresenter::Update(float dt) {
    for (ColorUpdate* update : _activeUpdates) {
        update->Update(dt);
        update->isActive = !update->IsEqual();
        _mesh.colors[size_t(update->index)].a = update->Blend();
    }
    // Dropped only after the loop has written the final alpha.
    std::erase_if(_activeUpdates, [](const ColorUpdate* update) { return !update->isActive; });
}

void ImageMeshPresenter::FillMeshByColor(Color color) {
    std::ranges::fill(_mesh.colors, color);
    // Moves the glides along too, or a running fade would write its old alpha back.
    for (ColorUpdate& update : _colorsUpdate)
        update.SetBlend(color.a, true);
}

float ImageMeshPresenter::Erase(float origin, float distance) const {
    // With divider 1.5 and power 10, distance 0.75 gives 0.5^10, about 0.001; from 1.5 outwards
    // `origin` stays.
    return Clamp01(std::min(origin, std::pow(InverseLerp(0, view.DistanceDivider(), distance), float(view.UPow()))));
}

float ImageMeshPresenter::GetDistance(const Ray& ray, Vec3 point) {
    // This is the distance to the ray's line only if `direction` has unit length.
    return glm::length(glm::cross(ray.direction, point - ray.origin));
}

Mesh& ImageMeshView::GetMeshInstance() {
    Mesh& mesh = Object().Get<MeshRenderer>().mesh;
    if (mesh.vertices.empty() && _gridCells > 0) {
        SplineMeshCache grid;
        for (int row = 0; row <= _gridCells; ++row) {
            for (int column = 0; column <= _gridCells; ++column) {
                // With 40 cells and size 6, `uv` runs from 0 to 1 and positions from -3 to 3, over
                // 41 x 41 vertices.
                const Vec2 uv = Vec2(column, row) / float(_gridCells);
                grid.AddVertex({{(uv - 0.5f) * _gridSize, 0}, uv, {}});
            }
        }
        grid.BuildGridIndices(_gridCells + 1, _gridCells + 1);
        grid.Apply(mesh);
    }
    return mesh;
}

void ImageMeshAutoComplete::OnCreate() {
    ImageMeshPresenter& mesh = _meshView->GetPresenter();
    mesh.onNewCycleUpdate += Bind(this, [this] { _amount = 0; });
    mesh.onUpdateColor += Bind(this, &ImageMeshAutoComplete::TryComplete);
}

void ImageMeshAutoComplete::TryComplete() {
    ImageMeshPresenter& mesh = _meshView->GetPresenter();
    // Of 1681 vertices at 0.5, the 841st report in one touch passes.
    if (_isComplete || float(++_amount) / float(mesh.VerticesCount()) <= _completeCondition)
        return;
    // Set before the fill, since the touch's loop goes on and reports the remaining vertices, now
    // perhaps cleared.
    _isComplete = true;
    mesh.FillMeshByColor(_color);
    onComplete();
}

} // namespace Ruridid
