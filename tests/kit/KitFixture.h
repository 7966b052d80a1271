#pragma once

#include "data/DataLayer.h"
#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "kit/Kit.h"
#include "support/TestApp.h"

namespace Ruridid {

MATCHER_P2(IsWithin, expected, distance, "") {
    Vec3 actual, wanted;
    for (int axis = 0; axis < expected.length(); ++axis) {
        actual[axis] = arg[axis];
        wanted[axis] = expected[axis];
    }
    *result_listener << "it is at " << actual.x << ", " << actual.y << ", " << actual.z;
    return glm::distance(actual, wanted) <= distance;
}

inline auto IsAt(float x, float y, float distance = 0.002f) {
    return IsWithin(Vec2(x, y), distance);
}

/// An app with the kit, and fingers that are moved in world units.
class KitFixture : public testing::Test {
protected:
    /// Loads a scene with a camera, the audio service, an event bus and these further children.
    void Stage(const std::string& children) {
        app.Load("children:\n"
                 "  Camera: {at: [0, 0, -10], tag: MainCamera, Camera: {}, PhysicsRaycaster: {}}\n"
                 "  Audio: {use: templates/audio-service}\n" +
                 children);
        app.Step(2);
    }

    static Vec2 OnScreen(Vec2 world) { return Vec2(View::Current().WorldToScreen({world, 0})); }

    void Press(Vec2 at, int finger = 0) { Input::Current().PointerDown(finger, OnScreen(_fingers[finger] = at)); }
    /// In a straight line, one step a frame.
    void MoveTo(Vec2 to, int steps = 8, int finger = 0) {
        const Vec2 from = std::exchange(_fingers[finger], to);
        for (int step = 1; step <= steps; ++step) {
            Input::Current().PointerMove(finger, OnScreen(Lerp(from, to, float(step) / float(steps))));
            app.Step();
        }
    }
    void Release(int finger = 0) { Input::Current().PointerUp(finger, OnScreen(_fingers[finger])); }

    /// A whole gesture. The first 0.15 units pass the drag threshold, so the item falls that much short.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        MoveTo(from + Normalized(to - from) * 0.15f, 1);
        MoveTo(to);
        app.Step(10);
        Release();
    }

    TestApp app{[](Registry& registry) {
        RegisterDataLayer(registry);
        RegisterKit(registry);
    }};

private:
    std::map<int, Vec2> _fingers;
};

} // namespace Ruridid
