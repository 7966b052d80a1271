#include "engine/platform/StoredSettings.h"

#include "engine/assets/Workers.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/DatabasePages.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/App.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <future>
#include <map>
#include <thread>

namespace Ruridid {
namespace {

constexpr int kWaitForOtherCopyMs = 5000;
/// The size of the log, in pages of the file, at which a commit copies it back into the file.
constexpr int kLogPagesToCopy = 1000;

struct DamagedDatabaseError : IoError {
    using IoError::IoError;
};

std::filesystem::path FileOfCurrentApp() {
    return App::Current().Options().dataFolder.empty() ? "" : Folders::Current().Data() / "stored-settings.db";
}

/// The running app's store while it opens on a thread of its own, until Current takes it.
struct StoreOpenedAhead {
    std::future<std::unique_ptr<StoredSettings>> store;
};

/// Takes each commit from the system's cache to the disk on a thread of its own, so that a save never waits for the
/// disk. A commit is in the system's hands when it returns, so it outlives the end of the app at once; this guards it
/// against a loss of power too, a moment later.
class LogFlusher {
public:
    explicit LogFlusher(std::filesystem::path log) : _log(std::move(log)), _thread([this] { Run(); }) {}
    LogFlusher(const LogFlusher&) = delete;

    /// Flushes what was asked for, before the log closes.
    ~LogFlusher() {
        _stopping = true;
        Request();
    }

    void Request() {
        ++_requested;
        _requested.notify_one();
    }

private:
    void Run() {
        uint64_t flushed = 0;
        int file = -1;
        for (;;) {
            _requested.wait(flushed);
            const uint64_t requested = _requested;
            if (file < 0)
                file = open(_log.c_str(), O_RDONLY | O_CLOEXEC);
            if (file < 0 || fdatasync(file) != 0)
                Log::Warning("Cannot flush {0} to disk: {1}", _log.string(), std::strerror(errno));
            flushed = requested;
            if (_stopping && flushed == _requested)
                break;
        }
        if (file >= 0)
            close(file);
    }

    std::filesystem::path _log;
    std::atomic<uint64_t> _requested = 0;
    std::atomic<bool> _stopping = false;
    std::jthread _thread;
};

} // namespace

class StoredSettings::Database {
public:
    /// How a connection uses the file. `alone` keeps the log's index in this process's memory, for a disk too full
    /// for the shared index; the file is then this copy's until it closes. A `helper` writes for the store's own
    /// connection from another thread, which starts the log and flushes it.
    enum class Use { Shared, Alone, Helper };

    Database(const std::filesystem::path& file, Use use)
        : _name(file.empty() ? ":memory:" : file.string()), _isAlone(use == Use::Alone) {
        if (!file.empty())
            Files::Touch(file);
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open_v2(_name.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        _connection.reset(connection);
        Check(opened);
        // A file that the system lets nobody write opens for reading alone, and only its first write would fail.
        if (sqlite3_db_readonly(connection, "main") == 1)
            throw IoError(Format("Cannot write the stored settings {0}", _name));
        sqlite3_busy_timeout(connection, kWaitForOtherCopyMs);
        if (_isAlone)
            Run("PRAGMA locking_mode = EXCLUSIVE");
        // A write goes to the end of the log, which is copied back into the file now and then; the log never waits
        // for the disk on a commit, the flusher does.
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
        Run("PRAGMA secure_delete = ON");
        if (!file.empty() && use != Use::Helper)
            _flusher = std::make_unique<LogFlusher>(file.string() + "-wal");
        sqlite3_wal_hook(connection, &Database::Committed, this);
        Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        if (use != Use::Helper)
            StartLog();
    }

    bool IsInMemory() const { return _name == ":memory:"; }
    bool IsAlone() const { return _isAlone; }
    /// Has what another connection committed to the log flushed to the disk as this one's commits are.
    void Flush() const {
        if (_flusher)
            _flusher->Request();
    }

    /// Empties the log into the file, so that no earlier version of a deleted value stays readable in it. Another
    /// copy that is reading can keep the log from emptying; it then empties later.
    void EmptyLog() {
        sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }

    /// Runs a statement, whose text must be a literal, and gives the first value of its answer.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        Statement& statement = _statements[sql];
        if (!statement) {
            sqlite3_stmt* prepared = nullptr;
            Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr));
            statement.reset(prepared);
        }
        const std::unique_ptr<sqlite3_stmt, Calls<sqlite3_reset>> running(statement.get());
        int position = 0;
        for (const std::string_view parameter : parameters)
            Check(sqlite3_bind_text64(running.get(), ++position, parameter.empty() ? "" : parameter.data(),
                                      parameter.size(), SQLITE_STATIC, SQLITE_UTF8));
        if (Check(sqlite3_step(running.get())) != SQLITE_ROW)
            return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(running.get(), 0));
        return text ? std::string(text, size_t(sqlite3_column_bytes(running.get(), 0))) : "";
    }

    bool IsInTransaction() const { return !sqlite3_get_autocommit(_connection.get()); }

    /// Ends a transaction without its changes. It cannot fail in a way that matters: a transaction that is not
    /// committed leaves nothing behind.
    void RollBack() {
        if (IsInTransaction())
            sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    /// A log that starts afresh waits at its first commit until its header is on the disk. Opening makes that commit,
    /// rewriting a number that it leaves as it was, so that the wait is part of the app's start and not of a save.
    /// On a full disk it fails, and the values can still be read.
    void StartLog() {
        const std::string version = Run("PRAGMA user_version").value_or("0");
        sqlite3_exec(_connection.get(), Format("PRAGMA user_version = {0}", std::stoll(version)).c_str(), nullptr,
                     nullptr, nullptr);
    }

    /// Called after each commit to the log, with the pages that it now holds.
    static int Committed(void* self, sqlite3* connection, const char* /*database*/, int pages) {
        if (pages >= kLogPagesToCopy)
            sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (const auto& flusher = static_cast<Database*>(self)->_flusher)
            flusher->Request();
        return SQLITE_OK;
    }

    template <auto Function>
    struct Calls {
        void operator()(auto* handle) const { Function(handle); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Calls<sqlite3_finalize>>;

    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
            return code;
        const std::string message = Format("Cannot use the stored settings {0}: {1}", _name, sqlite3_errstr(code));
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            throw DamagedDatabaseError(message);
        throw IoError(message);
    }

    std::string _name;
    bool _isAlone;
    std::unique_ptr<sqlite3, Calls<sqlite3_close>> _connection;
    std::map<const char*, Statement> _statements;
    /// Gone before the connection, which empties the log as it closes.
    std::unique_ptr<LogFlusher> _flusher;
};

StoredSettings& StoredSettings::Current() {
    return App::Current().Get<StoredSettings>();
}

void StoredSettings::OpenAhead() {
    App& app = App::Current();
    std::future<std::unique_ptr<StoredSettings>>& ahead = app.Get<StoreOpenedAhead>().store;
    if (ahead.valid() || app.Find<StoredSettings>())
        return;
    ahead = std::async(std::launch::async, [file = FileOfCurrentApp()] {
        Trace::NameThread("stored settings");
        const Trace::Scope scope("start", "open the stored settings");
        return std::make_unique<StoredSettings>(file);
    });
}

StoredSettings::StoredSettings() {
    std::future<std::unique_ptr<StoredSettings>> ahead =
        std::exchange(App::Current().Get<StoreOpenedAhead>().store, {});
    const std::unique_ptr<StoredSettings> opened =
        ahead.valid() ? ahead.get() : std::make_unique<StoredSettings>(FileOfCurrentApp());
    _file = opened->_file;
    _database = std::move(opened->_database);
    _isKeptOnDisk = opened->_isKeptOnDisk;
}

StoredSettings::StoredSettings(const std::filesystem::path& file) : _file(file) {
    try {
        _database = Open(file);
    } catch (const DamagedDatabaseError& error) {
        StartOverFrom(error);
    } catch (const IoError& error) {
        if (file.empty())
            throw;
        KeepInMemory(ReadSettingsPages(file), error);
    }
}

std::unique_ptr<StoredSettings::Database> StoredSettings::Open(const std::filesystem::path& file) {
    try {
        return std::make_unique<Database>(file, Database::Use::Shared);
    } catch (const DamagedDatabaseError&) {
        throw;
    } catch (const IoError& error) {
        if (file.empty())
            throw;
        // Most likely the disk is full: the stored values can still be read without the shared index.
        auto database = std::make_unique<Database>(file, Database::Use::Alone);
        Log::Warning("{0}. Other copies of the app cannot use the stored settings until this one ends", error.what());
        return database;
    }
}

template <class Use>
auto StoredSettings::Recovering(const Use& use) const {
    try {
        return use();
    } catch (const DamagedDatabaseError& error) {
        // Within a transaction, the outermost call starts over, and then repeats the whole transaction.
        if (_file.empty() || _database->IsInTransaction())
            throw;
        const_cast<StoredSettings*>(this)->StartOverFrom(error);
        return use();
    }
}

void StoredSettings::StartOverFrom(const std::exception& damage) {
    _database.reset();
    const std::string aside = _file.string() + ".damaged-" + RandomHex(8);
    if (std::rename(_file.c_str(), aside.c_str()) != 0)
        return KeepInMemory(ReadSettingsPages(_file), damage);
    // The log belongs to the damaged file; a new file must not take its pages.
    std::rename((_file.string() + "-wal").c_str(), (aside + "-wal").c_str());
    std::remove((_file.string() + "-shm").c_str());
    const std::map<std::string, std::string> texts = ReadSettingsPages(aside);
    Log::Warning("{0}. Starting afresh with the {1} texts that could still be read; the damaged file is kept as {2}",
                 damage.what(), texts.size(), aside);
    Reopen(texts);
}

void StoredSettings::Reopen(const std::map<std::string, std::string>& texts) {
    try {
        _database = Open(_file);
        _database->Run("BEGIN IMMEDIATE");
        for (const auto& [key, value] : texts)
            _database->Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
        _database->Run("COMMIT");
    } catch (const IoError& error) {
        KeepInMemory(texts, error);
    }
}

void StoredSettings::KeepInMemory(const std::map<std::string, std::string>& texts, const std::exception& reason) {
    _database = std::make_unique<Database>("", Database::Use::Shared);
    _isKeptOnDisk = false;
    for (const auto& [key, value] : texts)
        _database->Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
    Log::Warning("{0}. The {1} stored texts are read into memory, and nothing that changes can be kept", reason.what(),
                 texts.size());
}

StoredSettings::~StoredSettings() = default;

std::optional<std::string> StoredSettings::Find(std::string_view key) const {
    return Recovering([&] { return _database->Run("SELECT value FROM settings WHERE key = ?", {key}); });
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Recovering([&] { _database->Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value}); });
}

void StoredSettings::DeleteKey(std::string_view key) {
    Recovering([&] {
        _database->Run("DELETE FROM settings WHERE key = ?", {key});
        if (_database->IsInTransaction())
            _deletedInTransaction = true;
        else
            _database->EmptyLog();
    });
}

void StoredSettings::InTransaction(const std::function<void()>& changes) {
    if (_database->IsInTransaction())
        return changes();
    Recovering([&] {
        _database->Run("BEGIN IMMEDIATE");
        _deletedInTransaction = false;
        try {
            changes();
            _database->Run("COMMIT");
            if (_deletedInTransaction)
                _database->EmptyLog();
        } catch (...) {
            _database->RollBack();
            throw;
        }
    });
}

void StoredSettings::StoreInBackground(std::vector<std::pair<std::string, std::string>> texts,
                                       std::function<void(std::exception_ptr)> done) {
    using Texts = std::vector<std::pair<std::string, std::string>>;
    // Writes them here, as InTransaction does, and gives what that threw.
    const auto storeHere = [this](const Texts& texts) -> std::exception_ptr {
        try {
            InTransaction([&] {
                for (const auto& [key, value] : texts)
                    SetString(key, value);
            });
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    };
    if (_database->IsInMemory() || _database->IsAlone() || _database->IsInTransaction())
        return done(storeHere(texts));

    struct Job {
        Texts texts;
        std::exception_ptr failure;
    };
    const auto job = std::make_shared<Job>(std::move(texts));
    Workers::Current().Run(
        [job, file = _file] {
            const Trace::Scope scope("storage", "store texts");
            try {
                Database helper(file, Database::Use::Helper);
                helper.Run("BEGIN IMMEDIATE");
                try {
                    for (const auto& [key, value] : job->texts)
                        helper.Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
                    helper.Run("COMMIT");
                } catch (...) {
                    helper.RollBack();
                    throw;
                }
                // Given back here rather than on the main thread, where giving back megabytes takes a few ms.
                Texts().swap(job->texts);
            } catch (...) {
                job->failure = std::current_exception();
            }
        },
        [this, job, done = std::move(done), storeHere] {
            if (!job->failure) {
                _database->Flush();
                return done(nullptr);
            }
            done(storeHere(job->texts));
        });
}

std::string StoredSettings::GetOrAdd(std::string_view key, std::string_view value) {
    return Recovering([&] {
        if (!_database->Run("SELECT value FROM settings WHERE key = ?", {key}))
            _database->Run("INSERT OR IGNORE INTO settings VALUES (?, ?)", {key, value});
        return _database->Run("SELECT value FROM settings WHERE key = ?", {key}).value_or("");
    });
}

} // namespace Ruridid
