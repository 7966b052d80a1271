#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ruridid {

/// The texts that the app keeps between runs, by key. A write outlives the end of the app once it returns, and reaches
/// the disk a moment later; several copies of the app may share one store. A failure throws IoError and leaves what
/// was stored as it was.
class StoredSettings {
public:
    /// The running app's store: in its data folder, or in memory when it has none.
    static StoredSettings& Current();
    /// Begins opening the running app's store on a thread of its own. A new store, or one whose log starts afresh,
    /// waits until its first pages are on the disk, which takes from a few milliseconds to a tenth of a second while
    /// other programs write: the start opens its window and loads its first scene meanwhile. Current then takes the
    /// store over, waiting for it if it is still opening, and throws what opening it threw.
    static void OpenAhead();

    /// The running app's store, as OpenAhead opened it when it did.
    StoredSettings();
    /// An empty path keeps the store in memory. A file found damaged, when it opens or later, is set aside, and a new
    /// one starts with every text that could still be read from it, with a warning. A file that cannot be opened for
    /// writing, in a folder that is read-only for instance, is read into memory, and nothing is kept of this run.
    explicit StoredSettings(const std::filesystem::path& file);
    ~StoredSettings();

    bool HasKey(std::string_view key) const { return Find(key).has_value(); }
    std::optional<std::string> Find(std::string_view key) const;
    /// The empty text when the key is missing.
    std::string GetString(std::string_view key) const { return Find(key).value_or(""); }
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Stores all the writes of `changes` or, when it throws, none. No other copy of the app writes meanwhile.
    void InTransaction(const std::function<void()>& changes);
    /// Stores the texts as InTransaction would with a SetString for each, from a connection of its own on a worker: a
    /// write of megabytes takes a frame's time or more. Until then reads give the texts as they were, and a write
    /// here waits for it. `done` is called on the main thread in a later frame, with what the write threw if it
    /// failed; a write that the worker cannot make is made here first, as InTransaction would make it, and `done`
    /// gets what that throws. A store in memory, or one that this copy holds alone, writes at once, and calls `done`
    /// at once.
    void StoreInBackground(std::vector<std::pair<std::string, std::string>> texts,
                           std::function<void(std::exception_ptr)> done);
    /// The text under the key; when there is none yet, it stores and gives `value`.
    std::string GetOrAdd(std::string_view key, std::string_view value);

    /// Whether what is written outlives the app; false when the store was given a file that it could not write.
    bool IsKeptOnDisk() const { return _isKeptOnDisk; }

private:
    class Database;

    static std::unique_ptr<Database> Open(const std::filesystem::path& file);
    /// Runs `use` and, when it finds the file damaged outside a transaction, starts over from what can be read of it
    /// and runs it again.
    template <class Use>
    auto Recovering(const Use& use) const;
    void StartOverFrom(const std::exception& damage);
    /// Opens the file, or a store in memory when it cannot be written, and stores the texts there.
    void Reopen(const std::map<std::string, std::string>& texts);
    void KeepInMemory(const std::map<std::string, std::string>& texts, const std::exception& reason);

    std::filesystem::path _file;
    std::unique_ptr<Database> _database;
    bool _deletedInTransaction = false;
    bool _isKeptOnDisk = true;
};

} // namespace Ruridid
