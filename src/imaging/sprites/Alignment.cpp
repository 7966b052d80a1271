/*
 * Places objects against a camera's view or between two markers, and varies them by noise.
 * AlignToCamera stores signed distances from an anchor, and on late update finds the anchor again
 * in the current view and adds them back. DistributeChilds passes its list to DistributeHelper,
 * whose two functions get each item's share of the way from ForEachShare. The Apply methods build
 * on the object's present position or scale, but colours are replaced.
 */
#include "imaging/sprites/Alignment.h"

#include "core/util/ObjectUtilities.h"
#include "engine/render/Sprite.h"

namespace Ruridid {
namespace {

constexpr int kX = 0, kY = 1;

Vec3 DirectionOf(const View& view, int axis) {
    return view.Rotation() * (axis == kX ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
}

// Uses a fixed 1280 by 720 window instead of the real one, so the recorded distances do not depend
// on the window at start. For perspective the half height is taken at distance 1: a field of view
// of 60 degrees gives tan 30°, about 0.577.
View DesignView(const Camera& camera) {
    const float halfHeight = camera.perspective ? std::tan(glm::radians(camera.fieldOfView / 2)) : camera.size;
    return {
        camera.Object().Position(), camera.Object().Rotation(), {camera.perspective, halfHeight, 0.3f}, {1280, 720}};
}

template <class Place>
void ForEachShare(std::span<const Ref<SceneObject>> items, Place place) {
    // Needing two items keeps the division from being by zero. A null item is skipped but keeps
    // its share: of three with the middle one null, the others still stand at 0 and 1.
    for (size_t i = 0; items.size() >= 2 && i < items.size(); ++i)
        if (items[i])
            place(*items[i], float(i) / float(items.size() - 1));
}

} // namespace

void AlignToCamera::OnCreate() {
    _camera = GameObjectLookup::ByTag<Camera>(_cameraTag);
    // Locked, the distances are computed afresh here and replace the stored ones; otherwise the
    // stored ones are used as they are.
    if (_camera && _lockByEditor)
        RecordPlaceIn(DesignView(*_camera));
}

Vec3 AlignToCamera::GetViewportZeroX(Vec3 viewportPoint) const {
    if (_alignX != AlignX::None)
        viewportPoint.x = _alignX == AlignX::Left ? 0 : _alignX == AlignX::Center ? 0.5f : 1;
    return viewportPoint;
}

Vec3 AlignToCamera::GetViewportZeroY(Vec3 viewportPoint) const {
    if (_alignY != AlignY::None)
        viewportPoint.y = _alignY == AlignY::Bottom ? 0 : _alignY == AlignY::Center ? 0.5f : 1;
    return viewportPoint;
}

// Changes one viewport coordinate and keeps the other two, so the anchor lies level with the
// object on the other axis and at the same depth.
Vec3 AlignToCamera::AnchorPoint(const View& view, Vec3 position, int axis) const {
    const Vec3 point = view.WorldToViewport(position);
    return view.ViewportToWorld(axis == kX ? GetViewportZeroX(point) : GetViewportZeroY(point));
}

void AlignToCamera::RecordPlace() {
    if (_camera)
        RecordPlaceIn(_camera->GetView());
}

// Projects onto the camera's own axes, so a rotated camera works too. With the left edge at x = -5
// and the object at 3, an unrotated camera gives 8. An axis without an anchor keeps its old value.
void AlignToCamera::RecordPlaceIn(const View& view) {
    const Vec3 position = Object().Position();
    if (_alignX != AlignX::None)
        _alignValueX = glm::dot(position - AnchorPoint(view, position, kX), DirectionOf(view, kX));
    if (_alignY != AlignY::None)
        _alignValueY = glm::dot(position - AnchorPoint(view, position, kY), DirectionOf(view, kY));
}

// Moves made elsewhere along an anchored axis are undone here unless RecordPlace is called after
// them.
void AlignToCamera::OnLateUpdate() {
    if (!_camera || (_alignX == AlignX::None && _alignY == AlignY::None))
        return;
    const View view = _camera->GetView();
    Vec3 position = Object().Position();
    if (_alignX != AlignX::None)
        position = AnchorPoint(view, position, kX) + DirectionOf(view, kX) * _alignValueX;
    // Starts from the position already corrected in x; moving along the camera's up leaves that
    // correction intact.
    if (_alignY != AlignY::None)
        position = AnchorPoint(view, position, kY) + DirectionOf(view, kY) * _alignValueY;
    Object().SetPosition(position);
}

void DistributeHelper::Distribute(Vec3 startPosition, Vec3 finishPosition, AxisFilter axisFilter,
                                  std::span<const Ref<SceneObject>> items) {
    ForEachShare(items, [&](SceneObject& item, float share) {
        Vec3 position = item.Position();
        for (int axis = 0; axis < 3; ++axis)
            if (int(axisFilter) & 1 << axis)
                position[axis] = Lerp(startPosition[axis], finishPosition[axis], share);
        item.SetPosition(position);
    });
}

void DistributeHelper::Distribute(Vec3 startPosition, Vec3 finishPosition, const Noise& offsetXNoise,
                                  const Noise& offsetYNoise, const Noise& scaleNoise,
                                  std::span<const Ref<SceneObject>> items) {
    ForEachShare(items, [&](SceneObject& item, float share) {
        // The noise is read at a distance in units, not at a share: the middle of five items over
        // 10 units reads it at 5.
        const float u = glm::distance(startPosition, finishPosition) * share;
        item.SetPosition(Lerp(startPosition, finishPosition, share) +
                         Vec3(offsetXNoise.GetNoiseValue(u), offsetYNoise.GetNoiseValue(u), 0));
        item.SetLocalScale(scaleNoise.GetNoiseValue(u));
    });
}

// Takes a copy of the list, so children added later are not spaced.
void DistributeChilds::OnCreate() {
    const std::vector<SceneObject*>& children = (_childsRoot ? *_childsRoot : Object()).Children();
    _items.assign(children.begin(), children.end());
}

void DistributeChilds::OnLateUpdate() {
    if (_start && _finish)
        DistributeHelper::Distribute(_start->Position(), _finish->Position(), _axisFilter, _items);
}

// Mirroring twice restores the object, so this is meant to be applied once to each; the offset and
// scale modules below likewise add up when repeated.
void NoiseFlipXModule::Apply(float u, SceneObject& object) const {
    if (NoiseIndex::GetNoiseValue(u, _scale, 2) == 1)
        object.SetLocalScale(object.LocalScale() * Vec3(-1, 1, 1));
}

void NoiseOffsetModule::Apply(float u, SceneObject& object) const {
    object.SetPosition(object.Position() + Vec3(_offsetX.GetNoiseValue(u), _offsetY.GetNoiseValue(u), 0));
}

void NoiseScaleModule::Apply(float u, SceneObject& object) const {
    object.SetLocalScale(object.LocalScale() * _scale.GetNoiseValue(u));
}

void SpriteNoiseColorModule::Apply(float u, SceneObject& object) const {
    for (Sprite* sprite : object.FindAllInChildren<Sprite>())
        sprite->color = {_colorR.GetNoiseValue(u), _colorG.GetNoiseValue(u), _colorB.GetNoiseValue(u),
                         _colorA.GetNoiseValue(u)};
}

} // namespace Ruridid
