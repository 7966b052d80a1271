/*
 * Treats the user's files as one set: packs them into a dump, restores them from one, loads,
 * clears and migrates them. A restore runs in two steps: PrepareDump decrypts, checks and encrypts
 * again without touching the storage, then StoreDump or StoreDumpInBackground writes the result
 * and drops kept texts that it makes stale. The models in memory change only when LoadFiles runs
 * afterwards.
 */
#include "data/storage/UserFilesConfig.h"

#include "data/storage/LastGoodCopies.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

namespace Ruridid {

std::vector<std::string> UserFilesConfig::FileNames() const {
    std::vector<std::string> names;
    for (const UserModelFile& file : _allFiles)
        names.push_back(file.GetName());
    return names;
}

DumpModel UserFilesConfig::CreateDump() const {
    // The files go in as they are stored, still encrypted, so the dump carries the key that
    // PrepareDump needs to decrypt them on another device.
    return {.key = CryptHelper::Key(), .files = CreateDumpFiles(FileNames())};
}

std::vector<DumpFile> UserFilesConfig::CreateDumpFiles(const std::vector<std::string>& names) {
    std::vector<DumpFile> files;
    for (const std::string& name : names)
        files.push_back({name, TovuStorageIOHelper::LoadEncryptedText(name)});
    return files;
}

void UserFilesConfig::SetDataByEncryptedJson(std::string_view text) const {
    // The whole dump is prepared before the first write, so a bad file at its end still leaves the
    // storage untouched.
    StoreDump(PrepareDump(DumpModel::FromEncryptedString(text), CryptHelper::Key(), GetJsonChecks()));
}

UserFilesConfig::JsonChecks UserFilesConfig::GetJsonChecks() const {
    JsonChecks checks;
    for (const Ref<TovuUserModelBase>& model : _configs)
        checks.emplace_back(model->GetFileName(), model->JsonCheck());
    return checks;
}

IStorage::Entries UserFilesConfig::PrepareDump(const DumpModel& dump, std::string_view deviceKey,
                                               const JsonChecks& checks) {
    IStorage::Entries entries;
    for (const DumpFile& file : dump.files) {
        // The key becomes a storage name, so it is checked before the file's text is looked at.
        if (!Files::IsPlainName(file.key))
            throw ArgumentError("The dump holds a file whose name cannot be used");
        const std::string json = CryptHelper::Decrypt(file.value, dump.key);
        if (!json.empty())
            Json::CheckIsObject(json);
        // A file that no model reads passes with the object check alone and is stored too.
        for (const auto& [name, check] : checks)
            if (name == file.key)
                check(json);
        // Uses the key passed in rather than asking CryptHelper for it, which keeps this function
        // free of shared state.
        entries.emplace_back(file.key, CryptHelper::Encrypt(json, deviceKey));
    }
    return entries;
}

namespace {

/// What was kept of the files that a dump has just taken the place of is stale.
void ForgetTakenOver(const std::vector<std::pair<std::string, bool>>& files) {
    for (const auto& [file, isEmpty] : files) {
        // A text still waiting from before the restore would otherwise be written over the dump's
        // file at the next try.
        UnsavedModels::Current().Forget(file);
        // An emptied model is no longer the child's progress; one with a text renews its copy when it is loaded.
        if (isEmpty)
            LastGoodCopies::Current().Forget(file);
    }
}

std::vector<std::pair<std::string, bool>> NamesOf(const IStorage::Entries& entries) {
    std::vector<std::pair<std::string, bool>> names;
    for (const auto& [file, value] : entries)
        names.emplace_back(file, value.empty());
    return names;
}

} // namespace

void UserFilesConfig::StoreDump(const IStorage::Entries& entries) const {
    TovuStorage::DefaultStorage().WriteAll(entries);
    // Only after the write has succeeded: if it throws, the waiting texts are still wanted.
    ForgetTakenOver(NamesOf(entries));
}

Promise<> UserFilesConfig::StoreDumpInBackground(IStorage::Entries entries) const {
    const PromiseCompletionSource<> stored;
    // Taken before the entries are moved into the write below.
    std::vector<std::pair<std::string, bool>> names = NamesOf(entries);
    // Begins before the write does, so that no save of a model can slip in between.
    UnsavedModels::Current().Hold();
    TovuStorage::DefaultStorage().WriteAllInBackground(std::move(entries),
                                                       [stored, names = std::move(names)](std::exception_ptr failure) {
                                                           if (!failure)
                                                               ForgetTakenOver(names);
                                                           // Comes after the forgetting, because the last
                                                           // Release writes what is still kept and would put
                                                           // old texts over the dump's. After a failure nothing
                                                           // was forgotten, so the saves made meanwhile are
                                                           // stored now. The promise is settled last, when this
                                                           // is done.
                                                           UnsavedModels::Current().Release();
                                                           if (failure)
                                                               stored.promise.SetException(failure);
                                                           else
                                                               stored.SetResult();
                                                       });
    return stored.promise;
}

std::string UserFilesConfig::CreateDumpFileName() {
    const DateTime now = DateTime::Now();
    // Zero-padded, so names sort by time: 5 March at 7:08:09 ends in ".03.05.07-08-09.dump". Two
    // dumps within one second get the same name.
    return Format("{0}.{1:00}.{2:00}.{3:00}-{4:00}-{5:00}.dump", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
}

DumpFileAttachment UserFilesConfig::CreateDumpAttachment() const {
    return {CreateDumpFileName(), TovuEncoding::StringToBytes(GetDataAsEncryptedJson())};
}

void UserFilesConfig::LoadFiles() const {
    // Load reports its failures instead of throwing, so one damaged file does not keep the rest
    // from loading.
    for (const Ref<TovuUserModelBase>& model : _configs)
        model->Load();
}

void UserFilesConfig::ClearFiles(TovuUserModelType type) const {
    for (const UserModelFile& file : _allFiles)
        if (file.GetType() == type)
            TovuStorageIOHelper::ClearFile(file.GetName());
}

void UserFilesConfig::ClearProgress() const {
    // One call for each type, since ClearFiles takes a single one; files of type Settings stay.
    ClearFiles(TovuUserModelType::Default);
    ClearFiles(TovuUserModelType::Reward);
}

bool UserFilesConfig::Migrate(StorageType source, StorageType target) const {
    const char* sourceName = boost::describe::enum_to_string(source, "");
    const char* targetName = boost::describe::enum_to_string(target, "");
    Log::Info("Check migration {0}->{1}", sourceName, targetName);
    // With one and the same storage there is nothing to move, which counts as success.
    if (TovuStorage::AreStorageEqual(source, target))
        return true;
    Log::Info("Prepare migration {0}->{1}", sourceName, targetName);
    return TovuStorage::Migrate(source, target, FileNames());
}

void UserInfoConfig::CreateUserId() {
    // An existing id is kept, so it stays the same from one call to the next.
    if (!GetUserData().userId.empty())
        return;
    GetUserData().userId = CryptHelper::Encrypt(Device::Current().UniqueId());
    Save();
}

} // namespace Ruridid
