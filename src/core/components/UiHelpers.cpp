/*
 * Ties interface state to what is drawn: an image's material, particles below a canvas, and
 * rectangles that take the size of another. The particle component works in OnLateUpdate: it
 * refreshes its lists of enclosing canvases and groups when the world's structure version has
 * changed, then stops, fades or plays. Those decisions end in SetParticlesEnabled, which acts only
 * on a change.
 */
#include "core/components/UiHelpers.h"

#include "engine/scene/World.h"

namespace Ruridid {

void ImageMaterialReplaceTrigger::OnCreate() {
    _image = Object().Get<Image>();
    _origin = _image->material;
}

void ImageMaterialReplaceTrigger::SetMaterial(const std::shared_ptr<Material>& material) {
    if (_image)
        _image->material = material;
}

void ParticlesTriggerByCanvas::OnCreate() {
    _particleSystem = Object().FindInChildren<Particles>();
    for (Particles* particles : Object().FindAllInChildren<Particles>())
        _renderers.emplace_back(particles);
}

void ParticlesTriggerByCanvas::FindParents() {
    _parentCanvases.clear();
    _parentGroups.clear();
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        for (Canvas* canvas : object->FindAll<Canvas>())
            _parentCanvases.emplace_back(canvas);
        for (AlphaGroup* group : object->FindAll<AlphaGroup>())
            _parentGroups.emplace_back(group);
    }
}

void ParticlesTriggerByCanvas::OnLateUpdate() {
    // An animator adds its group only when it first fades something.
    if (const uint64_t version = World::Current().StructureVersion(); std::exchange(_version, version) != version)
        FindParents();
    // A disabled canvas wins over the groups and over blending, so this test comes first.
    if (std::ranges::any_of(_parentCanvases, [](const Ref<Canvas>& canvas) { return canvas && !canvas->IsEnabled(); }))
        return SetParticlesEnabled(false);
    if (_blendMaterial)
        FadeMaterials();
    // With no groups above, all_of is true and the particles run. At a cut-off of 0.5, a group at
    // exactly 0.5 already stops them.
    SetParticlesEnabled(_blendMaterial || std::ranges::all_of(_parentGroups, [this](const Ref<AlphaGroup>& group) {
                            return !group || group->alpha > _alphaCutOff;
                        }));
}

void ParticlesTriggerByCanvas::FadeMaterials() {
    // Nested fades multiply: two groups at 0.5 give 0.25, and no groups give 1.
    float alpha = 1;
    for (const Ref<AlphaGroup>& group : _parentGroups)
        alpha *= group ? group->alpha : 1;
    for (const Ref<Particles>& renderer : _renderers) {
        if (renderer) {
            Material& material = renderer->OwnMaterial();
            material.SetColor(_colorPropertyName, material.GetColor(_colorPropertyName).WithAlpha(alpha));
        }
    }
}

void ParticlesTriggerByCanvas::SetParticlesEnabled(bool enabled) {
    if (!_particleSystem || std::exchange(_areParticlesEnabled, enabled) == enabled)
        return;
    if (enabled) {
        _particleSystem->Play();
    } else {
        _particleSystem->Stop();
        _particleSystem->Clear();
    }
}

void RectTransformDuplicate::OnLateUpdate() {
    if (!_origin)
        return;
    // With a bool vector, glm::mix selects per axis instead of blending. With only the width
    // applied, a 100x40 duplicate of a 200x80 origin becomes 200x40.
    for (const Ref<UiRect>& duplicate : _duplicates)
        if (duplicate)
            duplicate->SetSize(glm::mix(duplicate->Size(), _origin->Size(), glm::bvec2(_applyWidth, _applyHeight)));
}

} // namespace Ruridid
