/*
 * Keeps callbacks with an expiry on one of three timelines and runs them once the counters of that
 * timeline reach it. The waits and posts of Timeline all end in TimelineInternal::Post, which
 * turns a delay into an absolute expiry, and TimelineService advances each timeline from a
 * different engine callback. Delays and frame skips use the per-frame timeline, while Post lets
 * the caller choose. Ticker stands apart and counts only what its owner feeds it.
 */
#include "core/async/Timeline.h"

#include "core/async/TimelineService.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"

namespace Ruridid {
namespace {

struct GlobalTimeline {
    Ref<TimelineService> service;
};

CurrentTime FrameDelta() {
    return {CurrentTime::FromSeconds(Time::Delta()), CurrentTime::FromSeconds(Time::UnscaledDelta()), 1};
}

TimelineInternal& PerFrame() {
    return TimelineService::Instance().Get(TimeLineUpdateMode::Default);
}

} // namespace

Promise<> Timeline::Delay(float seconds, bool unscaled) {
    const PromiseCompletionSource<> source;
    PostDelayed(seconds, [source] { source.SetResult(); }, unscaled);
    return source.promise;
}

Promise<> Timeline::SkipFrames(int frames) {
    const PromiseCompletionSource<> source;
    PostDelayed(frames, [source] { source.SetResult(); });
    return source.promise;
}

ActionToken Timeline::Post(TimeLineUpdateMode mode, Action callback) {
    return TimelineService::Instance().Get(mode).Post(TimeMode::Frames, 0, std::move(callback));
}

ActionToken Timeline::PostDelayed(float seconds, Action callback, bool unscaled) {
    return PerFrame().Post(unscaled ? TimeMode::Unscaled : TimeMode::Scaled, CurrentTime::FromSeconds(seconds),
                           std::move(callback));
}

ActionToken Timeline::PostDelayed(int frames, Action callback) {
    // The clamp comes before the cast, since -1 as an unsigned value would be a wait without end.
    return PerFrame().Post(TimeMode::Frames, uint64_t(std::max(frames, 0)), std::move(callback));
}

uint64_t CurrentTime::FromSeconds(float seconds) {
    constexpr float kLongest = 1e13f;
    // The cap keeps the product near 6.6e17, well inside 64 bits, with room left to add the
    // current counter. Half a second gives 32767.5, which rounds to 32768. A NaN fails the
    // comparison and gives 0.
    return seconds > 0 ? uint64_t(std::nearbyint(std::min(seconds, kLongest) * 65535.f)) : 0;
}

uint64_t CurrentTime::GetTime(TimeMode mode) const {
    // The order must match TimeMode, whose value is the index: None, Scaled, Unscaled, Frames.
    const uint64_t counters[] = {0, time, unscaledTime, frame};
    return counters[int(mode)];
}

ActionToken TimelineInternal::Post(TimeMode mode, uint64_t delay, Action callback) {
    // The counters move before entries are checked, so at frame 10 a delay of 0 expires at 10 and
    // a delay of 1 at 11, and both run in the next Update, at frame 11.
    const uint64_t expire = mode == TimeMode::None ? 0 : _time.GetTime(mode) + delay;
    return _entries.emplace_back(expire, mode, ActionToken(std::move(callback))).token;
}

void TimelineInternal::Restart() {
    _time = {};
    _entries.clear();
}

void TimelineInternal::Update(const CurrentTime& delta) {
    _time = _time + delta;
    std::vector<ActionToken> due;
    // Due entries leave the list before any callback runs, so a callback may post or call Restart
    // without upsetting this pass. What it posts waits for the next Update, even with no delay.
    std::erase_if(_entries, [&](const TimelineEntry& entry) {
        const bool isDue = _time.GetTime(entry.mode) >= entry.expire;
        if (isDue)
            due.push_back(entry.token);
        return isDue;
    });
    for (const ActionToken& token : std::views::reverse(due)) {
        // Checked just before the call, so one callback can still cancel another that came due in
        // the same pass.
        if (token.IsCancelled())
            continue;
        try {
            // Emptying the stored action frees what it captured once it has run, even if someone
            // still holds the token.
            std::exchange(token._entry->action, {})();
        } catch (...) {
            Log::Exception();
        }
        token._entry->invoked = true;
    }
}

TimelineService& TimelineService::Instance() {
    Ref<TimelineService>& service = App::Current().Get<GlobalTimeline>().service;
    if (!service)
        service = World::Current().PersistentRoot().AddChild("GlobalTimeline").Add<TimelineService>();
    return *service;
}

TimelineInternal& TimelineService::Get(TimeLineUpdateMode mode) {
    switch (mode) {
        case TimeLineUpdateMode::Default: return _timelineUpdate;
        case TimeLineUpdateMode::Fixed: return _timelineFixedUpdate;
        case TimeLineUpdateMode::Late: return _timelineLateUpdate;
    }
    throw ArgumentOutOfRangeError(Format("mode: {0} is out of range", mode));
}

void TimelineService::OnUpdate() {
    _timelineUpdate.Update(FrameDelta());
}

void TimelineService::OnLateUpdate() {
    _timelineLateUpdate.Update(FrameDelta());
}

void TimelineService::OnPhysicsStep() {
    _timelineFixedUpdate.Update(FrameDelta());
}

void Ticker::StartTick() {
    _time = 0;
    _started = true;
    _complete = false;
}

void Ticker::UpdateTick(float dt) {
    // Time adds up only while enabled and started, and must exceed the timeout: with a timeout of
    // 1 and steps of 0.5, the third call fires.
    if (!enabled || !_started || (_time += dt) <= timeout)
        return;
    // The state is settled before the event is raised, so that a handler can call StartTick and
    // have the restart last.
    _started = false;
    _complete = true;
    onTick(*this, {});
}

} // namespace Ruridid
