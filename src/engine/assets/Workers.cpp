#include "engine/assets/Workers.h"

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/scene/App.h"

#include <atomic>
#include <condition_variable>
#include <thread>

namespace Ruridid {

struct Workers::Pool {
    struct Job {
        std::function<void()> work;
        Action done;
        bool reports = false;
        std::exception_ptr failure;
        bool ended = false;
    };

    void Serve(const std::stop_token& stop) {
        Trace::NameThread("worker");
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [&] { return started < jobs.size(); }) && !stop.stop_requested()) {
            Job& job = jobs[started++];
            lock.unlock();
            try {
                const Trace::Scope scope("workers", "job");
                job.work();
            } catch (...) {
                job.failure = std::current_exception();
            }
            lock.lock();
            job.ended = true;
            changed.notify_all();
        }
    }

    /// Half the processors, leaving the rest to the main thread and the drawing; at least two, at most six.
    static size_t MostThreads() {
        static const size_t most = std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 2, 6);
        return most;
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    /// In the order given; they report in that order too.
    std::deque<Job> jobs;
    size_t started = 0;
    /// Of the jobs, those with a `done`.
    size_t reporting = 0;
    /// Jobs given, and jobs that have reported, since the start.
    std::atomic<uint64_t> given = 0, reported = 0;
    std::vector<std::jthread> threads;
    /// Threads being made, not yet among them.
    size_t coming = 0;
};

Workers::Workers() : _pool(std::make_unique<Pool>()) {
    App& app = App::Current();
    app.On(FramePhase::Loading) += Bind(this, app.Options().realTime ? &Workers::Report : &Workers::FinishReporting);
}

Workers::~Workers() = default;

Workers& Workers::Current() {
    return App::Current().Get<Workers>();
}

void Workers::Run(std::function<void()> work, Action done) {
    std::unique_lock lock(_pool->mutex);
    const bool reports = bool(done);
    _pool->reporting += reports;
    _pool->jobs.push_back({std::move(work), std::move(done), reports});
    ++_pool->given;
    const bool grows = _pool->threads.size() + _pool->coming < std::min(Pool::MostThreads(), _pool->jobs.size());
    _pool->coming += grows;
    _pool->changed.notify_all();
    if (!grows)
        return;
    // A new thread can wait long to be made while another loads a library, as the display's does at the start: the
    // threads there already take the jobs meanwhile.
    lock.unlock();
    std::jthread thread;
    try {
        thread = std::jthread([pool = _pool.get()](const std::stop_token& stop) { pool->Serve(stop); });
    } catch (...) {
        lock.lock();
        --_pool->coming;
        throw;
    }
    lock.lock();
    _pool->threads.push_back(std::move(thread));
    --_pool->coming;
}

bool Workers::IsIdle() const {
    return _pool->jobs.empty();
}

uint64_t Workers::Given() const {
    return _pool->given;
}

bool Workers::HasReported(uint64_t given) const {
    return _pool->reported >= given;
}

void Workers::Finish() {
    while (!IsIdle()) {
        std::unique_lock lock(_pool->mutex);
        _pool->changed.wait(lock, [&] { return _pool->jobs.front().ended; });
        lock.unlock();
        Report();
    }
}

void Workers::FinishReporting() {
    // Jobs report in order, so the last one with a `done` is waited for together with those before it.
    std::unique_lock lock(_pool->mutex);
    const bool waited = _pool->reporting > 0;
    lock.unlock();
    if (waited)
        Finish();
    else
        Report();
}

void Workers::Report() {
    while (!IsIdle()) {
        std::unique_lock lock(_pool->mutex);
        if (!_pool->jobs.front().ended)
            return;
        const Pool::Job job = std::move(_pool->jobs.front());
        _pool->jobs.pop_front();
        --_pool->started;
        _pool->reporting -= job.reports;
        lock.unlock();
        if (job.failure)
            Log::Exception({}, job.failure);
        try {
            const Trace::Scope scope("workers", "report");
            job.done();
        } catch (...) {
            Log::Exception();
        }
        // Counted once its `done` has run, which is what a waiter for the job waits for.
        ++_pool->reported;
    }
}

} // namespace Ruridid
