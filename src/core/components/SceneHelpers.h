#pragma once

#include "core/components/EventTrigger.h"
#include "core/components/ParticlesTrigger.h"

namespace Ruridid {

class Text;

/// Makes the colliders of its object and its active children follow its own enabled state.
class Collider2DGroup : public Component {
    void OnEnable() override { SetCollidersEnabled(true); }
    void OnDisable() override { SetCollidersEnabled(false); }
    void SetCollidersEnabled(bool enabled);

    BOOST_DESCRIBE_CLASS(Collider2DGroup, (Component), (), (), ())
};

/// Shows the frames a second in the text on its object.
class TovuFpsCounter : public Component {
    void OnCreate() override;
    void OnUpdate() override;

    /// Frames in one measurement.
    int _framesCount = 10;

    Ref<Text> _text;
    int _frameCounter = 0;
    float _timer = 0;

    BOOST_DESCRIBE_CLASS(TovuFpsCounter, (Component), (), (), (_framesCount))
};

/// Registers the small components that scenes use to get common behaviour without code.
void RegisterSceneHelpers(Registry& registry);

} // namespace Ruridid
