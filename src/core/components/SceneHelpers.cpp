/*
 * Gives scene objects small behaviours driven by their own enable, disable and update calls, and
 * registers these component types together with those from the UI helpers.
 */
#include "core/components/SceneHelpers.h"

#include "core/components/UiHelpers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/scene/App.h"
#include "engine/text/Text.h"

#include <cmath>

namespace Ruridid {

void ParticlesTrigger::OnCreate() {
    _particleSystem = Object().FindInChildren<Particles>();
}

void ParticlesTrigger::OnEnable() {
    if (_particleSystem)
        _particleSystem->Play();
}

void ParticlesTrigger::OnDisable() {
    if (_particleSystem)
        _particleSystem->Stop();
}

void Collider2DGroup::SetCollidersEnabled(bool enabled) {
    for (Collider* collider : Object().FindAllInChildren<Collider>())
        collider->SetEnabled(enabled);
}

void TovuFpsCounter::OnCreate() {
    _text = Object().Get<Text>();
}

void TovuFpsCounter::OnUpdate() {
    // Unscaled, so slowed or stopped game time does not distort the rate.
    _timer += Time::UnscaledDelta();
    // Ten frames over 0.2 s show 50. The timer check prevents a division by zero; counting then
    // simply goes on.
    if (++_frameCounter < _framesCount || _timer <= 0)
        return;
    _text->SetText(std::to_string(std::lrint(float(_frameCounter) / _timer)));
    _frameCounter = 0;
    _timer = 0;
}

void RegisterSceneHelpers(Registry& registry) {
    registry.Add<Collider2DGroup, EventTrigger, ParticlesTrigger, TovuFpsCounter>();
    registry.Add<ImageMaterialReplaceTrigger, ParticlesTriggerByCanvas, RectTransformDuplicate>();
}

} // namespace Ruridid
