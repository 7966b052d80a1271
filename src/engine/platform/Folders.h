#pragma once

#include <filesystem>

namespace Ruridid {

/// Where the running app keeps the user's data. An App without a data folder gets a temporary one, which goes when
/// the App does. Each folder is created when first asked for; one that cannot be throws IoError.
class Folders {
public:
    static Folders& Current();

    /// The usual places on this desktop, by the XDG rules. They throw IoError when the user has no home folder.
    static std::filesystem::path DefaultDataFolder();
    static std::filesystem::path DefaultSettingsFile();

    Folders();
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;
    ~Folders();

    /// The root of everything that the app stores.
    const std::filesystem::path& Data();
    /// Keeps other copies of the app out of Data() until this run ends, since each would overwrite what the other has
    /// saved. Throws IoError when another is there already.
    void Claim();
    /// The folder for the app's internal files, inside Data().
    std::filesystem::path InternalFiles();
    /// The folder for files that the user may want to see, inside Data().
    std::filesystem::path PersistentData();

private:
    std::filesystem::path Subfolder(const char* name);

    std::filesystem::path _data;
    bool _isTemporary = false;
    int _claim = -1;
};

} // namespace Ruridid
