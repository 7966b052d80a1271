#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"

namespace Ruridid::AssetsHelper {

/// A path inside the content folder as "Assets/...", with forward slashes. Any other path stays as it is.
inline std::string AbsolutePathToAssetPath(const std::string& absolutePath) {
    const std::string folder = Assets::Current().Folder().generic_string();
    if (absolutePath.starts_with(folder))
        return "Assets" + absolutePath.substr(folder.size());
    if (absolutePath.starts_with(ReplaceAll(folder, "/", "\\")))
        return "Assets" + ReplaceAll(absolutePath.substr(folder.size()), "\\", "/");
    return absolutePath;
}

template <class... Parts>
std::string CombinePaths(const Parts&... parts) {
    return AbsolutePathToAssetPath((std::filesystem::path() / ... / parts).string());
}

std::string GetAssetFileName(const auto& asset) {
    return asset.Name();
}

// The rest needs a content editor. The running app has none, so it finds nothing and changes nothing.

template <class T>
T* LoadAssetAtPath(std::string_view) {
    return nullptr;
}

template <class T>
T* LoadAssetByGuid(std::string_view) {
    return nullptr;
}

template <class T>
T* LoadPrefabOrCreate(std::string_view /*path*/, const T* /*original*/ = nullptr) {
    return nullptr;
}

template <class T>
T* LoadScriptableOrCreate(std::string_view) {
    return nullptr;
}

template <class T>
std::vector<T*> LoadAssetsAtPath(std::string_view) {
    return {};
}

template <class T>
std::vector<T*> LoadAssets() {
    return {};
}

template <class T>
T* LoadAsset() {
    return nullptr;
}

inline std::string GetAssetFolderPath(const Tracked&) {
    return {};
}

inline std::string SelectionPath() {
    return {};
}

inline std::string OpenFolderPanel(std::string_view /*title*/) {
    return {};
}

inline bool SelectionIsFolder() {
    return false;
}

inline void RecordObject(const Tracked&, std::string_view /*change*/) {}
inline void SetDirty(const Tracked&) {}
inline void SaveAssetsAndRefresh() {}
inline void RemoveAsset(const Tracked&) {}
inline void UpdatePrefab(const Tracked&) {}

} // namespace Ruridid::AssetsHelper
