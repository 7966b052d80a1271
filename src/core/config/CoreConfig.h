#pragma once

#include "core/async/Promise.h"
#include "core/config/BuildInfo.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Container.h"

namespace Ruridid {

/// Which copy of the configuration is in force: none yet, the built-in, the cached or the one just downloaded.
enum class CoreConfigStatus { None, Install, Cached, Remote };
BOOST_DESCRIBE_ENUM(CoreConfigStatus, None, Install, Cached, Remote)

struct KvCloudData {
    std::string url;
};
BOOST_DESCRIBE_STRUCT(KvCloudData, (), (url))

struct CoreConfigData {
    KvCloudData kvCloud;
};
BOOST_DESCRIBE_STRUCT(CoreConfigData, (), (kvCloud))

struct CommonData {
    /// In seconds.
    int requestTimeout = 5;
};
BOOST_DESCRIBE_STRUCT(CommonData, (), (requestTimeout))

struct CoreConfigPrivateData {
    CommonData common;
};
BOOST_DESCRIBE_STRUCT(CoreConfigPrivateData, (), (common))

/// A store whose builds fetch their configuration from an address of their own.
class BuildStoreCoreConfig {
public:
    BuildStore GetBuildStore() const { return _buildStore; }
    /// Empty for the common address.
    const std::string& GetRemoteConfigUrlFormat() const { return _remoteConfigUrlFormat; }
    const CoreConfigData& GetConfig() const { return _config; }

private:
    BuildStore _buildStore = BuildStore::Unknown;
    std::string _remoteConfigUrlFormat;
    CoreConfigData _config;

    BOOST_DESCRIBE_CLASS(BuildStoreCoreConfig, (), (), (), (_buildStore, _remoteConfigUrlFormat, _config))
};

class ICoreConfigService {
public:
    virtual ~ICoreConfigService() = default;
    virtual CoreConfigStatus GetStatus() const = 0;
    /// The built-in copy until the first load has ended.
    virtual const CoreConfigData& GetConfig() const = 0;
    virtual const CoreConfigPrivateData& GetPrivateConfig() const = 0;
};

class ICoreConfigLoadService {
public:
    virtual ~ICoreConfigLoadService() = default;
    /// Never fails: without a good answer it falls back on the cached copy, then on the built-in one.
    virtual Promise<> LoadConfigAsync(BuildStore buildStore) = 0;
};

/// The few values that can change without a new build, fetched at start-up. The settings "config.url" and
/// "config.bucket" override the common address.
class CoreConfig : public Config, public ICoreConfigService, public ICoreConfigLoadService {
public:
    CoreConfigStatus GetStatus() const override { return _status; }
    const CoreConfigData& GetConfig() const override { return _configInstance ? *_configInstance : _config; }
    const CoreConfigPrivateData& GetPrivateConfig() const override { return _privateConfig; }
    Promise<> LoadConfigAsync(BuildStore buildStore) override;

    /// Reads the private document. When it cannot, it logs why and keeps the earlier values.
    bool ParseCoreConfig();
    std::string GetRemoteConfigUrlFormat(std::optional<BuildStore> buildStore = {}) const;
    std::string GetRemoteConfigUrl(std::optional<BuildStore> buildStore = {}) const;

private:
    void WriteCache(const std::string& text) const;
    std::optional<CoreConfigData> ReadCache() const;

    std::string _bucketName;
    std::string _prefsKey = "TovuCoreConfig";
    std::string _remoteConfigUrlFormat;
    std::vector<BuildStoreCoreConfig> _buildStores;
    std::shared_ptr<BytesAsset> _privateConfigJson;
    CoreConfigPrivateData _privateConfig;
    CoreConfigData _config;

    std::optional<CoreConfigData> _configInstance;
    CoreConfigStatus _status = CoreConfigStatus::None;

    BOOST_DESCRIBE_CLASS(CoreConfig, (Config), (), (),
                         (_bucketName, _prefsKey, _remoteConfigUrlFormat, _buildStores, _privateConfigJson,
                          _privateConfig, _config))
};

class CoreConfigInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<CoreConfig> _config;

    BOOST_DESCRIBE_CLASS(CoreConfigInstaller, (Installer), (), (), (_config))
};

} // namespace Ruridid
