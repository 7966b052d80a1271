#pragma once

#include "core/async/Promise.h"
#include "data/storage/DumpModel.h"
#include "engine/scene/Config.h"

#include <memory>

namespace Ruridid {

enum class LoadingStatus { Succeeded = 1, Failed, AuthenticationFailed, ConnectionFailed };
BOOST_DESCRIBE_ENUM(LoadingStatus, Succeeded, Failed, AuthenticationFailed, ConnectionFailed)

enum class SavingStatus { None, Succeeded, Failed, AuthenticationFailed };
BOOST_DESCRIBE_ENUM(SavingStatus, None, Succeeded, Failed, AuthenticationFailed)

enum class ComparisonResult { None, NoChanges, LocalNewer, RemoteNewer };
BOOST_DESCRIBE_ENUM(ComparisonResult, None, NoChanges, LocalNewer, RemoteNewer)

struct LoadArgs {
    std::string id;
};

struct SaveArgs {
    std::string id;
    /// An encrypted dump.
    std::string content;
};

/// What the cloud holds for an account, or why that is not known.
struct LoadResponse {
    LoadResponse(LoadingStatus loadingStatus = LoadingStatus::Failed) : status(loadingStatus) {}
    explicit LoadResponse(std::string dump)
        : status(LoadingStatus::Succeeded), content(std::move(dump)), isEmpty(content.empty()) {}

    LoadingStatus status;
    std::string content;
    /// True when the cloud answered that it has nothing.
    bool isEmpty = false;
    ComparisonResult comparisonResult = ComparisonResult::None;
    /// The content decrypted and read, once LoadFromCloudAndCompare has compared it; null when empty.
    std::shared_ptr<const DumpModel> dump;
};

/// A place that keeps one dump for each account.
class ICloudSavesProvider {
public:
    virtual ~ICloudSavesProvider() = default;
    virtual Promise<SavingStatus> Save(SaveArgs args) = 0;
    virtual Promise<LoadResponse> Load(LoadArgs args) = 0;
};

/// What a provider also implements when its store has an address.
class ICloudSavesProviderConfig {
public:
    virtual ~ICloudSavesProviderConfig() = default;
    virtual std::string GetApiUrl() const = 0;
    virtual void SetApiUrl(std::string apiUrl) = 0;
};

class CloudSavesProviderConfig : public Config {
public:
    virtual std::unique_ptr<ICloudSavesProvider> GetProvider() const = 0;
};

/// A cloud for development: one copy for everybody, in the stored settings.
class EmulatorProvider : public ICloudSavesProvider {
public:
    explicit EmulatorProvider(std::string prefsKey) : _prefsKey(std::move(prefsKey)) {}

    Promise<SavingStatus> Save(SaveArgs args) override;
    Promise<LoadResponse> Load(LoadArgs args) override;

private:
    std::string _prefsKey;
};

class CloudSavesEmulatorConfig : public CloudSavesProviderConfig {
public:
    std::unique_ptr<ICloudSavesProvider> GetProvider() const override;

private:
    std::string _prefsKey = "CloudSave";

    BOOST_DESCRIBE_CLASS(CloudSavesEmulatorConfig, (Config), (), (), (_prefsKey))
};

} // namespace Ruridid
