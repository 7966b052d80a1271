/*
 * Runs the program's frames and owns what they share: the clock, the random streams, posted work
 * and the services. Step advances the clock, then takes the world's components and the phase
 * handlers through a fixed order, with physics in steps of constant length. Time, Random and
 * TimeStop keep no state of the run themselves but reach it through App::Current(), which throws
 * when no app exists.
 */
#include "engine/scene/App.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/scene/World.h"

namespace Ruridid {
namespace {

/// A longer frame, such as the one after a stall, counts as this long.
constexpr float kLongestFrame = 1.f / 3;

// Each handler has its own try, so one that throws is logged and the rest still run. The arguments
// are passed on without being moved, so every handler gets the same values.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, Args... arguments) {
    if (const auto handlers = event.Snapshot()) {
        for (const auto& handler : *handlers) {
            try {
                handler(arguments...);
            } catch (...) {
                Log::Exception();
            }
        }
    }
}

} // namespace

App::App(const Registry& registry, AppOptions options)
    : _registry(registry),
      _options(std::move(options)),
      _sharedRandom(_options.seed),
      _shufflingRandom(~_options.seed),
      _screenSize(_options.screenSize) {
    if (_current)
        throw InvalidOperationError("Only one App can run at a time");
    // Set before the world is made, so that code run by its constructor can already use
    // App::Current().
    _current = this;
    Get<World>();
}

// The order matters: quitting handlers see living objects, the world shuts down while its services
// exist, and work still queued is dropped unrun. _current is cleared last, so the destructors of
// services can still reach the app.
App::~App() {
    RaiseGuarded(quitting);
    Get<World>().Shutdown([this] { Raise(FramePhase::FrameEnd); });
    _posted.clear();
    while (!_serviceOrder.empty()) {
        // Moving the pointer out empties the slot first, so Find gives null for a service while it
        // is being destroyed.
        const std::shared_ptr<void> last = std::move(_services[_serviceOrder.back()]);
        _serviceOrder.pop_back();
    }
    _current = nullptr;
}

void App::ThrowNotRunning() {
    throw InvalidOperationError("No App is running");
}

size_t App::NextServiceIndex() {
    static size_t count = 0;
    return count++;
}

void* App::AddService(size_t index, std::shared_ptr<void> service) {
    // Indices are numbered per type across the whole process, so an app may have gaps: index 4
    // with two slots grows the list to five, the unused ones null.
    _services.resize(std::max(_services.size(), index + 1));
    _serviceOrder.push_back(index);
    return (_services[index] = std::move(service)).get();
}

void App::Step(float seconds) {
    Trace::Scope scope("frame", "logic");
    const auto start = _options.stats ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
    ++_clock.frame;
    _clock.unscaledDelta = std::clamp(seconds, 0.f, kLongestFrame);
    // The scale is read once here, which is why a change or a stop made during the frame waits for
    // the next one.
    _clock.delta = _clock.unscaledDelta * Time::Scale();
    _clock.now += _clock.delta;
    _clock.unscaledNow += _clock.unscaledDelta;

    World& world = Get<World>();
    Raise(FramePhase::FrameStart);
    Raise(FramePhase::Input);
    Raise(FramePhase::Loading);
    StepPhysics();
    world.Call(Component::Update);
    Raise(FramePhase::Update);
    DrainPosted();
    Raise(FramePhase::Tweens);
    Raise(FramePhase::Animators);
    world.Call(Component::LateUpdate);
    Raise(FramePhase::LateUpdate);
    world.DestroyPending();
    Raise(FramePhase::Layout);
    Raise(FramePhase::Effects);
    Raise(FramePhase::Audio);
    world.Call(Component::BeforeRender);
    Raise(FramePhase::BeforeRender);
    // Catches what was marked for destruction since the earlier pass, during layout, effects,
    // audio or the callbacks before rendering.
    world.DestroyPending();
    Raise(FramePhase::FrameEnd);
    world.FreeDestroyed();
    if (_options.stats)
        stepMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Pays off scaled time in whole steps and carries the rest over: a delta of 0.05 runs two steps
// and leaves about 0.01, a share of one half. The frame's own deltas are put back afterwards,
// while Now() stays at the frame's time throughout.
void App::StepPhysics() {
    const float delta = std::exchange(_clock.delta, Time::kPhysicsStep);
    const float unscaledDelta = std::exchange(_clock.unscaledDelta, Time::kPhysicsStep);
    for (_clock.physicsDebt += delta; _clock.physicsDebt >= Time::kPhysicsStep;
         _clock.physicsDebt -= Time::kPhysicsStep) {
        Get<World>().Call(Component::PhysicsStep);
        Raise(FramePhase::PhysicsStep);
    }
    _clock.delta = delta;
    _clock.unscaledDelta = unscaledDelta;
}

void App::Post(std::function<void()> work) {
    const std::scoped_lock lock(_postedMutex);
    _posted.push_back(std::move(work));
}

void App::DrainPosted() {
    std::unique_lock lock(_postedMutex);
    // Taking the whole queue and unlocking lets work call Post without a deadlock; what it posts
    // runs in the next frame.
    const auto posted = std::exchange(_posted, {});
    lock.unlock();
    for (const auto& work : posted) {
        try {
            work();
        } catch (...) {
            Log::Exception();
        }
    }
}

void App::Raise(FramePhase phase) {
    RaiseGuarded(On(phase));
}

void App::SetScreenSize(Vec2i size) {
    size = glm::max(size, Vec2i(1));
    // The new size is stored before the event is raised, so handlers read it, and an unchanged
    // size raises nothing.
    if (std::exchange(_screenSize, size) != size)
        RaiseGuarded(screenSizeChanged);
}

void App::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus)
        RaiseGuarded(focusChanged, hasFocus);
}

// Only tells the handlers of a change; Step doesn't look at the flag.
void App::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused)
        RaiseGuarded(pauseChanged, paused);
}

Random& Random::Shared() {
    return App::Current()._sharedRandom;
}

Random& Random::Shuffling() {
    return App::Current()._shufflingRandom;
}

float Time::Delta() {
    return App::Current()._clock.delta;
}

float Time::UnscaledDelta() {
    return App::Current()._clock.unscaledDelta;
}

double Time::Now() {
    return App::Current()._clock.now;
}

double Time::UnscaledNow() {
    return App::Current()._clock.unscaledNow;
}

float Time::PhysicsStepShare() {
    return float(App::Current()._clock.physicsDebt / kPhysicsStep);
}

uint64_t Time::Frame() {
    return App::Current()._clock.frame;
}

float Time::Scale() {
    const App::Clock& clock = App::Current()._clock;
    return clock.stops > 0 ? 0 : clock.scale;
}

void Time::SetScale(float scale) {
    App::Current()._clock.scale = std::max(scale, 0.f);
}

TimeStop Time::Stop() {
    App& app = App::Current();
    ++app._clock.stops;
    return TimeStop(app);
}

int Time::StopsHeld() {
    return App::Current()._clock.stops;
}

TimeStop& TimeStop::operator=(TimeStop&& other) noexcept {
    // Without this check, assigning a stop to itself would give back its own hold.
    if (this != &other) {
        Release();
        _app = std::exchange(other._app, nullptr);
    }
    return *this;
}

void TimeStop::Release() {
    App* const app = std::exchange(_app, nullptr);
    // The pointer is compared before it is used, so a stop whose app is gone changes no count.
    if (app && App::Exists() && &App::Current() == app)
        --app->_clock.stops;
}

} // namespace Ruridid
