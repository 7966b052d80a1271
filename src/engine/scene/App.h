#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <array>
#include <filesystem>
#include <mutex>

namespace Ruridid {

class Registry;
class TimeStop;
class World;

struct AppOptions {
    /// Empty: the content that was built or installed beside the executable.
    std::filesystem::path contentFolder;
    /// Empty: nothing outlives the run.
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    uint64_t seed = 1;
    Vec2i screenSize{1280, 720};
    /// False for tests and the scripted player, whose clock is the sum of their frames.
    bool realTime = false;
    /// Draws the counts of the last frame over the scene (FrameStats).
    bool stats = false;
};

/// The moments of a frame, in order. The components' callback of the same name runs just before a phase's handlers.
enum class FramePhase {
    FrameStart,
    Input,
    Loading,
    PhysicsStep, ///< once for every 0.02 s of scaled time
    Update,
    Tweens,
    Animators,
    LateUpdate,
    Layout,
    Effects,
    Audio,
    BeforeRender,
    FrameEnd ///< after deferred destruction, before anything is freed
};

/// One run of the program: its frame loop, clock, random numbers and services. There is one at a time, and a test
/// makes its own, so nothing is shared between runs.
class App {
public:
    /// The registry must outlive the app.
    explicit App(const Registry& registry, AppOptions options = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static App& Current() {
        if (!_current) [[unlikely]]
            ThrowNotRunning();
        return *_current;
    }
    static bool Exists() { return _current != nullptr; }

    const AppOptions& Options() const { return _options; }
    const Registry& Classes() const { return _registry; }

    /// The run's one instance of a default-constructible service, made on first use. Services outlive every scene
    /// object and are destroyed in the reverse order of their making.
    template <class Service>
    Service& Get() {
        Service* service = Find<Service>();
        return service ? *service : *static_cast<Service*>(AddService(IndexOf<Service>(), std::make_shared<Service>()));
    }

    /// The service if it has been made and not yet destroyed.
    template <class Service>
    Service* Find() const {
        const size_t index = IndexOf<Service>();
        return index < _services.size() ? static_cast<Service*>(_services[index].get()) : nullptr;
    }

    /// Runs one frame that stands for `seconds` of real time. An exception in any callback is logged, never thrown.
    void Step(float seconds);
    Event<>& On(FramePhase phase) { return _phases[size_t(phase)]; }
    /// Queues work for the main thread's next drain, once a frame after the update. May be called from any thread.
    void Post(std::function<void()> work);

    /// In pixels.
    Vec2i ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2i size);
    bool HasFocus() const { return _hasFocus; }
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);

    /// Asks the main loop to end after this frame.
    void Quit(int exitCode = 0) { _exitCode = exitCode; }
    std::optional<int> ExitCode() const { return _exitCode; }

    /// Settings that the window follows.
    int targetFrameRate = 60;
    bool keepScreenAwake = false;
    /// On a virtual clock, the milliseconds of real time that frames have spent waiting for servers and programs,
    /// which keep real time. A measure of the app's own work leaves them out.
    double pacingMs = 0;
    /// With the stats on, how long the last Step took.
    double stepMs = 0;

    Event<> screenSizeChanged;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    /// Raised as the app is destroyed, while every object is still alive.
    Event<> quitting;

private:
    friend struct Time;
    friend class Random;
    friend class TimeStop;
    friend class World;

    struct Clock {
        float scale = 1, delta = 0, unscaledDelta = 0;
        /// The time stops held; scaled time stands still while there is any.
        int stops = 0;
        double now = 0, unscaledNow = 0, physicsDebt = 0;
        uint64_t frame = 0;
    };

    [[noreturn]] static void ThrowNotRunning();
    static size_t NextServiceIndex();
    template <class Service>
    static size_t IndexOf() {
        static const size_t index = NextServiceIndex();
        return index;
    }

    void* AddService(size_t index, std::shared_ptr<void> service);
    void StepPhysics();
    void DrainPosted();
    void Raise(FramePhase phase);

    static inline App* _current = nullptr;

    const Registry& _registry;
    AppOptions _options;
    Clock _clock;
    Random _sharedRandom, _shufflingRandom;
    Vec2i _screenSize;
    bool _hasFocus = true, _paused = false;
    std::optional<int> _exitCode;
    std::array<Event<>, size_t(FramePhase::FrameEnd) + 1> _phases;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    std::vector<std::shared_ptr<void>> _services;
    std::vector<size_t> _serviceOrder;
    /// Made first and destroyed last of the services; looked up far more often than any other.
    World* _world = nullptr;
};

/// The running app's clock, in seconds. During a physics step the deltas are the step's.
struct Time {
    static constexpr float kPhysicsStep = 0.02f;

    static float Delta();
    static float UnscaledDelta();
    static double Now();
    static double UnscaledNow();
    /// How far the clock is from the last physics step to the next, from 0 to 1.
    static float PhysicsStepShare();
    static uint64_t Frame();
    /// 0 while a stop is held, whatever was set.
    static float Scale();
    /// Takes effect from the next frame. A held stop outweighs it.
    static void SetScale(float scale);
    /// Holds scaled time still, from the next frame, until the stop is given back. Stops are counted, so a dialog
    /// that opens over another's stop neither lifts it nor is lifted by it.
    [[nodiscard]] static TimeStop Stop();
    static int StopsHeld();
};

/// One hold on scaled time, given back when released or destroyed. It outlives its app harmlessly.
class TimeStop {
public:
    TimeStop() = default;
    TimeStop(TimeStop&& other) noexcept : _app(std::exchange(other._app, nullptr)) {}
    TimeStop& operator=(TimeStop&& other) noexcept;
    TimeStop(const TimeStop&) = delete;
    TimeStop& operator=(const TimeStop&) = delete;
    ~TimeStop() { Release(); }

    bool IsHeld() const { return _app != nullptr; }
    void Release();

private:
    friend struct Time;
    explicit TimeStop(App& app) : _app(&app) {}

    App* _app = nullptr;
};

} // namespace Ruridid
