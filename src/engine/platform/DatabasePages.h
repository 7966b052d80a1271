#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Ruridid {

/// Reads the texts of the stored settings straight from the pages of their database file and its write-ahead log,
/// without the database engine: for a file that the engine finds damaged, or that it cannot open where it lies. Each
/// key that is still whole on some page comes back with its latest value; what lay on a damaged page is lost. Nothing
/// is written, and a file that cannot be read gives nothing.
std::map<std::string, std::string> ReadSettingsPages(const std::filesystem::path& file);

} // namespace Ruridid
