#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

/// A file, folder or database cannot be read or written. The message names it.
struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whole-file operations on the user's data. What they create is private to the user; failures throw IoError.
namespace Files {

std::string Read(const std::filesystem::path& file);
/// Replaces the file durably. Whatever happens meanwhile, it holds either the old bytes or the new ones.
void Write(const std::filesystem::path& file, std::string_view bytes);
/// Like Write, but replaces no file until the bytes of all are on disk.
void WriteAll(const std::vector<std::pair<std::filesystem::path, std::string_view>>& files);
/// Appends one line. When the file would outgrow `sizeLimit` it first becomes "<file>.old", replacing the last one.
void AppendLine(const std::filesystem::path& file, std::string_view line, size_t sizeLimit);
/// Does nothing when the file is missing.
void Remove(const std::filesystem::path& file);
/// Creates the file, empty, unless it exists.
void Touch(const std::filesystem::path& file);
/// Creates the folder with its parents, unless it exists.
void CreateFolder(const std::filesystem::path& folder);

/// Whether `name` can only mean a file directly inside a folder: not empty or ".", no separator, ".." or NUL.
bool IsPlainName(std::string_view name);

} // namespace Files

} // namespace Ruridid
