/*
 * Chooses the app's data folder at construction and creates it and its subfolders on request.
 * Data() is the common way in: Claim locks the folder it returns, and Subfolder builds on it.
 */
#include "engine/platform/Folders.h"

#include "engine/base/Format.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Files.h"
#include "engine/scene/App.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace Ruridid {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* insideHome) {
    // A relative path in the variable is ignored, and HOME is tried instead.
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/')
        return fs::path(folder) / "ruridid";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return fs::path(home) / insideHome / "ruridid";
    throw IoError(Format("Neither {0} nor HOME is set", variable));
}

} // namespace

Folders& Folders::Current() {
    return App::Current().Get<Folders>();
}

fs::path Folders::DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

fs::path Folders::DefaultSettingsFile() {
    return UserFolder("XDG_CONFIG_HOME", ".config") / "settings.yaml";
}

// _isTemporary is set while _data still holds the option, before the body fills in a path.
Folders::Folders() : _data(App::Current().Options().dataFolder), _isTemporary(_data.empty()) {
    // Made absolute, so that a later change of working directory does not move the data.
    _data = _isTemporary ? fs::temp_directory_path() / ("ruridid-" + RandomHex(16)) : fs::absolute(_data);
}

Folders::~Folders() {
    // Closing the descriptor gives up the lock.
    if (_claim >= 0)
        close(_claim);
    std::error_code ignored;
    if (_isTemporary)
        fs::remove_all(_data, ignored);
}

const fs::path& Folders::Data() {
    Files::CreateFolder(_data);
    return _data;
}

void Folders::Claim() {
    if (_claim < 0)
        _claim = open(Data().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The lock belongs to the open descriptor, so a repeated Claim reuses it and succeeds.
    if (flock(_claim, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw IoError(Format("Another copy of the app is already using {0}", _data.string()));
}

fs::path Folders::InternalFiles() {
    return Subfolder("files");
}

fs::path Folders::PersistentData() {
    return Subfolder("persistent");
}

fs::path Folders::Subfolder(const char* name) {
    // Data() comes first so that the root is created by its own CreateFolder call, which sets
    // permissions on just the folder it is given.
    const fs::path folder = Data() / name;
    Files::CreateFolder(folder);
    return folder;
}

} // namespace Ruridid
