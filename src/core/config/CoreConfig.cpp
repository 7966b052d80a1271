/*
 * Loads the remote configuration and decides which copy is in force. LoadConfigAsync reads the
 * private document first, builds the address from the store, the settings and the bucket name,
 * then downloads. A good answer is cached and used; otherwise the cached text is parsed, and if
 * that fails too, GetConfig returns the built-in data. _configInstance and _status are set
 * together at the end, so they describe the same copy.
 */
#include "core/config/CoreConfig.h"

#include "core/web/TovuWebClient.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/StoredSettings.h"

namespace Ruridid {
namespace {

/// A few hundred bytes are all that the configuration holds.
constexpr size_t kLargestAnswer = 1 << 20;

} // namespace

bool CoreConfig::ParseCoreConfig() {
    if (!_privateConfigJson) {
        Log::Error("_privateConfigJson is null, please configure _privateConfigJson");
        return false;
    }
    try {
        // Assigned only once the whole document has been read, so a JsonError leaves the earlier
        // values intact.
        _privateConfig = Json::Read<CoreConfigPrivateData>(_privateConfigJson->bytes);
        return true;
    } catch (const JsonError&) {
        Log::Exception();
        Log::Error("error parse privateConfigJson");
        return false;
    }
}

std::string CoreConfig::GetRemoteConfigUrlFormat(std::optional<BuildStore> buildStore) const {
    if (buildStore) {
        // A store's own address beats even the "config.url" setting. A store that is unlisted, or
        // listed with an empty address, falls through to the common one.
        const auto own = std::ranges::find(_buildStores, *buildStore, &BuildStoreCoreConfig::GetBuildStore);
        if (own != _buildStores.end() && !own->GetRemoteConfigUrlFormat().empty())
            return own->GetRemoteConfigUrlFormat();
    }
    return SettingsFile::Current().GetOr("config.url", _remoteConfigUrlFormat);
}

std::string CoreConfig::GetRemoteConfigUrl(std::optional<BuildStore> buildStore) const {
    // Each "{0}" in the address gives way to the bucket name; an address without it is used
    // unchanged.
    return ReplaceAll(GetRemoteConfigUrlFormat(buildStore), "{0}",
                      SettingsFile::Current().GetOr("config.bucket", _bucketName));
}

Promise<> CoreConfig::LoadConfigAsync(BuildStore buildStore) {
    Log::Info("CORE CONFIG: LoadConfigAsync");
    // Must precede the client, which takes its timeout from the private data. The result can be
    // ignored because a failed read keeps the earlier timeout, 5 seconds by default.
    ParseCoreConfig();
    const TovuWebClient client(_privateConfig.common.requestTimeout, nullptr, ContentType::ApplicationJson,
                               kLargestAnswer);
    TovuWebClientResponse<CoreConfigData> remote;
    if (const std::string url = GetRemoteConfigUrl(buildStore); url.empty()) {
        // With no settings the app contacts nobody, which is no failure to report.
        Log::Info("CORE CONFIG: no remote config is set, so the stored or the built-in one is used");
    } else {
        Log::Info("CORE CONFIG: reqest remote config");
        remote = co_await ParseOffMainThread<CoreConfigData>(co_await client.RunGetRequest(url));
        Log::Info("CORE CONFIG: remote loading {0}", EnumName(remote.status));
    }

    if (remote.IsSuccess()) {
        // Stores the text as received, not the parsed data, so ReadCache can put it through the
        // same kind of parsing.
        WriteCache(remote.data);
        _configInstance = remote.parsedData;
        _status = CoreConfigStatus::Remote;
    } else {
        // An empty result also discards a copy from an earlier load, which makes GetConfig return
        // the built-in data, matching the status Install.
        _configInstance = ReadCache();
        _status = _configInstance ? CoreConfigStatus::Cached : CoreConfigStatus::Install;
    }
    Log::Info("CORE CONFIG: status {0}", EnumName(_status));
}

void CoreConfig::WriteCache(const std::string& text) const {
    try {
        // A failed write is only logged: the downloaded configuration still takes effect for this
        // run.
        StoredSettings::Current().SetString(_prefsKey, text);
    } catch (const IoError&) {
        Log::Exception("Caching the configuration");
    }
}

std::optional<CoreConfigData> CoreConfig::ReadCache() const {
    try {
        // Wraps the stored text as a successful response in order to reuse the response's own
        // parser.
        const TovuWebClientResponse<> stored{TovuWebClientResponseStatus::Success,
                                             StoredSettings::Current().GetString(_prefsKey)};
        if (const auto cached = stored.Parse<CoreConfigData>(); cached.IsSuccess())
            return cached.parsedData;
    } catch (const IoError&) {
        Log::Exception("Reading the cached configuration");
    }
    return std::nullopt;
}

void CoreConfigInstaller::InstallBindings(Container& container) {
    // Both interfaces lead to one object, so what is loaded through the first shows up in the
    // second.
    container.BindInstance<ICoreConfigLoadService>(*_config);
    container.BindInstance<ICoreConfigService>(*_config);
}

} // namespace Ruridid
