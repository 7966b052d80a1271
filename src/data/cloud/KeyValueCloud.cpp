#include "data/cloud/KeyValueCloud.h"

#include "engine/base/Format.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/SettingsFile.h"

namespace Ruridid {
namespace {

bool Succeeded(const KeyValueCloudApiClient::Response& response) {
    return response.IsSuccess() && response.parsedData.error.empty();
}

} // namespace

KeyValueCloudApiClient::KeyValueCloudApiClient(std::string apiUrl, std::string appId, std::string appSecret,
                                               int requestTimeout)
    : _webClient(requestTimeout, std::make_shared<TovuWebBasicAuth>(appId, std::move(appSecret)),
                 ContentType::ApplicationJson),
      _apiUrl(std::move(apiUrl)),
      _appId(std::move(appId)) {}

std::string KeyValueCloudApiClient::GetApiUrl() const {
    return _apiUrl.empty() ? SettingsFile::Current().Get("cloud.url") : _apiUrl;
}

Promise<KeyValueCloudApiClient::Response> KeyValueCloudApiClient::Read(std::string userid) const {
    const std::string url = Format("{0}/storage/read?appid={1}&userid={2}&ts={3}", GetApiUrl(), Http::Escape(_appId),
                                   Http::Escape(userid), DateTime::Now().ToPacked());
    co_return (co_await _webClient.RunGetRequest(url)).Parse<KVCloud::ResponseData>();
}

Promise<KeyValueCloudApiClient::Response> KeyValueCloudApiClient::Write(std::string userid, std::string value) const {
    const std::string url =
        Format("{0}/storage/write?appid={1}&ts={2}", GetApiUrl(), Http::Escape(_appId), DateTime::Now().ToPacked());
    const std::string body = Json::Write(KVCloud::WriteRequestData{std::move(userid), std::move(value)});
    co_return (co_await _webClient.RunPostRequest(url, body)).Parse<KVCloud::ResponseData>();
}

Promise<SavingStatus> KeyValueCloudProvider::Save(SaveArgs args) {
    co_return Succeeded(co_await _client.Write(args.id, args.content)) ? SavingStatus::Succeeded : SavingStatus::Failed;
}

Promise<LoadResponse> KeyValueCloudProvider::Load(LoadArgs args) {
    const auto response = co_await _client.Read(args.id);
    co_return Succeeded(response) ? LoadResponse(response.parsedData.data) : LoadResponse(LoadingStatus::Failed);
}

std::unique_ptr<ICloudSavesProvider> KeyValueCloudProviderConfig::GetProvider() const {
    const SettingsFile& settings = SettingsFile::Current();
    return std::make_unique<KeyValueCloudProvider>(settings.GetOr("cloud.url", _apiUrl),
                                                   settings.GetOr("cloud.appId", _appId),
                                                   settings.GetOr("cloud.appSecret", _appSecret), _requestTimeout);
}

} // namespace Ruridid
