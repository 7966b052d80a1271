#pragma once

#include "engine/platform/Cipher.h"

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

} // namespace Ruridid
