/*
 * Saved, Loaded and Forget put one job per file into _jobs, and the worker thread takes them out
 * in Run and carries them out in Do. Find first waits until the queue is empty and the worker
 * idle, then reads the copy back through both layers of encryption. _mutex guards _jobs and
 * _isBusy, and _changed wakes the worker and the waiting readers alike. With an empty folder no
 * thread is started and every call returns at once.
 */
#include "data/storage/LastGoodCopies.h"

#include "data/storage/DumpModel.h"
#include "data/storage/TovuStorage.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/App.h"

#include <chrono>

namespace Ruridid {
namespace {

/// The ticks of 1 January 1970, when the system's clock begins.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Counts in ticks of 100 nanoseconds: a file written one day after the epoch gives
// 864,000,000,000, which is added to kUnixEpochTicks before the change to local time.
DateTime LocalTimeOf(std::filesystem::file_time_type time) {
    const auto since = std::chrono::file_clock::to_sys(time).time_since_epoch();
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
    return DateTime(kUnixEpochTicks + ticks, DateTimeKind::Utc).ToLocal();
}

std::filesystem::path FolderOfCurrentApp() {
    return App::Current().Options().dataFolder.empty() ? std::filesystem::path() : Folders::Current().Data();
}

} // namespace

LastGoodCopies& LastGoodCopies::Current() {
    return App::Current().Get<LastGoodCopies>();
}

LastGoodCopies::LastGoodCopies() : LastGoodCopies(FolderOfCurrentApp()) {}

// The dump key is fetched here, once, so that the worker need not read the settings. _folder is
// declared before _dumpKey and is therefore already set when the key's initialiser tests it.
LastGoodCopies::LastGoodCopies(std::filesystem::path folder)
    : _folder(std::move(folder)), _dumpKey(_folder.empty() ? "" : CryptHelper::StdKey()) {
    // Started in the body, when every member that Run uses has been constructed.
    if (!_folder.empty())
        _worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

// The stop request does not drop queued jobs: Run leaves only once _jobs is empty, so the join
// waits for the last write.
LastGoodCopies::~LastGoodCopies() {
    if (_worker.joinable()) {
        _worker.request_stop();
        _worker.join();
    }
}

void LastGoodCopies::Saved(const std::string& file, const std::string& text) {
    if (_folder.empty() || text.empty())
        return;
    // Compares what the storage returns now, so a store that lost or changed the text cannot
    // replace a good copy with it.
    if (TovuStorage::DefaultStorage().Read(file) != text) {
        Log::Warning("{0} did not read back as it was saved, so its last good copy stays as it was", file);
        return;
    }
    // Key() reads the settings, so it is called on the caller's thread and its result travels with
    // the job.
    Enqueue(file, {text, CryptHelper::Key(), false});
}

void LastGoodCopies::Loaded(const std::string& file, const std::string& text) {
    if (!_folder.empty() && !text.empty())
        Enqueue(file, {text, CryptHelper::Key(), true});
}

void LastGoodCopies::Forget(const std::string& file) {
    if (!_folder.empty())
        Enqueue(file, {});
}

// A newer job replaces one still waiting for the same file: two saves in quick succession may cost
// one write, and a Forget after a save leaves only the deletion.
void LastGoodCopies::Enqueue(const std::string& file, Job job) {
    {
        const std::scoped_lock lock(_mutex);
        _jobs[file] = std::move(job);
    }
    _changed.notify_all();
}

std::optional<LastGoodCopies::Copy> LastGoodCopies::Find(const std::string& file) const {
    if (_folder.empty())
        return std::nullopt;
    {
        std::unique_lock lock(_mutex);
        // Both conditions are needed, since Run takes a job out of _jobs before its file is
        // written.
        _changed.wait(lock, [&] { return _jobs.empty() && !_isBusy; });
    }
    std::error_code missing;
    const auto time = std::filesystem::last_write_time(PathOf(file), missing);
    if (missing)
        return std::nullopt;
    try {
        const DumpModel dump = DumpModel::FromEncryptedString(Files::Read(PathOf(file)));
        const DumpFile* entry = dump[file];
        if (!entry)
            throw InvalidOperationError("it holds no such model");
        // The outer layer came off with the shared dump key; the model's own text needs the device
        // key stored inside the dump.
        std::string json = CryptHelper::Decrypt(entry->value, dump.key);
        if (json.empty())
            throw InvalidOperationError("it is empty");
        return Copy{std::move(json), LocalTimeOf(time)};
    } catch (const std::exception& error) {
        Log::Warning("The last good copy of {0} cannot be read: {1}", file, error.what());
        return std::nullopt;
    }
}

void LastGoodCopies::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    for (;;) {
        // Returns for a new job or a stop request. After a stop with jobs left, the loop carries
        // on until none remain.
        _changed.wait(lock, stop, [&] { return !_jobs.empty(); });
        if (_jobs.empty())
            return;
        // Copies the entry, because the erase on the next line destroys the original.
        const auto [file, job] = *_jobs.begin();
        _jobs.erase(_jobs.begin());
        _isBusy = true;
        // Do touches the disk without the lock, so Enqueue never waits for a write. _isBusy tells
        // Find that one is under way.
        lock.unlock();
        Do(file, job);
        lock.lock();
        _isBusy = false;
        _changed.notify_all();
    }
}

// Gives the still encrypted text inside the copy. A missing or unreadable copy gives nothing,
// which never equals a job's text, so Do then writes a new one.
std::optional<std::string> LastGoodCopies::ReadText(const std::string& file) const {
    try {
        const DumpModel dump = DumpModel::FromEncryptedString(Files::Read(PathOf(file)));
        if (const DumpFile* entry = dump[file])
            return entry->value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Runs on the worker only, so _hasWarned needs no lock. Exceptions end here, as one leaving the
// thread's function would terminate the program.
void LastGoodCopies::Do(const std::string& file, const Job& job) {
    try {
        if (!job.text)
            return Files::Remove(PathOf(file));
        if (job.onlyIfChanged && ReadText(file) == job.text)
            return;
        // The text is already encrypted with the device's key and goes in as it is; the whole dump
        // is then encrypted again with _dumpKey.
        const DumpModel dump{.key = job.deviceKey, .files = {{file, *job.text}}};
        Files::Write(PathOf(file), CryptHelper::Encrypt(Json::Write(dump), _dumpKey));
    } catch (const std::exception& error) {
        // A full disk or a folder that cannot be written keeps the copy that there was; once in a run is enough to say.
        if (!std::exchange(_hasWarned, true))
            Log::Warning("The last good copy of {0} stays as it was: {1}", file, error.what());
    }
}

} // namespace Ruridid
