/*
 * Runs other programs without holding up the frame and captures what they write. Run gives each
 * program a thread of its own, on which Watch starts it, collects its output and waits for its
 * end, and on which the callback is then called. Poll, called in the input phase of each frame,
 * drops the entries whose threads have finished. The threads share only the abandoned flag with
 * the owner, which sets it on destruction to make them stop early.
 */
#include "engine/platform/Programs.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/App.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <future>

namespace Ruridid {
namespace {

using Clock = std::chrono::steady_clock;

/// Collects one of a program's output streams.
class Capture {
public:
    static constexpr size_t kLimit = 64 * 1024;

    Capture() {
        // Close-on-exec keeps the pipe out of other programs started meanwhile; the intended one
        // gets its end by duplication in Spawn.
        if (pipe2(_ends, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category());
        // This object holds a write end itself, so the pipe never reports its end. Reading must
        // not block, or Drain would hang once the pipe is empty.
        fcntl(_ends[0], F_SETFL, O_NONBLOCK);
    }
    Capture(const Capture&) = delete;
    ~Capture() {
        close(_ends[0]);
        close(_ends[1]);
    }

    int ReadEnd() const { return _ends[0]; }
    int WriteEnd() const { return _ends[1]; }
    bool IsOverfull() const { return text.size() > kLimit; }

    // Takes what is there now. The limit is tested before each read, so the text can exceed it by
    // at most one buffer of 4096 bytes.
    void Drain() {
        char buffer[4096];
        for (ssize_t count; !IsOverfull() && (count = read(ReadEnd(), buffer, sizeof buffer)) > 0;)
            text.append(buffer, size_t(count));
    }

    std::string text;

private:
    int _ends[2];
};

// The arguments are a copy because the call wants mutable, null-terminated strings. There must be
// at least one, which Run checks.
pid_t Spawn(std::vector<std::string> arguments, const Capture& output, const Capture& errors) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.WriteEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.WriteEnd(), STDERR_FILENO);
    // Comes after the duplications, since it closes the pipe ends that they copy from.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = 0;
    const int code = posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (code != 0)
        throw std::system_error(code, std::generic_category());
    return process;
}

// The end is the program's own, not that of its output, which a browser that it opened may keep open for long.
ProgramResult Watch(const std::vector<std::string>& arguments, Clock::time_point deadline,
                    const std::atomic<bool>& abandoned) {
    Capture output, errors;
    const pid_t process = Spawn(arguments, output, errors);
    int status = 0;
    for (bool ended = false; !ended;) {
        pollfd streams[] = {{output.ReadEnd(), POLLIN, 0}, {errors.ReadEnd(), POLLIN, 0}};
        // Wakes on output or after 10 ms, which bounds how late an end, a deadline or abandonment
        // is noticed.
        poll(streams, 2, 10);
        // Asked before draining, so that whatever the program wrote before it ended is still
        // collected below.
        ended = waitpid(process, &status, WNOHANG) != 0;
        output.Drain();
        errors.Drain();
        const bool overfull = output.IsOverfull() || errors.IsOverfull();
        if (overfull || (!ended && (abandoned || Clock::now() > deadline))) {
            // A program that has ended is already reaped, and its number may belong to another, so
            // only a running one is killed. The second wait keeps it from staying behind as a
            // zombie.
            if (!ended && kill(process, SIGKILL) == 0)
                waitpid(process, &status, 0);
            return {.error = overfull ? "The program wrote too much" : "The program did not end in time"};
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {.succeeded = true, .output = output.text};
    const std::string_view complaint = Trim(errors.text);
    return {.error = std::string(complaint.empty() ? "The program failed" : complaint)};
}

} // namespace

struct Programs::Running {
    // Declared before the future, so it is destroyed after it: the thread still reads the flag
    // while the future waits.
    std::atomic<bool> abandoned = false;
    /// Destroying it waits for the thread.
    std::future<void> end;
};

Programs& Programs::Current() {
    return App::Current().Get<Programs>();
}

Programs::Programs() {
    App::Current().On(FramePhase::Input) += Bind(this, &Programs::Poll);
}

Programs::~Programs() {
    // All flags are set before the first entry is destroyed, so the threads wind down together
    // instead of one after another.
    for (Running& running : _running)
        running.abandoned = true;
}

void Programs::Run(std::vector<std::string> arguments, int timeout, std::function<void(ProgramResult)> done) {
    if (arguments.empty())
        throw ArgumentError("No program is named");
    // The time counts from this call, including the start of the thread and the program.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeout);
    Running& running = _running.emplace_back();
    // The thread keeps a reference to the flag, so an entry must stay at its address until its
    // thread has ended.
    running.end = std::async(std::launch::async, [arguments, deadline, done, &abandoned = running.abandoned] {
        ProgramResult result;
        try {
            result = Watch(arguments, deadline, abandoned);
        } catch (const std::system_error& error) {
            result.error = Format("The program cannot be started: {0}", error.what());
        }
        if (!abandoned)
            done(std::move(result));
    });
}

void Programs::Poll() {
    // Frames on a virtual clock do not sleep, and hours of them would pass before a program could answer.
    const std::chrono::duration<float> patience(App::Current().Options().realTime ? 0 : Time::UnscaledDelta());
    const Clock::time_point start = Clock::now();
    _running.remove_if(
        [&](const Running& running) { return running.end.wait_for(patience) == std::future_status::ready; });
    if (patience.count() > 0)
        App::Current().pacingMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace Ruridid
