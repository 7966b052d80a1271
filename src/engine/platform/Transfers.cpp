#include "engine/platform/Transfers.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsFile.h"
#include "engine/scene/App.h"

#include <curl/curl.h>

#include <chrono>
#include <csignal>

namespace Ruridid {
namespace {

void CheckAddress(const std::string& url, const char* schemes) {
    if (url.empty())
        throw ArgumentError("No address is set");
    const std::shared_ptr<CURLU> parsed(curl_url(), curl_url_cleanup);
    char* scheme = nullptr;
    if (url.find('\0') == url.npos && curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0);
    const std::shared_ptr<char> owner(scheme, curl_free);
    if (!scheme || std::ranges::count(Split(schemes, ','), scheme) == 0)
        throw ArgumentError(Format("The address is not a valid {0} address", ReplaceAll(schemes, ",", " or ")));
}

} // namespace

Transfer::Transfer(const std::string& url, const char* schemes) {
    CheckAddress(url, schemes);
    _handle.reset(curl_easy_init(), curl_easy_cleanup);
    if (!_handle)
        throw InvalidOperationError("The network library cannot start");
    curl_easy_setopt(Handle(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, schemes);
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a slow name look-up blocks until the look-up ends.
    curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
    if (const std::string& certificates = SettingsFile::Current().Get("network.certificates"); !certificates.empty())
        curl_easy_setopt(Handle(), CURLOPT_CAINFO, certificates.c_str());
}

Transfer::~Transfer() = default;

curl_slist* Transfer::Keep(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines)
        list = curl_slist_append(list, line.c_str());
    return _lists.emplace_back(list, curl_slist_free_all).get();
}

Transfers& Transfers::Current() {
    return App::Current().Get<Transfers>();
}

Transfers::Transfers() : _multi(curl_multi_init()) {
    // A peer that hangs up must give an error, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    App::Current().On(FramePhase::Input) += Bind(this, &Transfers::Poll);
}

Transfers::~Transfers() {
    for (const auto& transfer : _running)
        curl_multi_remove_handle(_multi, transfer->Handle());
    _running.clear();
    curl_multi_cleanup(_multi);
}

void Transfers::Start(std::unique_ptr<Transfer> transfer) {
    if (const CURLMcode code = curl_multi_add_handle(_multi, transfer->Handle()); code != CURLM_OK)
        throw InvalidOperationError(curl_multi_strerror(code));
    _running.push_back(std::move(transfer));
}

void Transfers::Poll() {
    if (IsIdle())
        return;
    // Frames on a virtual clock do not sleep, and hours of them would pass before a server could answer.
    if (!App::Current().Options().realTime) {
        const auto start = std::chrono::steady_clock::now();
        curl_multi_poll(_multi, nullptr, 0, int(Time::UnscaledDelta() * 1000), nullptr);
        App::Current().pacingMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const CURLcode code = message->data.result;
        const auto found = std::ranges::find(_running, message->easy_handle, &Transfer::Handle);
        const std::unique_ptr<Transfer> finished = std::move(*found);
        _running.erase(found);
        curl_multi_remove_handle(_multi, finished->Handle());
        try {
            finished->Finish(code);
        } catch (...) {
            Log::Exception("Finishing a network request");
        }
    }
}

} // namespace Ruridid
