/*
 * Checks how much of the world a window shows, and that a view's conversions between world,
 * screen, ray and clip space undo or match one another.
 */
#include "engine/render/Camera.h"
#include "engine/Engine.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

TEST(CameraTest, TheMiddleIsWhollyVisibleInAnyWindowWithOrWithoutACamera) {
    TestApp app(RegisterEngine);
    for (const char* scene :
         {"{}", "{at: [0, 0, -10], Camera: {}}", "{at: [0, 0, -10], Camera: {perspective: true}}"}) {
        app.Load(scene);
        for (const Vec2i& size : {Vec2i(1280, 960), Vec2i(1280, 720), Vec2i(1600, 720)}) {
            // The screen gets twice the pixels, yet the visible rectangle must still measure the
            // undoubled size: a screen of 2560x1440 shows 1280x720.
            app->SetScreenSize(size * 2);
            const Vec2 seen = View::Current().VisibleRect().Size() * kPixelsPerUnit;
            EXPECT_LT(glm::distance(seen, Vec2(size)), 0.1f) << scene << " at " << size.x << "x" << size.y;
        }
    }
}

TEST(CameraTest, RaysPointsAndTheDrawnProjectionAgree) {
    TestApp app(RegisterEngine);
    for (const bool perspective : {false, true}) {
        SceneObject& object = app.Load("{at: [1, 2, -10], rotation: [5, -10, 30], Camera: {}}");
        object.Get<Camera>().perspective = perspective;
        const View view = Camera::Main()->GetView();
        const Vec3 point(2, 1, 3), onScreen = view.WorldToScreen(point);
        EXPECT_LT(glm::distance(view.ScreenToWorld(onScreen), point), 1e-3f);

        const Ray ray = view.ScreenRay(onScreen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);

        // Dividing by w matters only in perspective. The quotient runs from -1 to 1 across the
        // screen, so 0 lands in the middle: (0 + 1) * 0.5 * size.
        const Vec4 clip = view.WorldToClip() * Vec4(point, 1);
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.f) * 0.5f * view.ScreenSize(), Vec2(onScreen)), 0.01f);
        EXPECT_TRUE(view.Sees({point, point}));
        EXPECT_FALSE(view.Sees(Bounds::FromCenter({60, 0, 0}, Vec3(1))));
    }
    // An empty scene must leave no main camera behind from the loop above.
    app.Load("{}");
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace Ruridid
