#pragma once

#include "engine/platform/DateTime.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Ruridid {

/// Copies of chosen models' stored texts, each in a file of its own in the data folder, "<key>.last-good", so that a
/// damaged store of settings cannot take them along. A copy is the dump of that one model, written whole: a new file
/// that reaches the disk and then takes the copy's name. It is made after each save that read back whole, on a thread
/// of its own so that a save never waits for the disk; a copy can therefore be a save behind what is stored, and is
/// brought up to date when the model next loads. An app without a data folder keeps no copies.
class LastGoodCopies {
public:
    /// A model's text as it was copied.
    struct Copy {
        /// The model's JSON, decrypted.
        std::string json;
        /// The device's local time when the copy was made.
        DateTime time;
    };

    static LastGoodCopies& Current();

    /// In the running app's data folder, or nowhere when it has none.
    LastGoodCopies();
    explicit LastGoodCopies(std::filesystem::path folder);
    /// Writes what is still to be written.
    ~LastGoodCopies();
    LastGoodCopies(const LastGoodCopies&) = delete;
    LastGoodCopies& operator=(const LastGoodCopies&) = delete;

    /// `text` has just been stored under `file`: when the storage gives it back as it is, it becomes the copy.
    void Saved(const std::string& file, const std::string& text);
    /// `text` has been read whole from the storage under `file`: the copy becomes it, unless it already is.
    void Loaded(const std::string& file, const std::string& text);
    /// What is stored under `file` has been deleted on purpose, and the copy goes too.
    void Forget(const std::string& file);
    /// The copy of `file` when there is one that can be read whole. Waits for the copies still to be written.
    std::optional<Copy> Find(const std::string& file) const;

    /// The time of the copy that this run took up in place of a lost or damaged text, if it took one up.
    const std::optional<DateTime>& TakenUp() const { return _takenUp; }
    void SetTakenUp(const DateTime& time) { _takenUp = time; }

    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path PathOf(const std::string& file) const { return _folder / (file + ".last-good"); }

private:
    /// What is to become of a file: its new dump, or nothing for a deletion; `onlyIfChanged` spares a write when the
    /// copy already holds that text.
    struct Job {
        std::optional<std::string> text;
        std::string deviceKey;
        bool onlyIfChanged = false;
    };

    void Enqueue(const std::string& file, Job job);
    void Run(const std::stop_token& stop);
    void Do(const std::string& file, const Job& job);
    std::optional<std::string> ReadText(const std::string& file) const;

    std::filesystem::path _folder;
    std::string _dumpKey;
    std::optional<DateTime> _takenUp;
    bool _hasWarned = false;

    mutable std::mutex _mutex;
    mutable std::condition_variable_any _changed;
    std::map<std::string, Job> _jobs;
    bool _isBusy = false;
    std::jthread _worker;
};

} // namespace Ruridid
