#pragma once

#include "core/async/Timeline.h"
#include "engine/scene/Component.h"

namespace Ruridid {

enum class TimeMode { None, Scaled, Unscaled, Frames };

/// The counters of a timeline. Time is in ticks of 1/65535 second, so that a long run loses no precision.
struct CurrentTime {
    uint64_t time = 0, unscaledTime = 0, frame = 0;

    /// To the nearest tick, halves to the even one; nothing for a negative time.
    static uint64_t FromSeconds(float seconds);
    uint64_t GetTime(TimeMode mode) const;
    CurrentTime operator+(const CurrentTime& other) const {
        return {time + other.time, unscaledTime + other.unscaledTime, frame + other.frame};
    }
};

/// One timeline: its counters and the callbacks that wait on them.
class TimelineInternal {
public:
    ActionToken Post(TimeMode mode, uint64_t delay, Action callback);
    void Restart();
    /// Runs what has come due, last posted first. A callback that throws is logged and removed.
    void Update(const CurrentTime& delta);

private:
    struct TimelineEntry {
        uint64_t expire;
        TimeMode mode;
        ActionToken token;
    };

    CurrentTime _time;
    std::vector<TimelineEntry> _entries;
};

/// Ticks the three timelines. The one instance lives on the persistent object "GlobalTimeline", made on first use.
class TimelineService : public Component {
public:
    static TimelineService& Instance();

    TimelineInternal& Get(TimeLineUpdateMode mode);

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPhysicsStep() override;

    TimelineInternal _timelineUpdate, _timelineLateUpdate, _timelineFixedUpdate;
};

struct TickerEventArgs {};

struct TimelineEventArgs {
    float time = 0, dt = 0;
};
using TimelineEvent = Delegate<void(TimelineEventArgs)>;

/// A one-shot time-out that its owner drives with its own frame delta.
class Ticker {
public:
    void StartTick();
    void UpdateTick(float dt);
    void Cancel() { _started = _complete = false; }
    bool IsStarted() const { return _started; }
    bool IsComplete() const { return _complete; }

    float timeout = 1;
    bool enabled = true;
    Event<Ticker&, TickerEventArgs> onTick;

private:
    float _time = -1;
    bool _started = false, _complete = false;

    BOOST_DESCRIBE_CLASS(Ticker, (), (timeout, enabled), (), ())
};

} // namespace Ruridid
