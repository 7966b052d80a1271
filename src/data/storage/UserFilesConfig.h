#pragma once

#include "core/async/Promise.h"
#include "data/storage/TovuStorage.h"
#include "data/storage/TovuUserModel.h"

namespace Ruridid {

/// The storage key of one user model, and the group that it is cleared with.
class UserModelFile {
public:
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    TovuUserModelType GetType() const { return _type; }
    void SetType(TovuUserModelType type) { _type = type; }

private:
    std::string _name;
    TovuUserModelType _type = TovuUserModelType::Default;

    BOOST_DESCRIBE_CLASS(UserModelFile, (), (), (), (_name, _type))
};

/// The list of the user's files, and what is done to them as a whole: dumping, restoring, clearing and migrating.
class UserFilesConfig : public Config {
public:
    DumpModel CreateDump() const;
    static std::vector<DumpFile> CreateDumpFiles(const std::vector<std::string>& names);
    std::string GetDataAsEncryptedJson() const { return CreateDump().ToEncryptedString(); }
    /// Stores every file of a dump under this device's key or, throwing, none. LoadFiles then brings them to life.
    void SetDataByEncryptedJson(std::string_view text) const;

    /// How to check the text of each file that a model reads, by its name.
    using JsonChecks = std::vector<std::pair<std::string, std::function<void(std::string_view)>>>;
    JsonChecks GetJsonChecks() const;
    /// The first half of SetDataByEncryptedJson, which touches nothing but its arguments, so that a worker may do it:
    /// the dump's files, each decrypted, checked and encrypted again under `deviceKey`. Throws as that does.
    static IStorage::Entries PrepareDump(const DumpModel& dump, std::string_view deviceKey, const JsonChecks& checks);
    /// The second half: stores what PrepareDump made.
    void StoreDump(const IStorage::Entries& entries) const;
    /// The same, written where it holds no frame up: the dump of a large copy takes a frame's time or more to write.
    /// The models' saves meanwhile wait for it, and then those of the dump's files are dropped, as the dump takes
    /// their place. Fails with what the write throws.
    Promise<> StoreDumpInBackground(IStorage::Entries entries) const;

    static std::string CreateDumpFileName();
    DumpFileAttachment CreateDumpAttachment() const;

    void LoadFiles() const;

    // Clearing deletes what is stored and leaves the models in memory as they are.
    void ClearFiles(TovuUserModelType type) const;
    void ClearProgress() const;
    void LeaveRewards() const { ClearFiles(TovuUserModelType::Default); }

    /// False when some file could not be moved.
    bool Migrate(StorageType source, StorageType target) const;

private:
    std::vector<std::string> FileNames() const;

    std::vector<Ref<TovuUserModelBase>> _configs;
    std::vector<UserModelFile> _allFiles;

    BOOST_DESCRIBE_CLASS(UserFilesConfig, (Config), (), (), (_configs, _allFiles))
};

/// What identifies this installation to support.
struct UserInfo {
    std::string userId;
    std::string appMetricaId;
    std::string email;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(UserInfo, (), (userId, appMetricaId, email, message))

class UserInfoConfig : public TovuUserModel<UserInfo> {
public:
    /// Makes and saves the user id, unless there is one. The analytics id is left for feedback to ask for.
    void CreateUserId();

private:
    BOOST_DESCRIBE_CLASS(UserInfoConfig, (TovuUserModelBase), (), (), ())
};

} // namespace Ruridid
