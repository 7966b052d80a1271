#pragma once

#include "engine/reflect/Data.h"
#include "engine/reflect/TypeInfo.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Ruridid {

/// One file of the built content, with what the content build knows about it. Safe to hand to another thread.
struct AssetFile {
    /// With its extension.
    std::string address;
    std::filesystem::path path;
    NamedList<std::string> facts;
    /// Set for a file that exists only in memory.
    std::shared_ptr<const std::string> bytes;

    /// Throws ContentError when the file cannot be read.
    std::string Read() const;
    /// The text of a data file or table. Throws ContentError, naming the file, when it cannot be read, is larger than
    /// kLargestContentFile (before reading it) or is not valid UTF-8 (naming the line).
    std::string ReadText() const;
    /// The comma-separated numbers of a fact such as "size"; none when the build did not record it.
    std::vector<float> Numbers(std::string_view fact) const;
};

/// Something loaded by address and shared: it is freed when the last `std::shared_ptr` to it goes. A kind of asset
/// declares `static constexpr std::string_view kExtensions = ".png .jpg"` and a constructor from an AssetFile, which
/// should leave heavy decoding to Workers.
class Asset {
public:
    virtual ~Asset() = default;

    /// Gives back what was made from the file and can be made from it again when next wanted, such as decoded pixels.
    virtual void LetGo() {}
};

/// The bytes of any file.
class BytesAsset : public Asset {
public:
    static constexpr std::string_view kExtensions = ".bytes .txt .csv .json";

    explicit BytesAsset(const AssetFile& file) : bytes(file.Read()) {}

    const std::string bytes;
};

/// Finds and loads the app's content by address ("group/name.ext"; the extension may be left off). Find, Get and
/// LoadData may also be called off the main thread.
class Assets {
public:
    Assets();

    static Assets& Current();

    const std::filesystem::path& Folder() const { return _folder; }

    /// The shared asset at an address. Throws ContentError when it is missing or broken.
    template <class T>
    std::shared_ptr<T> Load(std::string_view address) {
        const auto make = [](const AssetFile& file) -> std::shared_ptr<Asset> { return std::make_shared<T>(file); };
        return std::static_pointer_cast<T>(Load(typeid(T), Get(address, T::kExtensions), make));
    }

    /// Like Load, but a missing file gives null.
    template <class T>
    std::shared_ptr<T> TryLoad(std::string_view address) {
        return Find(address, T::kExtensions) ? Load<T>(address) : nullptr;
    }

    /// The file at the address, or else the one of the same name with one of the space-separated extensions.
    /// Null when there is none; an address that leaves the content folder is refused the same way.
    const AssetFile* Find(std::string_view address, std::string_view extensions = {});
    const AssetFile& Get(std::string_view address, std::string_view extensions = {});
    /// The addresses that begin with `prefix`, sorted.
    std::vector<std::string> List(std::string_view prefix) const;

    /// A YAML file as it was written. Its parse is kept for later calls until ForgetDataReadBefore lets it go.
    Data LoadData(std::string_view address);
    /// Begins a new turn of reading, such as a scene's load: the files read from now on are marked with it.
    unsigned NewReadingTurn();
    /// The turn begun last.
    unsigned ReadingTurn() const {
        const std::scoped_lock lock(_mutex);
        return _readingTurn;
    }
    /// Lets go of the parses last read in a turn before `turn`; a later LoadData parses the file again.
    void ForgetDataReadBefore(unsigned turn);

    /// While set, every asset loaded is also listed in it: so a configuration learns which assets it names.
    std::vector<std::weak_ptr<Asset>>* noteLoads = nullptr;

    /// Puts a file from memory at an address, in place of any that is there.
    void Provide(const std::string& address, std::string bytes, NamedList<std::string> facts = {});

private:
    using Factory = std::shared_ptr<Asset> (*)(const AssetFile&);

    std::shared_ptr<Asset> Load(const std::type_info& type, const AssetFile& file, Factory make);

    std::filesystem::path _folder;
    std::map<std::string, AssetFile, std::less<>> _files;
    std::map<std::pair<const AssetFile*, std::type_index>, std::weak_ptr<Asset>> _loaded;
    struct Parsed {
        Data data;
        unsigned turn = 0;
    };

    std::unordered_map<const AssetFile*, Parsed> _data;
    unsigned _readingTurn = 0;
    /// Over the files and the parsed data.
    mutable std::mutex _mutex;
};

template <class T>
std::shared_ptr<T> Detail::ReadAsset(const Data& data) {
    if (data.IsNull() || (data.IsScalar() && data.Text().empty()))
        return nullptr;
    if constexpr (requires { std::shared_ptr<T>(T::FromData(data)); }) {
        if (!data.IsScalar())
            return T::FromData(data);
    }
    if (!Assets::Current().Find(data.Text(), T::kExtensions))
        data.Fail("there is no " + NameOf(typeid(T)) + " at '" + data.Text() + "'");
    return Assets::Current().Load<T>(data.Text());
}

} // namespace Ruridid
