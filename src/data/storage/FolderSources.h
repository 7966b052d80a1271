#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Ruridid {

enum class FolderType { None, PersistentDataPath, AndroidFiles, AndroidAppDataFolder };

/// The names by which the app's folders are reached over the Bridge.
namespace AndroidFolderConstants {
inline constexpr const char* kCurrentActivity = "currentActivity";
inline constexpr const char* kApplicationInfo = "applicationInfo";
inline constexpr const char* kDataDir = "dataDir";
inline constexpr const char* kGetAbsolutePath = "getAbsolutePath";
inline constexpr const char* kGetFilesDir = "getFilesDir";
inline constexpr const char* kGetPackageManager = "getPackageManager";
inline constexpr const char* kGetPackageName = "getPackageName";
inline constexpr const char* kGetPackageInfo = "getPackageInfo";
} // namespace AndroidFolderConstants

class BridgeObject;

/// Says where a file storage keeps its files.
class IFolderSource {
public:
    virtual ~IFolderSource() = default;
    virtual std::filesystem::path GetPath() const = 0;
};

class PersistentDataFolderSource : public IFolderSource {
public:
    std::filesystem::path GetPath() const override;
};

/// A folder that the current activity knows.
class AndroidFolder : public IFolderSource {
protected:
    static std::shared_ptr<BridgeObject> CurrentActivity();
};

/// The folder that one method of the activity returns.
class AndroidDefaultFolder : public AndroidFolder {
public:
    explicit AndroidDefaultFolder(std::string getPathMethod) : _getPathMethod(std::move(getPathMethod)) {}
    std::filesystem::path GetPath() const override;

private:
    std::string _getPathMethod;
};

/// The app's private data folder.
class AndroidAppDataFolder : public AndroidFolder {
public:
    std::filesystem::path GetPath() const override;
};

class IFolderSourceFactory {
public:
    virtual ~IFolderSourceFactory() = default;
    virtual std::unique_ptr<IFolderSource> Create() const = 0;
};

template <class T>
class FolderSourceFactory : public IFolderSourceFactory {
public:
    std::unique_ptr<IFolderSource> Create() const override { return std::make_unique<T>(); }
};

class AndroidDefaultFolderFactory : public IFolderSourceFactory {
public:
    explicit AndroidDefaultFolderFactory(std::string getPathMethod) : _getPathMethod(std::move(getPathMethod)) {}
    std::unique_ptr<IFolderSource> Create() const override;

private:
    std::string _getPathMethod;
};

namespace AndroidFolderSourceFactoryChooser {
std::unique_ptr<IFolderSourceFactory> CreateFactory(FolderType type);
}

/// The chooser of the platform that the app is built for.
namespace FolderSourceFactoryChooser = AndroidFolderSourceFactoryChooser;

} // namespace Ruridid
