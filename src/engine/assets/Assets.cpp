/*
 * Finds content by address and keeps what has been made from it. The constructor fills `_files`
 * from the index, Find resolves an address to an entry there, and LoadData and Load cache parsed
 * data and assets under that entry's pointer. Entries must therefore stay where they are in
 * memory, and Provide, which overwrites one in place, has to drop what was cached for it.
 */
#include "engine/assets/Assets.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/App.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace Ruridid {
namespace {

// Goes two levels up from the executable: /usr/bin/game looks for /usr/share/ruridid, then falls
// back to /usr/content. The error code keeps a failed look-up from throwing.
std::filesystem::path InstalledContentFolder() {
    std::error_code error;
    const std::filesystem::path prefix =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share" / "ruridid";
    return std::filesystem::exists(installed, error) ? installed : prefix / "content";
}

// Refuses two dots anywhere, even inside a name such as `a..b`, so that an address joined to the
// content folder cannot climb out of it.
bool IsSafe(std::string_view address) {
    return !address.empty() && !address.starts_with('/') && address.find("..") == std::string_view::npos &&
           address.find('\0') == std::string_view::npos;
}

} // namespace

std::string AssetFile::Read() const {
    if (bytes)
        return *bytes;
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw ContentError(Format("Cannot read '{0}'", address));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::string AssetFile::ReadText() const {
    std::error_code error;
    // The size is checked before reading, so an oversized file never fills memory. When the size
    // cannot be had, file_size returns the largest number, hence the test of `error`; Read then
    // reports a file it cannot open.
    if (const uintmax_t size = bytes ? 0 : std::filesystem::file_size(path, error);
        size > kLargestContentFile && !error)
        throw ContentError(Format("{0}: {1} bytes is larger than the {2} that a content file may have", address, size,
                                  kLargestContentFile));
    std::string text = Read();
    Data::CheckContentText(text, address);
    return text;
}

std::vector<float> AssetFile::Numbers(std::string_view fact) const {
    std::vector<float> numbers;
    for (const auto& [name, value] : facts)
        if (name == fact)
            for (const std::string& piece : Split(value, ','))
                std::from_chars(piece.data(), piece.data() + piece.size(), numbers.emplace_back());
    return numbers;
}

Assets::Assets() : _folder(App::Current().Options().contentFolder) {
    if (_folder.empty())
        _folder = InstalledContentFolder();
    // Each line is an address and its facts, name=value, split by tabs. The columns are read where they lie rather
    // than copied out first: the index has thousands of lines, read on the way to the first frame.
    std::ifstream index(_folder / "assets.tsv");
    for (std::string line; std::getline(index, line);) {
        std::string_view rest = line;
        const size_t tab = rest.find('\t');
        const std::string_view address = rest.substr(0, tab);
        if (!IsSafe(address))
            continue;
        // A later line with the same address replaces the earlier one.
        AssetFile& file = _files[std::string(address)] = {std::string(address)};
        for (rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1); !rest.empty();) {
            const size_t end = rest.find('\t');
            const std::string_view fact = rest.substr(0, end);
            // Split at the first equals sign, so a value may contain more of them; a fact without
            // one is dropped.
            if (const size_t equals = fact.find('='); equals != std::string_view::npos)
                file.facts.emplace_back(fact.substr(0, equals), fact.substr(equals + 1));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
}

Assets& Assets::Current() {
    return App::Current().Get<Assets>();
}

const AssetFile* Assets::Find(std::string_view address, std::string_view extensions) {
    if (!IsSafe(address))
        return nullptr;
    const std::scoped_lock lock(_mutex);
    auto found = _files.find(address);
    if (found == _files.end()) {
        const size_t dot = address.rfind('.');
        // A dot before a slash belongs to a folder: `v1.2/icon` has no extension, and its stem is
        // the whole address.
        const bool hasExtension = dot != std::string_view::npos && address.find('/', dot) == std::string_view::npos;
        const std::string stem(hasExtension ? address.substr(0, dot) : address);
        // Replaces the extension asked for, in the order given: `ui/icon.png` with `.webp .jpg`
        // tries `ui/icon.webp` first.
        for (const std::string& extension : Split(extensions, ' '))
            if (found = _files.find(stem + extension); found != _files.end())
                break;
    }
    if (found == _files.end())
        return nullptr;
    AssetFile& file = found->second;
    // The path is built on the first look-up, not for every line of the index. Provided entries
    // have bytes and need none.
    if (file.path.empty() && !file.bytes)
        file.path = _folder / file.address;
    return &file;
}

const AssetFile& Assets::Get(std::string_view address, std::string_view extensions) {
    const AssetFile* file = Find(address, extensions);
    if (!file)
        throw ContentError(Format("There is no content at '{0}' in {1}", address, _folder.string()));
    return *file;
}

std::vector<std::string> Assets::List(std::string_view prefix) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> addresses;
    // The addresses are sorted, so those sharing a prefix lie side by side; an empty prefix lists
    // them all.
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file)
        addresses.push_back(file->first);
    return addresses;
}

Data Assets::LoadData(std::string_view address) {
    const AssetFile& file = Get(address, ".yaml");
    std::optional<AssetFile> unparsed;
    {
        const std::scoped_lock lock(_mutex);
        if (const auto parsed = _data.find(&file); parsed != _data.end()) {
            // Being asked for again counts as use, and keeps the data through the next
            // ForgetDataReadBefore with this turn.
            parsed->second.turn = _readingTurn;
            return parsed->second.data;
        }
        // Copied under the lock, since Provide may overwrite the entry while this thread is
        // parsing.
        unparsed = file;
    }
    // Parsed outside the lock, so that a file read ahead on a worker holds up no other thread's look-ups. Should two
    // threads parse one file at once, the first to finish is kept.
    Data parsed = Data::Parse(unparsed->ReadText(), unparsed->address);
    const std::scoped_lock lock(_mutex);
    Parsed& kept = _data.try_emplace(&file, Parsed{std::move(parsed)}).first->second;
    kept.turn = _readingTurn;
    return kept.data;
}

unsigned Assets::NewReadingTurn() {
    const std::scoped_lock lock(_mutex);
    return ++_readingTurn;
}

// Drops data last asked for in an earlier turn: given 5, an entry at 4 goes and one at 5 stays.
void Assets::ForgetDataReadBefore(unsigned turn) {
    // Freed once the lock is given back, so that a big tree holds up no other thread's look-ups.
    std::vector<Data> forgotten;
    // Must be declared after `forgotten`: locals are destroyed in reverse order, so the lock goes
    // first.
    const std::scoped_lock lock(_mutex);
    std::erase_if(_data, [&](auto& parsed) {
        if (parsed.second.turn >= turn)
            return false;
        forgotten.push_back(std::move(parsed.second.data));
        return true;
    });
}

void Assets::Provide(const std::string& address, std::string bytes, NamedList<std::string> facts) {
    const std::scoped_lock lock(_mutex);
    const AssetFile* file =
        &(_files[address] = {address, {}, std::move(facts), std::make_shared<std::string>(std::move(bytes))});
    _data.erase(file);
    // Removes the entries for every type made from this file, so the next Load calls the factory
    // again. Holders of the old asset keep it.
    std::erase_if(_loaded, [&](const auto& loaded) { return loaded.first.first == file; });
}

std::shared_ptr<Asset> Assets::Load(const std::type_info& type, const AssetFile& file, Factory make) {
    // Keyed by type as well, since one file may be loaded as several kinds of asset. The weak
    // pointer lets an asset die with its last user, after which it is made afresh.
    std::weak_ptr<Asset>& loaded = _loaded[{&file, type}];
    std::shared_ptr<Asset> asset = loaded.lock();
    if (!asset)
        loaded = asset = make(file);
    // Assets found in the cache are noted too, not just newly made ones.
    if (noteLoads)
        noteLoads->push_back(asset);
    return asset;
}

} // namespace Ruridid
