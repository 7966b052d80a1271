/*
 * Judges whether the internet can be reached by sending a HEAD request and looking for any headers
 * in the answer. CheckInternetConfig supplies the address and time-out, HasInternetAccess asks the
 * device first, and FetchHeaders turns the response into text whose emptiness means no access.
 */
#include "core/web/InternetReachability.h"

#include "core/web/TovuWebClient.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsFile.h"

namespace Ruridid {
namespace {

Promise<std::string> FetchHeaders(HttpRequest request) {
    const HttpResponse response = co_await SendHttpRequest(std::move(request));
    // Only a connection error counts as silence: a status such as 404 still brings headers, which
    // prove that a server answered.
    if (response.result == HttpResult::ConnectionError) {
        Log::Info(response.error);
        co_return "";
    }
    std::string lines;
    for (const auto& [name, value] : response.headers)
        lines += name + ":" + value + "\n";
    Log::Info(lines);
    co_return lines;
}

} // namespace

Promise<std::string> WebRequestRunner::Run() const {
    Log::Info("begin get response");
    // The coroutine gets its own copy of the request, so the runner may be a temporary that is
    // gone before the answer comes, as in ExecuteWebRequest.
    return FetchHeaders(_request);
}

Promise<bool> InternetReachability::HasInternetAccess(std::string testUrl, int timeout) {
    if (!Device::Current().IsInternetReachable())
        co_return false;
    try {
        // Awaited inside the try block, so that a failed promise is caught here and becomes false.
        co_return !(co_await ExecuteWebRequest(std::move(testUrl), timeout)).empty();
    } catch (const std::exception& error) {
        Log::Info(error.what());
        co_return false;
    }
}

Promise<std::string> InternetReachability::ExecuteWebRequest(std::string testUrl, int timeout) {
    Log::Info("start request to " + testUrl);
    return WebRequestRunner({.url = std::move(testUrl), .method = "HEAD", .timeout = timeout}).Run();
}

Promise<bool> CheckInternetConfig::CheckInternet() const {
    return InternetReachability::HasInternetAccess(FormatTestInternetUrl(), _checkInternetTimeout);
}

std::string CheckInternetConfig::FormatTestInternetUrl() const {
    return ReplaceAll(SettingsFile::Current().GetOr("network.probeUrl", _checkInternetUrl), "{0}",
                      std::to_string(Device::TickCount()));
}

} // namespace Ruridid
