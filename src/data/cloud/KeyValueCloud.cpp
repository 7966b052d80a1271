#include "data/cloud/KeyValueCloud.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/SettingsFile.h"

namespace Ruridid {
namespace {

/// A copy of a whole course takes some tens of kilobytes.
constexpr size_t kLargestAnswer = 4 << 20;

const KeyValueCloudApiClient::Response kRefused{
    {TovuWebClientResponseStatus::ClientException, "", "The cloud address is not https"}};

/// The copy and the secret go only to the stores that the settings name, redirected or not.
TovuWebClient KeptToTheStores(TovuWebClient client) {
    client.KeepRedirectsTo(SettingsFile::Current().GetList("cloud.hosts"));
    return client;
}

bool Succeeded(const KeyValueCloudApiClient::Response& response) {
    return response.IsSuccess() && response.parsedData.error.empty();
}

} // namespace

KeyValueCloudApiClient::KeyValueCloudApiClient(std::string apiUrl, std::string appId, std::string appSecret,
                                               int requestTimeout)
    : _webClient(requestTimeout, std::make_shared<TovuWebBasicAuth>(appId, std::move(appSecret)),
                 ContentType::ApplicationJson, kLargestAnswer),
      _apiUrl(std::move(apiUrl)),
      _appId(std::move(appId)) {}

std::string KeyValueCloudApiClient::GetApiUrl() const {
    return _apiUrl.empty() ? SettingsFile::Current().Get("cloud.url") : _apiUrl;
}

std::optional<std::string> KeyValueCloudApiClient::SecureUrl(std::string_view path) const {
    const std::string url = GetApiUrl();
    if (Http::SchemeOf(url) == "https" || (Http::SchemeOf(url) == "http" && Http::IsLoopback(Http::HostOf(url))))
        return url + std::string(path);
    Log::Warning("Cloud saves need an https address, and \"{0}://{1}\" is not one: nothing is sent",
                 Http::SchemeOf(url), Http::HostOf(url));
    return std::nullopt;
}

Promise<KeyValueCloudApiClient::Response> KeyValueCloudApiClient::Read(std::string userid) const {
    return ReadOnceLoaded(*this, std::move(userid), DateTime::Now().ToPacked());
}

Promise<KeyValueCloudApiClient::Response> KeyValueCloudApiClient::Write(std::string userid, std::string value) const {
    return WriteOnceLoaded(*this, std::move(userid), std::move(value), DateTime::Now().ToPacked());
}

Promise<KeyValueCloudApiClient::Response> KeyValueCloudApiClient::ReadOnceLoaded(KeyValueCloudApiClient client,
                                                                                 std::string userid, int64_t time) {
    co_await LoadNetworkOffMainThread();
    const auto url = client.SecureUrl(
        Format("/storage/read?appid={0}&userid={1}&ts={2}", Http::Escape(client._appId), Http::Escape(userid), time));
    if (!url)
        co_return kRefused;
    co_return co_await Taken(ParseOffMainThread<KVCloud::ResponseData>(
        KeptToTheStores(client._webClient).RunGetRequest(*url), ParsedBody::Dropped));
}

Promise<KeyValueCloudApiClient::Response> KeyValueCloudApiClient::WriteOnceLoaded(KeyValueCloudApiClient client,
                                                                                  std::string userid, std::string value,
                                                                                  int64_t time) {
    co_await LoadNetworkOffMainThread();
    const auto url = client.SecureUrl(Format("/storage/write?appid={0}&ts={1}", Http::Escape(client._appId), time));
    if (!url)
        co_return kRefused;
    std::string body = Json::Write(KVCloud::WriteRequestData{std::move(userid), std::move(value)});
    co_return co_await Taken(ParseOffMainThread<KVCloud::ResponseData>(
        KeptToTheStores(client._webClient).RunPostRequest(*url, std::move(body)), ParsedBody::Dropped));
}

Promise<SavingStatus> KeyValueCloudProvider::Save(SaveArgs args) {
    co_return Succeeded(co_await _client.Write(std::move(args.id), std::move(args.content))) ? SavingStatus::Succeeded
                                                                                             : SavingStatus::Failed;
}

Promise<LoadResponse> KeyValueCloudProvider::Load(LoadArgs args) {
    auto response = co_await Taken(_client.Read(args.id));
    co_return Succeeded(response) ? LoadResponse(std::move(response.parsedData.data))
                                  : LoadResponse(LoadingStatus::Failed);
}

std::unique_ptr<ICloudSavesProvider> KeyValueCloudProviderConfig::GetProvider() const {
    const SettingsFile& settings = SettingsFile::Current();
    return std::make_unique<KeyValueCloudProvider>(settings.GetOr("cloud.url", _apiUrl),
                                                   settings.GetOr("cloud.appId", _appId),
                                                   settings.GetOr("cloud.appSecret", _appSecret), _requestTimeout);
}

} // namespace Ruridid
