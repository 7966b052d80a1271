/*
 * Plays the app as one finger and a keyboard would, and keeps count of frames, errors and timing.
 * Gestures are built from Press, MoveTo and Release, which hand the input to the app and then call
 * Step, the one place where game time advances. Launch must come before any of them, as they work
 * on the running app. Whatever goes wrong in a wait, a search or a frame is thrown as a Failure.
 */
#include "play/driver/Player.h"

#include "app/Features.h"
#include "app/Launch.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "shell/scenes/ScenesLoader.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <thread>

namespace Ruridid::Play {
namespace {

constexpr int kFramesPerSecond = 60;
// All gestures share this pointer, so one must be released before the next is pressed.
constexpr int kFinger = 0;
constexpr int kMostErrors = 20;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The world rectangles of whatever could catch the pointer for the object.
std::vector<Bounds> TouchAreas(const SceneObject& object) {
    std::vector<Bounds> areas;
    for (const Collider* collider : object.FindAllInChildren<Collider>())
        areas.push_back(collider->WorldBounds());
    for (const UiRect* rect : object.FindAllInChildren<UiRect>())
        areas.push_back({rect->WorldCorners()[0], rect->WorldCorners()[2]});
    for (const Renderer* renderer : object.FindAllInChildren<Renderer>())
        areas.push_back(renderer->WorldBounds());
    // At most four areas are kept, colliders before interface rectangles before renderers, so
    // Reach makes no more than 7 * 4 = 28 hit tests.
    areas.resize(std::min<size_t>(areas.size(), 4));
    return areas;
}

// The point must be on the screen, and what lies on top there must be the object or something
// inside it. An object covered by another is thus out of reach.
bool Lands(const SceneObject& object, Vec2 point) {
    if (!Rect{Vec2(1), Vec2(App::Current().ScreenSize()) - 1.f}.Contains(point))
        return false;
    const PointerHit hit = Input::Current().HitAt(point);
    return hit && hit.object->IsWithin(object);
}

} // namespace

std::map<std::string, Script>& Scripts() {
    // Built at the first call, so scripts can be added while other files' globals are initialised,
    // in whatever order that happens.
    static std::map<std::string, Script> scripts;
    return scripts;
}

Player::Player(PlayOptions options)
    : _options(std::move(options)),
      _scratch(std::filesystem::temp_directory_path() / Format("ruridid-play-{0}", getpid())),
      _dice(_options.app.seed * 7919 + 13),
      _capture(std::bind_front(&Player::OnLog, this)) {
    // The folder name holds the process id, so players running side by side keep apart. An id can
    // come round again, so leftovers are cleared first.
    std::filesystem::remove_all(_scratch);
    std::filesystem::create_directories(_scratch);
    if (_options.app.dataFolder.empty())
        _options.app.dataFolder = _scratch / "data";
    _firstDataFolder = _options.app.dataFolder;
    RegisterFeatures(_registry);
}

Player::~Player() {
    // The app is closed before its data folder may go. The error code keeps a failed removal from
    // throwing out of the destructor.
    Close();
    std::error_code ignored;
    std::filesystem::remove_all(_scratch, ignored);
}

void Player::OnLog(Log::Level level, std::string_view message) {
    const bool isError = level == Log::Level::Error && std::ranges::none_of(_allowedErrors, [&](const auto& allowed) {
                             return message.find(allowed) != std::string_view::npos;
                         });
    // Errors are just counted here; Step ends the run when the count reaches 20.
    _errors += isError;
    if (isError || _options.verbose)
        std::cerr << Format("[{0:0.00} s] {1}{2}\n", double(_frames) / kFramesPerSecond, isError ? "error: " : "",
                            message);
}

// Starts the app anew, as if that much time had passed since it was closed. The frame count goes
// on across launches and is added to the seed, so a later launch gets another seed, yet the same
// run can be repeated.
void Player::Launch(const std::string& scene, std::chrono::seconds later) {
    Close();
    AppOptions options = _options.app;
    options.seed += uint64_t(_frames);
    _app.emplace(_registry, options);
    launched();
    // Otherwise the first real-time frame would last as long as the whole pause between the two
    // runs.
    _lastFrameStart = {};
    WallClock::Current().Set(_closedAt + later);
    if (_options.timing || _options.app.realTime)
        GetWindow();
    _meter.AddLaunch(Milliseconds([&] { Ruridid::Launch(scene); }));
    Step();
    WaitUntil("the first scene", [&] { return !IsSwitching(); });
}

float Player::SecondsSinceInput() const {
    return float(_frames - _inputFrame) / kFramesPerSecond;
}

void Player::Close() {
    _inputFrame = _frames;
    // The clock has to be read while the app still exists.
    if (_app)
        _closedAt = WallClock::Current().Now();
    _window.reset();
    _app.reset();
}

// Another data folder acts as another device, and an empty name goes back to the first one. A
// running app isn't touched; the change shows at the next Launch.
void Player::UseDevice(const std::string& name) {
    _options.app.dataFolder = name.empty() ? _firstDataFolder : _scratch / name;
}

void Player::UseSettings(std::string_view text) {
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // the next Launch reads it.
    std::ofstream(_options.app.settingsFile = _scratch / "settings") << text;
}

Window& Player::GetWindow() {
    // Made on first need: a run without timing or real time has no window until something asks for
    // one, such as a screenshot.
    if (!_window)
        _window = std::make_unique<Window>(
            WindowOptions{.mode = WindowMode::Offscreen, .decodeAhead = _options.timing || _options.app.realTime});
    return *_window;
}

// Runs the app frame by frame: in real time with measured frame lengths, otherwise with a fixed
// 1/60 s as fast as the machine allows.
void Player::Step(int frames) {
    using namespace std::chrono;
    constexpr nanoseconds kPeriod = nanoseconds(1s) / kFramesPerSecond;
    for (int i = 0; i < frames; ++i) {
        // The frame's work, without its sleep.
        std::optional<Trace::Scope> frame(std::in_place, "frame", "frame");
        const auto frameStart = steady_clock::now();
        const bool drawn = _options.timing || _options.app.realTime;
        const bool wasSwitching = drawn && IsSwitching();
        // In real time a frame lasts what the last one took, as in the app's window, sleeps and stalls included.
        const steady_clock::time_point lastStart = std::exchange(_lastFrameStart, frameStart);
        const float delta =
            duration<float>(_options.app.realTime && lastStart != steady_clock::time_point{} ? frameStart - lastStart
                                                                                             : kPeriod)
                .count();
        // What the frame waited for a server or a program on the virtual clock is no work of the app's.
        const double logicMs =
            Milliseconds([&] { _app->Step(delta); }) + std::exchange(_inputMs, 0) - std::exchange(_app->pacingMs, 0);
        // Looks at both sides of the step, so the frame that starts a switch and the one that ends
        // it both count as switching.
        const bool switching = drawn && (wasSwitching || IsSwitching());
        const double drawMs = drawn ? Milliseconds([&] { GetWindow().Draw(); }) : 0;
        if (_options.timing)
            _meter.AddFrame(logicMs, drawMs, switching);
        // The meter leaves a switch's frames out of the frames' figures; the time line tells them apart too.
        if (*frame && switching)
            frame->Arg("switching", "yes");
        frame.reset();
        // A switch's frames take as long as in the app's window, where its fixed waits give the decoders their time.
        if (switching && !_options.app.realTime)
            std::this_thread::sleep_until(frameStart + kPeriod);
        if (_options.app.realTime) {
            // The due time may lag by 50 ms at most. After a stall of half a second the loop
            // catches up about three frames without sleeping, instead of rushing through thirty.
            _frameDue = std::max(_frameDue + kPeriod, steady_clock::now() - 50ms);
            std::this_thread::sleep_until(_frameDue);
        }
        ++_frames;
        frameEnded();
        // Checked after every frame, so a run stops at the frame where the trouble appeared, not
        // at the end of a long wait.
        Expect(_errors < kMostErrors, "fewer errors");
        Expect(!_app->ExitCode(), "the app to keep running");
    }
}

void Player::Wait(float seconds) {
    // Rounds up, so even 0.01 s, or 0.6 of a frame, lasts one frame.
    Step(int(std::ceil(seconds * kFramesPerSecond)));
}

bool Player::WaitAtMost(float seconds, const std::function<bool()>& condition) {
    // The condition is checked before the first frame and again after the last: 1 s means up to 60
    // frames and 61 checks. If it already holds, no frame passes.
    for (int frames = int(seconds * kFramesPerSecond); !condition(); Step())
        if (frames-- <= 0)
            return false;
    return true;
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!WaitAtMost(seconds, condition))
        throw Failure(Format("no progress in {0} while waiting for {1}", World::Current().SceneName(), what));
}

void Player::WaitForScene(const std::string& scene) {
    WaitUntil("the scene " + scene, [&] { return IsIn(scene); });
}

void Player::WaitForSilence() {
    WaitUntil("silence", [&] { return !IsSpeaking(); });
}

bool Player::IsSwitching() const {
    return World::Current().PersistentRoot().FindInChildren<ScenesLoader>()->IsSwitching();
}

bool Player::IsSpeaking() const {
    return std::ranges::any_of(AudioMixer::Current().Playing(), [](const PlayingSound& sound) {
        return sound.group == AudioGroup::Voice || sound.group == AudioGroup::IdleVoice;
    });
}

SceneObject& Player::Object(std::string_view path) const {
    SceneObject* object = &World::Current().SceneRoot();
    for (const std::string& name : Split(path, '/'))
        if (!(object = object->FindDescendant(name)))
            throw Failure(Format("{0} has no object '{1}'", World::Current().SceneName(), path));
    return *object;
}

Vec2 Player::ScreenPoint(Vec3 world) {
    return View::Current().WorldToScreen(world);
}

std::optional<Vec2> Player::Reach(const SceneObject& object) const {
    if (!object.IsActiveInHierarchy())
        return {};
    if (const auto* control = object.Find<Control>(); control && !control->IsInteractable())
        return {};
    const std::vector<Bounds> areas = TouchAreas(object);
    constexpr float kSide = 0.3f;
    // The centre of each area is tried before any spot off the centre. The others lie 30% of the
    // area's size away, so on an area 10 wide they are 3 from the middle.
    for (Vec2 spot : {Vec2(0), {-kSide, 0}, {kSide, 0}, {0, kSide}, {0, -kSide}, Vec2(kSide), Vec2(-kSide)})
        for (const Bounds& area : areas)
            if (const Vec2 point = ScreenPoint(area.Center() + area.Size() * Vec3(spot, 0)); Lands(object, point))
                return point;
    return {};
}

Vec2 Player::WaitToReach(const SceneObject& target) {
    constexpr int kFramesBetweenLooks = 4;
    // A target counts as resting when its reachable point moves less than this between two looks,
    // four frames apart: 24 pixels on a screen 1080 high.
    const float calm = float(_app->ScreenSize().y) / 45;
    // The object may be destroyed while the frames run. The reference notices that, and the path
    // is taken now so that the message can still name it.
    const Ref object = &target;
    const std::string path = target.Path();
    std::optional<Vec2> before;
    for (int frame = 0; frame < kPatience * kFramesPerSecond; frame += kFramesBetweenLooks) {
        Expect(bool(object), path + " to stay until it is touched");
        const std::optional<Vec2> now = Reach(*object);
        if (now && before && glm::distance(*now, *before) < calm)
            return *now;
        before = now;
        Step(kFramesBetweenLooks);
    }
    // Names whatever lies over the target, which usually tells why it couldn't be touched.
    const PointerHit cover = Input::Current().HitAt(ScreenPoint(*object));
    throw Failure(Format("cannot reach {0}; at its place is {1}", path, cover ? cover.object->Path() : "nothing"));
}

// Unlike WaitToReach, this doesn't wait or fail: an object out of reach at this moment gives false
// and no frame passes.
bool Player::TryTap(const SceneObject& object) {
    const std::optional<Vec2> point = Reach(object);
    if (point)
        TapAt(*point);
    return point.has_value();
}

void Player::TapAt(Vec2 point) {
    // Press and Release each run a frame of their own, so the finger is down for two frames and a
    // tap takes three.
    Press(point);
    Step();
    Release();
}

void Player::Drag(const SceneObject& object, const SceneObject& target) {
    const Ref goal = &target;
    // The finger seldom grips the object at its origin. Keeping the offset brings the origin, not
    // the finger, onto the target.
    const Vec2 grip = WaitToReach(object), offset = grip - ScreenPoint(object);
    Press(grip);
    MoveTo(ScreenPoint(*goal) + offset);
    // The target may move or vanish during the drag, so its place is read again for ten more
    // frames before the drop.
    for (int i = 0; i < 10 && goal; ++i)
        MoveTo(ScreenPoint(*goal) + offset, 0);
    Release();
}

void Player::DragTo(const SceneObject& object, Vec2 point) {
    const Vec2 grip = WaitToReach(object), offset = grip - ScreenPoint(object);
    Press(grip);
    MoveTo(point + offset);
    Step(10);
    Release();
}

void Player::Swipe(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Player::Press(Vec2 point) {
    _inputFrame = _frames;
    // The time spent handling the input is kept aside, and the next Step adds it to the work of
    // its frame.
    _inputMs += Milliseconds([&] { Input::Current().PointerDown(kFinger, _finger = point); });
    Step();
}

void Player::MoveTo(Vec2 point, float seconds) {
    // The loop changes _finger, so the start has to be kept for the interpolation.
    const Vec2 from = _finger;
    // At least one move is made, so 0 seconds jumps to the point in one frame; 0.1 s makes six
    // even steps that end exactly on it.
    const int frames = std::max(int(seconds * kFramesPerSecond), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        _finger = Lerp(from, point, float(frame) / float(frames));
        _inputFrame = _frames;
        _inputMs += Milliseconds([&] { Input::Current().PointerMove(kFinger, _finger); });
        Step();
    }
}

void Player::Release() {
    _inputFrame = _frames;
    _inputMs += Milliseconds([&] { Input::Current().PointerUp(kFinger, _finger); });
    Step();
}

void Player::PressKey(Key key) {
    _inputFrame = _frames;
    Input::Current().PressKey(key);
    Step(2);
}

void Player::Type(std::string_view text) {
    _inputFrame = _frames;
    Input::Current().TypeText(text);
    Step();
}

Vec2 Player::RandomPoint() {
    // Of a few tries, the first that something answers to: blind taps would mostly hit the sky.
    Vec2 point;
    // If no try hits anything that handles the pointer, the last point is used all the same.
    for (int tries = _dice.Range(1, 12); tries > 0; --tries) {
        point = Vec2(_app->ScreenSize()) * Vec2{_dice.Value(), _dice.Value()};
        SceneObject* hit = Input::Current().HitAt(point).object.Get();
        if (Input::HandlerOf(PointerMessage::Down, hit) || Input::HandlerOf(PointerMessage::Click, hit) ||
            Input::HandlerOf(PointerMessage::Drag, hit))
            break;
    }
    return point;
}

void Player::Monkey(float seconds, const std::function<bool()>& stop,
                    const std::function<bool(const SceneObject&)>& avoid) {
    // The end is counted in frames, so the length is in game time and doesn't depend on the
    // machine's speed.
    const long long end = _frames + std::llround(seconds * kFramesPerSecond);
    while (_frames < end && !(stop && stop())) {
        const Vec2 point = RandomPoint();
        const PointerHit hit = Input::Current().HitAt(point);
        const int action = _dice.Range(0, 40);
        // Just the object under the first point is checked; a swipe may still end on one to be
        // avoided.
        if (avoid && hit && avoid(*hit.object)) {
            Step();
        } else if (action < 24) {
            TapAt(point);
        } else if (action < 37) {
            const Vec2 to = RandomPoint();
            Swipe(point, to, _dice.Range(0.02f, 0.5f));
        } else if (action == 37) {
            // The app loses the focus while the finger is down and gets it back before the
            // release, so a drag has to survive the interruption.
            Press(point);
            MoveTo(RandomPoint(), 0.1f);
            _app->SetFocus(false);
            _inputFrame = _frames;
            Step(3);
            _app->SetFocus(true);
            Release();
        } else if (action == 38) {
            PressKey(Key(_dice.Range(0, int(Key::End) + 1)));
        } else {
            Type("ё{0}<");
        }
        Step(_dice.Range(0, 25));
    }
}

void Player::Shot(std::string_view stage) {
    if (_options.shots.empty() || !_app)
        return;
    std::filesystem::create_directories(_options.shots);
    // The running number keeps the pictures in the order they were taken: the first ends in
    // "-01-piece.png" if the stage is "piece".
    GetWindow().SaveScreenshot(_options.shots / Format("{0}-{1:00}-{2}.png", _options.name, ++_shots, stage));
}

void Player::Expect(bool condition, std::string_view what) const {
    if (!condition)
        throw Failure(Format("expected {0}", what));
}

std::string Player::Summary(bool finished) const {
    // Doubled braces stand for plain ones. The meter's figures bring their own comma, so without
    // timing the object still closes properly.
    return Format(R"({{"name":"{0}","finished":{1},"errors":{2},"frames":{3},"game_seconds":{4:0.0}{5}}})",
                  _options.name, finished ? "true" : "false", _errors, _frames, double(_frames) / kFramesPerSecond,
                  _options.timing ? "," + _meter.Json() : "");
}

} // namespace Ruridid::Play
