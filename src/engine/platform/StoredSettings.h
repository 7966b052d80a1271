#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Ruridid {

/// The texts that the app keeps between runs, by key. A write outlives the end of the app once it returns, and reaches
/// the disk a moment later; several copies of the app may share one store. A failure throws IoError and leaves what
/// was stored as it was.
class StoredSettings {
public:
    /// The running app's store: in its data folder, or in memory when it has none.
    static StoredSettings& Current();

    StoredSettings();
    /// An empty path keeps the store in memory. A file that is no database is set aside, with a warning.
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
    /// The text under the key; when there is none yet, it stores and gives `value`.
    std::string GetOrAdd(std::string_view key, std::string_view value);

private:
    class Database;

    static std::unique_ptr<Database> Open(const std::filesystem::path& file);

    std::unique_ptr<Database> _database;
    bool _deletedInTransaction = false;
};

} // namespace Ruridid
