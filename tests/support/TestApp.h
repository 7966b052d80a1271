#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"

namespace Ruridid {

/// A fresh app for one test, on a virtual clock of 60 frames a second. An error that is logged and not collected with
/// TakeErrors fails the test.
class TestApp {
public:
    /// `features` is a layer's Register function, or a lambda that also adds the test's own classes.
    explicit TestApp(const std::function<void(Registry&)>& features, AppOptions options = {});
    ~TestApp();

    App* operator->() { return &*_app; }

    /// Makes this YAML the current scene and gives its root.
    SceneObject& Load(std::string yaml);
    /// The object at a path in the scene, or the nearest one of that name.
    SceneObject& Object(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path = ".") const {
        return Object(path).Get<T>();
    }

    void Step(int frames = 1);
    void Run(float seconds);
    /// Steps until the condition holds; false if it does not within that much game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// Every line logged so far, at any level.
    std::vector<std::string> log;

private:
    std::vector<std::string> _errors;
    Log::Capture _capture;
    Registry _registry;
    std::optional<App> _app;
};

} // namespace Ruridid
