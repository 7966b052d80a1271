/*
 * Runs an app for a test, frame by frame on simulated time, and turns leftover logged errors into
 * test failures. The log capture starts before the registry is filled and the app is built, so
 * their messages are caught too.
 */
#include "support/TestApp.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace Ruridid {

TestApp::TestApp(const std::function<void(Registry&)>& features, AppOptions options)
    : _capture([this](Log::Level level, std::string_view message) {
          log.emplace_back(message);
          if (level == Log::Level::Error)
              _errors.emplace_back(message);
      }) {
    features(_registry);
    _app.emplace(_registry, std::move(options));
}

TestApp::~TestApp() {
    // The app ends first, while the capture still listens, so errors logged during its shutdown
    // count as well.
    _app.reset();
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Logged error: " << error;
}

SceneObject& TestApp::Load(std::string yaml) {
    Assets::Current().Provide("scenes/test.yaml", std::move(yaml));
    return World::Current().LoadScene("test");
}

SceneObject& TestApp::Object(std::string_view path) const {
    const SceneObject& root = World::Current().SceneRoot();
    SceneObject* found = root.FindChild(path);
    if (!found && !(found = root.FindDescendant(path)))
        throw ArgumentError(Format("The scene has no '{0}'", path));
    return *found;
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        _app->Step(1.f / 60);
}

void TestApp::Run(float seconds) {
    // Rounds up to whole frames: 0.01 seconds is 0.6 of a frame and runs one.
    Step(int(std::ceil(seconds * 60)));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Tests before each step, so a condition that already holds costs no frame.
    for (int frames = int(seconds * 60); frames > 0 && !condition(); --frames)
        Step();
    return condition();
}

} // namespace Ruridid
