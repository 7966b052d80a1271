#pragma once

#include "core/web/TovuWebClient.h"
#include "data/cloud/CloudSavesProvider.h"

namespace Ruridid {

namespace KVCloud {

struct WriteRequestData {
    std::string userid;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(WriteRequestData, (), (userid, value))

struct ResponseData {
    std::string data;
    /// Empty on success.
    std::string error;
};
BOOST_DESCRIBE_STRUCT(ResponseData, (), (data, error))

} // namespace KVCloud

/// Speaks to the web store that keeps one text for each user id.
class KeyValueCloudApiClient {
public:
    using Response = TovuWebClientResponse<KVCloud::ResponseData>;

    KeyValueCloudApiClient(std::string apiUrl, std::string appId, std::string appSecret, int requestTimeout);

    /// The setting "cloud.url", while no other address has been given.
    std::string GetApiUrl() const;
    void SetApiUrl(std::string apiUrl) { _apiUrl = std::move(apiUrl); }

    /// Both refuse, with a log line, an address that is not https, unless it is on this machine: the requests carry
    /// the app's secret and the child's data.
    Promise<Response> Read(std::string userid) const;
    Promise<Response> Write(std::string userid, std::string value) const;

private:
    /// The address with the path, or nothing when it may not be used.
    std::optional<std::string> SecureUrl(std::string_view path) const;
    /// Each request first loads the network library, on a worker the first time; a copy of the client makes it,
    /// which need not outlive the wait. The request is stamped with the time at which it was asked for.
    static Promise<Response> ReadOnceLoaded(KeyValueCloudApiClient client, std::string userid, int64_t time);
    static Promise<Response> WriteOnceLoaded(KeyValueCloudApiClient client, std::string userid, std::string value,
                                             int64_t time);

    TovuWebClient _webClient;
    std::string _apiUrl;
    std::string _appId;
};

/// Cloud saves in the key-value store.
class KeyValueCloudProvider : public ICloudSavesProvider, public ICloudSavesProviderConfig {
public:
    KeyValueCloudProvider(std::string apiUrl, std::string appId, std::string appSecret, int requestTimeout)
        : _client(std::move(apiUrl), std::move(appId), std::move(appSecret), requestTimeout) {}

    Promise<SavingStatus> Save(SaveArgs args) override;
    Promise<LoadResponse> Load(LoadArgs args) override;
    std::string GetApiUrl() const override { return _client.GetApiUrl(); }
    void SetApiUrl(std::string apiUrl) override { _client.SetApiUrl(std::move(apiUrl)); }

private:
    KeyValueCloudApiClient _client;
};

/// The settings "cloud.url", "cloud.appId" and "cloud.appSecret" override its fields.
class KeyValueCloudProviderConfig : public CloudSavesProviderConfig {
public:
    std::unique_ptr<ICloudSavesProvider> GetProvider() const override;

private:
    std::string _apiUrl;
    std::string _appId;
    std::string _appSecret;
    int _requestTimeout = 5;

    BOOST_DESCRIBE_CLASS(KeyValueCloudProviderConfig, (Config), (), (), (_apiUrl, _appId, _appSecret, _requestTimeout))
};

} // namespace Ruridid
