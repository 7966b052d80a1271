#pragma once

#include "core/async/Promise.h"

namespace Ruridid {

enum class TimeLineUpdateMode { Default, Fixed, Late };

/// One posted callback, which can be cancelled until it has run.
class ActionToken {
public:
    explicit ActionToken(Action action) : _entry(std::make_shared<Entry>(std::move(action))) {}

    bool IsInvoked() const { return _entry->invoked; }
    bool IsCancelled() const { return _entry->cancelled; }
    void Cancel() const { _entry->cancelled = true; }

private:
    friend class TimelineInternal;

    struct Entry {
        Action action;
        bool invoked = false, cancelled = false;
    };

    std::shared_ptr<Entry> _entry;
};

/// The app's only timer. Waits that come due in the same frame resume in the reverse order of their making, and a wait
/// of nothing lasts until the next frame. Scaled time stands still while the time scale is 0.
struct Timeline {
    static Promise<> Delay(float seconds, bool unscaled = false);
    static Promise<> SkipFrame() { return SkipFrames(1); }
    static Promise<> SkipFrames(int frames);

    /// Runs the callback at the next tick of the named timeline.
    static ActionToken Post(TimeLineUpdateMode mode, Action callback);
    static ActionToken PostDelayed(float seconds, Action callback, bool unscaled = false);
    static ActionToken PostDelayed(int frames, Action callback);
};

} // namespace Ruridid
