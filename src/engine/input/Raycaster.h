#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// Finds what lies under a screen point. The pointer reaches only what an enabled raycaster finds, so disabling one
/// switches that input off.
class Raycaster : public Component {
public:
    /// Replaces `hits` by what is under the point, topmost first. Works also while disabled.
    void Raycast(Vec2 screenPosition, std::vector<PointerHit>& hits);

    /// Puts the hit that is drawn on top first; of two drawn alike, the deeper in the hierarchy.
    static void Sort(std::vector<PointerHit>& hits);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Input;

    /// Appends the hits in any order.
    virtual void Collect(const Ray& ray, std::vector<PointerHit>& hits) = 0;
    /// Whether what was hit earlier still takes the pointer, wherever it has moved to.
    virtual bool CanReach(const PointerHit& hit) const = 0;

    BOOST_DESCRIBE_CLASS(Raycaster, (Component), (), (), ())
};

/// Lets the pointer reach the colliders of the whole world. Usually on the camera.
class PhysicsRaycaster : public Raycaster {
    void Collect(const Ray& ray, std::vector<PointerHit>& hits) override;
    bool CanReach(const PointerHit& hit) const override;

    BOOST_DESCRIBE_CLASS(PhysicsRaycaster, (Raycaster), (), (), ())
};

} // namespace Ruridid
