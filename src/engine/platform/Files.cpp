/*
 * Wraps POSIX file calls so that failures surface as IoError with the action, the path and the
 * system's reason. Replacement goes through Draft: the bytes are written and flushed to a new
 * file, which is then renamed over the old one. OpenFile owns each descriptor and checks the
 * results of its calls.
 */
#include "engine/platform/Files.h"

#include "engine/base/Format.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <sys/stat.h>
#include <unistd.h>

namespace Ruridid::Files {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, before building the message can change it, so call
// this directly after the failure.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw IoError(Format("Cannot {0} {1}: {2}", action, path.string(), std::strerror(error)));
}

class OpenFile {
public:
    OpenFile(int descriptor, std::string_view action, fs::path path)
        : _descriptor(descriptor), _action(action), _path(std::move(path)) {
        // A throw here skips the destructor, so a descriptor of -1 is never closed.
        Check(descriptor);
    }
    OpenFile(const fs::path& path, int flags, std::string_view action)
        : OpenFile(open(path.c_str(), flags | O_CLOEXEC, 0600), action, path) {}
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        char buffer[16384];
        while (const size_t count = Check(TEMP_FAILURE_RETRY(read(_descriptor, buffer, sizeof buffer))))
            bytes.append(buffer, count);
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        // One write may take only part of the bytes: if 4096 of 10000 go out, the next round
        // starts at the remaining 5904.
        while (!bytes.empty())
            bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()))));
    }

    void Flush() const { Check(fsync(_descriptor)); }

private:
    size_t Check(ssize_t result) const {
        if (result < 0)
            Fail(_action, _path);
        return size_t(result);
    }

    int _descriptor;
    // Not a copy of the text, so callers must pass one that outlives this object, such as a
    // literal.
    std::string_view _action;
    fs::path _path;
};

OpenFile OpenFolderOf(const fs::path& file) {
    return {file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY, "open"};
}

/// The next contents of a file, written beside it. Unless published, it leaves nothing behind.
class Draft {
public:
    explicit Draft(const fs::path& file)
        : _file(file),
          _name(file.string() + ".new-XXXXXX"),
          _output(mkostemp(_name.data(), O_CLOEXEC), "write", file) {}
    // After Publish the temporary name is gone, and this finds nothing to remove.
    ~Draft() { unlink(_name.c_str()); }

    void Fill(std::string_view bytes) const {
        _output.WriteAll(bytes);
        // Must come before the rename, or a power cut could leave the new name on incomplete
        // contents.
        _output.Flush();
    }

    void Publish() const {
        if (rename(_name.c_str(), _file.c_str()) != 0)
            Fail("replace", _file);
        // The rename is an entry in the folder, so the folder needs its own flush to make it last.
        OpenFolderOf(_file).Flush();
    }

private:
    fs::path _file;
    // Must be declared before _output, whose initializer has mkostemp fill in the X's of this
    // text.
    std::string _name;
    OpenFile _output;
};

} // namespace

std::string Read(const fs::path& file) {
    return OpenFile(file, O_RDONLY, "read").ReadAll();
}

void Write(const fs::path& file, std::string_view bytes) {
    WriteAll({{file, bytes}});
}

void WriteAll(const std::vector<std::pair<fs::path, std::string_view>>& files) {
    // A list, because a Draft can be neither copied nor moved, as growing a vector would require.
    std::list<Draft> drafts;
    for (const auto& [file, bytes] : files)
        drafts.emplace_back(file).Fill(bytes);
    for (const Draft& draft : drafts)
        draft.Publish();
}

void AppendLine(const fs::path& file, std::string_view line, size_t sizeLimit) {
    std::error_code missing;
    const auto size = fs::file_size(file, missing);
    // Reaching the limit counts as too large, which leaves room for the newline. With a limit of
    // 100 and 60 bytes present, a line of 39 is appended and one of 40 renames the file first.
    if (!missing && size + line.size() >= sizeLimit && rename(file.c_str(), (file.string() + ".old").c_str()) != 0)
        Fail("rename", file);
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND, "write").WriteAll(std::string(line) + '\n');
}

void Remove(const fs::path& file) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        Fail("remove", file);
}

void Touch(const fs::path& file) {
    // Unlike opening and closing, this cannot drop the locks that the process holds on an existing file.
    if (mknod(file.c_str(), S_IFREG | 0600, 0) != 0 && errno != EEXIST)
        OpenFile created(file, O_WRONLY | O_CREAT, "create");
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    // True only when the folder was newly made, so the permissions of an existing one stay as they
    // are.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    else if (error)
        Fail("create the folder", folder, error.value());
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL in the searched set. Two dots are refused anywhere, even in
    // "a..b".
    return !name.empty() && name != "." && name.find("..") == name.npos && name.find_first_of("/\\\0"sv) == name.npos;
}

} // namespace Ruridid::Files
