#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace Ruridid {

/// A time line of the run, kept only while a Trace::Recording lives (`--trace FILE`), and then written as a trace
/// event file in JSON, which a browser's trace viewer opens. Any thread may add to it. While nothing records, a scope
/// costs one test of a flag, and nothing is kept.
namespace Trace {

namespace Detail {
inline std::atomic<bool> recording = false;
using Clock = std::chrono::steady_clock;
void Add(char phase, const char* category, std::string_view name, Clock::time_point start, Clock::duration length,
         std::string_view args);
} // namespace Detail

inline bool IsRecording() {
    return Detail::recording.load(std::memory_order_relaxed);
}

/// Keeps every event from now on, and writes them all to the file when it ends. One at a time.
class Recording {
public:
    explicit Recording(std::filesystem::path file);
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    /// Writes the file; a failure is only told on the standard error, since the run is over.
    ~Recording();

private:
    std::filesystem::path _file;
};

/// A span of work on this thread, from its making to its end. Spans on one thread nest as the scopes do.
class Scope {
public:
    Scope(const char* category, const char* name) {
        if (IsRecording()) [[unlikely]]
            Begin(category, name);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
        if (_open) [[unlikely]]
            End();
    }

    /// Whether the span is kept, and so worth naming: `if (scope) scope.Arg(...)`.
    explicit operator bool() const { return _open != nullptr; }
    /// Adds to what the viewer shows of the span.
    void Arg(std::string_view key, std::string_view value);
    void Arg(std::string_view key, double value);

private:
    struct Open;

    void Begin(const char* category, const char* name);
    /// Keeps the span, and frees what it held.
    void End();

    /// Null while nothing records, which is all that an unkept span costs; owned, and given up as the span ends.
    Open* _open = nullptr;
};

namespace Detail {
void AddInstant(const char* category, std::string_view name, std::string_view key, std::string_view value);
}

/// A moment, such as a scene's being asked for, with a value to show of it under `key`.
inline void Instant(const char* category, std::string_view name, std::string_view key = {},
                    std::string_view value = {}) {
    if (IsRecording()) [[unlikely]]
        Detail::AddInstant(category, name, key, value);
}

/// Names this thread in the viewer, while recording.
void NameThread(std::string_view name);

} // namespace Trace
} // namespace Ruridid
