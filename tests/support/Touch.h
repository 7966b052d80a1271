/*
 * Lets a test tap objects where the current view shows them, and match points with a small
 * tolerance for rounding.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace Ruridid {

inline Vec2 OnScreen(const SceneObject& object) {
    return View::Current().WorldToScreen(object.Position());
}

inline void Tap(Vec2 position) {
    // Down and up arrive with no frame stepped between them.
    Input::Current().PointerDown(0, position);
    Input::Current().PointerUp(0, position);
}

inline void Tap(const SceneObject& object) {
    Tap(OnScreen(object));
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - float(x)) < 0.02f && std::abs(arg.y - float(y)) < 0.02f;
}

} // namespace Ruridid
