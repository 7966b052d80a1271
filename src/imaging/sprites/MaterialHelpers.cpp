/*
 * Carries values from the scene into materials, sprite colours and sizes, mostly once per frame or
 * physics step. The components that feed a renderer's material write through OwnMaterial, whereas
 * TovuMaterialsColor writes straight into the materials it lists. Grass heights take the opposite
 * path: they are read from the material and stored in the sprite's colour.
 */
#include "imaging/sprites/MaterialHelpers.h"

#include "engine/base/Log.h"

namespace Ruridid {
namespace {

template <class T>
std::vector<Ref<T>> RefsBelow(const SceneObject& object) {
    const std::vector<T*> found = object.FindAllInChildren<T>();
    return {found.begin(), found.end()};
}

template <class T>
void SetAlphas(const std::vector<Ref<T>>& renderers, float alpha) {
    // The lists are kept between frames, so a reference may be null by now and is skipped.
    for (const Ref<T>& renderer : renderers)
        if (renderer)
            renderer->color.a = alpha;
}

} // namespace

void TovuMaterialsColor::OnLateUpdate() {
    for (const std::shared_ptr<Material>& material : _materials)
        if (material)
            material->SetColor(_colorPropertyName, _color);
}

void TovuSpriteMaterialCenter::OnBeforeRender() {
    Object().Get<Sprite>().OwnMaterial().SetVector(_centerPropertyName, {Object().Position(), 0});
}

void TovuSpriteMaterialTextureTransform::OnBeforeRender() {
    Object().Get<Sprite>().OwnMaterial().SetMatrix(_textureTransformName, Object().WorldToLocal());
}

void VignetingSprite::OnUpdate() {
    // The size doubles the camera's and adds a margin: an orthographic size of 5 with an aspect of
    // 1.6 gives 16.1 by 10.1.
    if (Sprite* sprite = Object().Find<Sprite>(); sprite && vignetingCamera)
        sprite->size = 2 * vignetingCamera->OrthographicSize() * Vec2(vignetingCamera->Aspect(), 1) + 0.1f;
}

void GrassSpritesPackH::OnCreate() {
    if (_applyOnUpdate)
        Apply();
}

void GrassSpritesPackH::Apply() {
    for (Sprite* sprite : Object().FindAllInChildren<Sprite>()) {
        const Material* material = sprite->material.get();
        if (!material || !material->HasNumber(_heightMin) || !material->HasNumber(_heightMax))
            continue;
        const RangeFloat heights{material->GetFloat(_heightMin), material->GetFloat(_heightMax)};
        // Limits that span nothing would leave no range to measure in, so blue becomes 0.
        sprite->color.b = heights.Length() > 0 ? heights.UnLerp(sprite->Object().Position().y) : 0;
    }
}

void TovuFur::OnCreate() {
    _renderer = &Object().Get<MeshRenderer>();
    _prevPositions.push_back(listenBone->Position());
}

void TovuFur::OnPhysicsStep() {
    // Trimming comes before the sum, so at most framesCount earlier positions count. A negative
    // framesCount is taken as 0, since the loop would otherwise go on popping an empty deque.
    while (std::ssize(_prevPositions) > std::max(framesCount, 0))
        _prevPositions.pop_front();
    const Vec3 position = listenBone->Position();
    Vec3 force;
    // Older positions lie further back and pull harder. A bone moving 0.1 per step along x, with
    // three positions kept, sums to -0.1 - 0.2 - 0.3 = -0.6, and a scale of 10 makes it -6.
    for (const Vec3& earlier : _prevPositions)
        force += earlier - position;
    force *= scale;
    _renderer->OwnMaterial().SetVector(
        kForceGlobal, {clampForce.Clamp(force.x), clampForce.Clamp(force.y), clampForce.Clamp(force.z), 0});
    _prevPositions.push_back(position);
}

void TovuFur::TestColors() {
    const std::vector<Color>& colors = _renderer->mesh.colors;
    // With fewer than 200 colours the two stretches overlap: of 150, those from 75 to 99 are
    // logged twice.
    for (const size_t first : {size_t(0), colors.size() / 2})
        for (size_t i = first; i < std::min(first + 100, colors.size()); ++i)
            Log::Info("{0}", colors[i].a);
}

void RenderersGroup::SetChildsEnabled(bool enabled) {
    for (Renderer* renderer : Object().FindAllInChildren<Renderer>())
        renderer->SetEnabled(enabled);
}

void SpritesBlendGroup::ReloadChilds() {
    _childs = RefsBelow<Sprite>(Object());
    // Without _includeTexts the present _childTexts stay as they are, and OnLateUpdate still fades
    // them.
    if (_includeTexts)
        _childTexts = RefsBelow<Text>(Object());
}

void SpritesBlendGroup::OnLateUpdate() {
    if (_getChildsOnUpdate)
        ReloadChilds();
    SetAlphas(_childs, _alpha);
    SetAlphas(_childTexts, _alpha);
}

} // namespace Ruridid
