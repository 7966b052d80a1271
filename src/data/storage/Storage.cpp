/*
 * Implements the stores behind IStorage: FileStorage turns a name into a path in its source's
 * folder, and PrefsStorage uses the name as a key in StoredSettings. Single reads and writes go
 * straight through, while WriteAll hands the whole batch over in one call or one transaction.
 * WriteAllInBackground runs at once unless a store overrides it, as PrefsStorage does.
 */
#include "data/storage/Storage.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoredSettings.h"

namespace Ruridid {

// Every file operation gets its path here, so the name is checked before the disk is touched.
std::filesystem::path FileStorage::PathOf(const std::string& file) const {
    if (!Files::IsPlainName(file))
        throw ArgumentError(Format("\"{0}\" cannot be the name of a stored file", file));
    return _folderSource->GetPath() / file;
}

bool FileStorage::Exists(const std::string& file) const {
    return std::filesystem::is_regular_file(PathOf(file));
}

void FileStorage::Delete(const std::string& file) {
    Files::Remove(PathOf(file));
}

void FileStorage::Write(const std::string& file, const std::string& value) {
    Files::Write(PathOf(file), value);
}

std::string FileStorage::Read(const std::string& file) const {
    // The check turns a missing file into the empty text that IStorage promises.
    return Exists(file) ? Files::Read(PathOf(file)) : "";
}

void IStorage::WriteAllInBackground(Entries entries, std::function<void(std::exception_ptr)> done) {
    std::exception_ptr failure;
    try {
        WriteAll(entries);
    } catch (...) {
        failure = std::current_exception();
    }
    // Called outside the try, once whether the write succeeded or not; what `done` itself throws
    // goes to the caller and is not taken for a failed write.
    done(failure);
}

// All paths are worked out first, so one bad name throws before any file is written. The views
// point into `entries`, which outlives the call.
void FileStorage::WriteAll(const Entries& entries) {
    std::vector<std::pair<std::filesystem::path, std::string_view>> files;
    for (const auto& [file, value] : entries)
        files.emplace_back(PathOf(file), value);
    Files::WriteAll(files);
}

bool PrefsStorage::Exists(const std::string& file) const {
    return StoredSettings::Current().HasKey(file);
}

void PrefsStorage::Delete(const std::string& file) {
    StoredSettings::Current().DeleteKey(file);
}

void PrefsStorage::Write(const std::string& file, const std::string& value) {
    StoredSettings::Current().SetString(file, value);
}

std::string PrefsStorage::Read(const std::string& file) const {
    return StoredSettings::Current().GetString(file);
}

void PrefsStorage::WriteAllInBackground(Entries entries, std::function<void(std::exception_ptr)> done) {
    StoredSettings::Current().StoreInBackground(std::move(entries), std::move(done));
}

void PrefsStorage::WriteAll(const Entries& entries) {
    // One transaction round the loop ties the entries together, where separate writes could leave
    // the first few stored when a later one throws.
    StoredSettings::Current().InTransaction([&] {
        for (const auto& [file, value] : entries)
            Write(file, value);
    });
}

} // namespace Ruridid
