#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// Tells of each tap on its object, for a piece whose owner decides what a tap does. Switched off, it takes none: the
/// input does not reach a component that is off, and a call made while it is off raises nothing either.
class TapRelay : public Component, public IPointerClickHandler {
public:
    Event<> clicked;

    void OnPointerClick(const PointerEvent&) override {
        if (IsActiveAndEnabled())
            clicked();
    }

    BOOST_DESCRIBE_CLASS(TapRelay, (Component), (), (), ())
};

/// The relay under the name that the wardrobe's scenes use.
class PointerHandler : public TapRelay {
    BOOST_DESCRIBE_CLASS(PointerHandler, (TapRelay), (), (), ())
};

} // namespace Ruridid
