#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

class Particles;

/// Plays the first particle system on or below its object for as long as it is enabled. Particles already emitted
/// live out their time.
class ParticlesTrigger : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Particles> _particleSystem;

    BOOST_DESCRIBE_CLASS(ParticlesTrigger, (Component), (), (), ())
};

} // namespace Ruridid
