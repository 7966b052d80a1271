#include "engine/render/EarlyDecodings.h"
#include "engine/Engine.h"
#include "engine/assets/Workers.h"
#include "engine/scene/Expand.h"
#include "support/TestApp.h"
#include "support/TestScreen.h"

#include <gmock/gmock.h>

#include <future>

namespace Ruridid {
namespace {

using testing::ElementsAre;

Bitmap Gradient(Vec2i size) {
    Bitmap pixels(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels.Set(x, y, {uint8_t(x * 255 / size.x), uint8_t(y * 255 / size.y), 90, uint8_t(128 + x % 128)});
    return pixels;
}

constexpr std::string_view kScene = R"(
Camera: {background: '#000'}
children:
  Wall: {Sprite: wall}
  Stamp: {at: [-3, 1], Sprite: {image: stamp}}
  Wing: {at: [3, -1], Sprite: wing, Animator: {states: {Open: {seconds: 0.5, Wing.image: wing > open-wing}, Shut: {Wing.image: shut-wing}}}})";

std::vector<std::string> Addresses(const std::vector<ScenePicture>& pictures) {
    std::vector<std::string> addresses;
    for (const ScenePicture& picture : pictures)
        addresses.push_back(picture.file.address);
    return addresses;
}

/// The pictures of a scene, decoded early or not, and the frame that shows them.
class EarlyDecodingsTest : public testing::Test {
protected:
    EarlyDecodingsTest() {
        // Big enough to be decoded at the size that the screen shows it, which depends on the screen.
        ProvidePicture("wall", Gradient({500, 300}), {{"size", "1000,600"}});
        ProvidePicture("stamp", Gradient({50, 50}), {{"size", "50,50"}});
        ProvidePicture("unused", Gradient({50, 50}), {{"size", "50,50"}});
        for (const char* other : {"wing", "open-wing", "shut-wing"})
            ProvidePicture(other, Gradient({60, 60}), {{"size", "60,60"}});
    }

    std::vector<ScenePicture> PicturesOfScene(std::string_view yaml) {
        return PicturesOf(Expand(Data::Parse(yaml, "scene.yaml")), Assets::Current());
    }

    /// The first frame of the scene, once every decoding has ended.
    Bitmap FirstFrame() {
        TestScreen screen(true);
        app.Load(std::string(kScene));
        return screen.Draw();
    }

    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
};

TEST_F(EarlyDecodingsTest, AScenesPicturesAreThoseItShowsAsItBeginsLargestFirst) {
    EXPECT_THAT(Addresses(PicturesOfScene(kScene)), ElementsAre("wall.png", "wing.png", "stamp.png"));
    // Switched off, off as a component, not a picture, not sized by the build, or no address at all.
    ProvidePicture("unsized", Gradient({8, 8}));
    Assets::Current().Provide("notes/plan.txt", "plan");
    EXPECT_THAT(Addresses(PicturesOfScene(R"(
children:
  Hidden: {active: false, Sprite: wall, children: {Inner: {Sprite: wing}}}
  Off: {Sprite: {image: stamp, enabled: false}}
  Plan: {Text: notes/plan.txt}
  Unsized: {Sprite: unsized}
  Letter: {Text: Р}
  Twice: {Sprite: wing, children: {Again: {Sprite: wing}}})")),
                ElementsAre("wing.png"));
}

TEST_F(EarlyDecodingsTest, AWindowTakesUpThePicturesDecodedForItsScreenAndShowsTheSame) {
    const Bitmap plain = FirstFrame();

    EarlyDecodings& early = app->Get<EarlyDecodings>();
    // Begun on another thread, as the app's start begins them once the scene is parsed.
    const std::vector<ScenePicture> pictures = PicturesOfScene(kScene);
    Workers& workers = Workers::Current();
    const Vec2i screenSize = app->ScreenSize();
    early.Start(
        std::async(std::launch::async, [&] { return EarlyDecodings::Begin(pictures, screenSize, workers); }).get());
    workers.Finish();
    EXPECT_EQ(DifferingPixels(FirstFrame(), plain), 0);
    // The wall, the stamp and the wing; the states' pictures were never started.
    EXPECT_EQ(early.Taken(), 3);
}

TEST_F(EarlyDecodingsTest, ABigPictureDecodedForAnotherScreenIsDecodedAgain) {
    const Bitmap plain = FirstFrame();

    EarlyDecodings& early = app->Get<EarlyDecodings>();
    early.Start(PicturesOfScene(kScene), {1280, 720});
    EXPECT_EQ(DifferingPixels(FirstFrame(), plain), 0);
    // Small pictures are decoded whole on any screen.
    EXPECT_EQ(early.Taken(), 2);
}

TEST_F(EarlyDecodingsTest, WhatTheFirstFrameDidNotAskForIsLetGo) {
    EarlyDecodings& early = app->Get<EarlyDecodings>();
    early.Start(PicturesOfScene("children: {Unused: {Sprite: unused}}"), app->ScreenSize());
    FirstFrame();
    EXPECT_EQ(early.Taken(), 0);
    // Once let go, it starts no more, and a later scene decodes its pictures as ever.
    early.Start(PicturesOfScene(kScene), app->ScreenSize());
    const Bitmap later = FirstFrame();
    EXPECT_EQ(early.Taken(), 0);
    EXPECT_FALSE(IsNear(later.Get(320, 180), {0, 0, 0, 255}));
}

} // namespace
} // namespace Ruridid
