#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

/// The addresses, keys and secrets that belong to one installation rather than to the content, read from the user's
/// commented settings file. Every setting is declared, with its default, in the table in SettingsFile.cpp; asking for
/// any other name throws ArgumentError. Values are never logged.
class SettingsFile {
public:
    static SettingsFile& Current();

    /// The app's, whose missing file is written on a worker: nothing reads it back until the next start, which need
    /// not wait for its writing.
    SettingsFile();
    /// An empty path gives the defaults. A missing file is written with every setting commented out. A line that
    /// cannot be used throws ArgumentError, which names the file and the line.
    explicit SettingsFile(const std::filesystem::path& file);

    const std::string& Get(std::string_view name) const;
    /// The setting, or `otherwise` while it is empty: how a setting overrides a configuration asset's field.
    std::string GetOr(std::string_view name, std::string_view otherwise) const;
    int GetOr(std::string_view name, int otherwise) const;
    /// The items of a setting that is a list. A single value is a list of one.
    std::vector<std::string> GetList(std::string_view name) const;
    /// Both change a setting for this run only.
    void Set(std::string_view name, std::string value);
    void SetList(std::string_view name, const std::vector<std::string>& items);

    /// The text of a new settings file.
    static std::string Template();

private:
    SettingsFile(const std::filesystem::path& file, bool writeOnWorker);
    void Read(const std::filesystem::path& file);

    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace Ruridid
