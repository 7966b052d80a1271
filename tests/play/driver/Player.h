#pragma once

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/App.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "play/driver/Meter.h"
#include "play/driver/Script.h"

namespace Ruridid {
class Window;
}

namespace Ruridid::Play {

enum class Style { Careful, Clumsy, Monkey };

struct PlayOptions {
    std::string name;
    Style style = Style::Careful;
    AppOptions app;
    std::filesystem::path shots;
    bool timing = false;
    bool verbose = false;
};

/// Ends a script: the outcome was wrong, or nothing happened for too long.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real app on a virtual clock and plays it as a child would. A script may read the scene to decide where to
/// point, but it acts only through pointer and key events. Calls block while frames pass, so a script is straight code;
/// hold a Ref, not a pointer, to anything that may be destroyed meanwhile.
class Player {
public:
    /// How many game seconds a wait may last.
    static constexpr float kPatience = 120;

    explicit Player(PlayOptions options);
    ~Player();

    Style GetStyle() const { return _options.style; }
    /// True for the monkey too.
    bool IsClumsy() const { return _options.style != Style::Careful; }
    bool IsMonkey() const { return _options.style == Style::Monkey; }
    uint64_t Seed() const { return _options.app.seed; }
    /// The script's own dice, apart from the app's.
    Random& Dice() { return _dice; }
    /// True with that probability, but never for a careful player.
    bool Slips(float probability = 0.5f) { return IsClumsy() && _dice.Value() < probability; }

    /// Starts the app, as `ruridid` or `ruridid --scene NAME` would, closing the one that runs. The data folder stays,
    /// and the clock goes on from where it stopped plus `later`. Returns when the scene can be played.
    void Launch(const std::string& scene = {}, std::chrono::seconds later = {});
    void Close();
    /// From the next Launch: another device's data folder; the text of the settings file.
    void UseDevice(const std::string& name);
    void UseSettings(std::string_view text);
    /// From the next Launch, frames keep to the real clock, last as long as they take, are all drawn, and the sound
    /// device is used: the app runs as in its window.
    void UseRealTime() { _options.app.realTime = true; }
    const std::filesystem::path& DataFolder() const { return _options.app.dataFolder; }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Fails, naming `what`, when the condition does not come true in time.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds = kPatience);
    bool WaitAtMost(float seconds, const std::function<bool()>& condition);
    /// Until that scene is loaded and the loading screen has gone.
    void WaitForScene(const std::string& scene);
    /// Until no voice is speaking.
    void WaitForSilence();
    bool IsIn(std::string_view scene) const { return !IsSwitching() && World::Current().SceneName() == scene; }
    bool IsSwitching() const;
    bool IsSpeaking() const;

    /// The nearest object of that name in the scene; "A/B" looks for B within A. Fails when there is none.
    SceneObject& Object(std::string_view path) const;
    /// The scene's first such component, active or not. Fails when there is none.
    template <class T>
    T& The() const {
        T* found = World::Current().SceneRoot().FindInChildren<T>(Inactive::Include);
        if (!found)
            throw Failure(Format("the scene has no {0}", NameOf(typeid(T))));
        return *found;
    }
    /// Those on active objects.
    template <class T>
    std::vector<T*> All() const {
        return World::Current().SceneRoot().FindAllInChildren<T>();
    }
    template <class T>
    T& Service(std::string_view id = {}) const {
        return World::Current().SceneRoot().GetContainer().Resolve<T>(id);
    }

    static Vec2 ScreenPoint(Vec3 world);
    static Vec2 ScreenPoint(const SceneObject& object) { return ScreenPoint(object.Position()); }
    /// A point on screen where a finger would land on the object or on something of its own; nothing while it is
    /// covered, off screen or switched off.
    std::optional<Vec2> Reach(const SceneObject& object) const;
    bool CanTap(const SceneObject& object) const { return Reach(object).has_value(); }
    /// Until it can be reached and is not flying about.
    Vec2 WaitToReach(const SceneObject& object);

    void Tap(const SceneObject& object) { TapAt(WaitToReach(object)); }
    void Tap(std::string_view path) { Tap(Object(path)); }
    /// Taps it if it can be reached this moment.
    bool TryTap(const SceneObject& object);
    void TapAt(Vec2 point);
    void Drag(const SceneObject& object, const SceneObject& target);
    /// Moves the finger so that the object's own position ends at the point.
    void DragTo(const SceneObject& object, Vec2 point);
    void Swipe(Vec2 from, Vec2 to, float seconds = 0.3f);
    void Press(Vec2 point);
    void MoveTo(Vec2 point, float seconds = 0.3f);
    void Release();
    void PressKey(Key key);
    void Type(std::string_view text);

    /// Random taps, swipes and keys, until the time is up or `stop` holds. It never presses on what `avoid` accepts.
    void Monkey(float seconds, const std::function<bool()>& stop = {},
                const std::function<bool(const SceneObject&)>& avoid = {});

    /// Saves a picture of this moment, when the run was asked for pictures.
    void Shot(std::string_view stage);
    void Expect(bool condition, std::string_view what) const;
    /// Forgives the logged errors that contain the text, for a script that provokes them.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }

    /// Game seconds since the last press, move, release or key, or since the app was started or closed.
    float SecondsSinceInput() const;
    /// Counts this moment as the child's input, for a step that does what a tap elsewhere would, such as opening a
    /// game as a tap on the map does.
    void ActForTheChild() { _inputFrame = _frames; }

    /// Raised after every frame.
    Event<> frameEnded;
    /// Raised when a new app has been made, before its first scene.
    Event<> launched;

    int Errors() const { return _errors; }
    std::string Summary(bool finished) const;

private:
    void OnLog(Log::Level level, std::string_view message);
    Window& GetWindow();
    Vec2 RandomPoint();

    PlayOptions _options;
    std::filesystem::path _scratch, _firstDataFolder;
    Random _dice;
    Log::Capture _capture;
    Registry _registry;
    std::optional<App> _app;
    std::unique_ptr<Window> _window;
    WallClock::Instant _closedAt = WallClock::kVirtualStart;
    std::vector<std::string> _allowedErrors;
    Meter _meter;
    std::chrono::steady_clock::time_point _frameDue, _lastFrameStart;
    Vec2 _finger;
    double _inputMs = 0;
    long long _frames = 0, _inputFrame = 0;
    int _errors = 0, _shots = 0;
};

} // namespace Ruridid::Play
