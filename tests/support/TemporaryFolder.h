#pragma once

#include "engine/platform/Cipher.h"

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>

namespace Ruridid {

/// A new empty folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder() { std::filesystem::create_directory(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("ruridid-test-" + RandomHex(12));
};

/// While it lives, nothing can be written in the folder: its permissions forbid it, or, for a process that they do
/// not bind, a read-only mount over it. Where neither can be had, IsReadOnly is false.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        if (geteuid() != 0)
            std::filesystem::permissions(_folder,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        else if (mount(_folder.c_str(), _folder.c_str(), nullptr, MS_BIND, nullptr) == 0)
            _isMounted = mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0 ||
                         umount2(_folder.c_str(), MNT_DETACH) != 0;
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        if (_isMounted)
            umount2(_folder.c_str(), MNT_DETACH);
        else
            std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
    }

    bool IsReadOnly() const { return access(_folder.c_str(), W_OK) != 0; }

private:
    std::filesystem::path _folder;
    bool _isMounted = false;
};

} // namespace Ruridid
