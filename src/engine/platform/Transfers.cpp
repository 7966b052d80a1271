/*
 * Moves libcurl transfers on from the App's frames. A Transfer checks its address and sets up an
 * easy handle; Start adds that to one shared multi handle, and Poll, bound to the Input phase,
 * advances them all and calls Finish on those that ended. Transfers owns each one from Start until
 * its Finish returns.
 */
#include "engine/platform/Transfers.h"

#include <curl/curl.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/NetworkLibrary.h"
#include "engine/platform/SettingsFile.h"
#include "engine/scene/App.h"

#include <chrono>
#include <csignal>

namespace Ruridid {
namespace {

void CheckAddress(const std::string& url, const char* schemes) {
    if (url.empty())
        throw ArgumentError("No address is set");
    const std::shared_ptr<CURLU> parsed(Network().url(), Network().urlCleanup);
    char* scheme = nullptr;
    // A C string ends at its first zero byte, so an address with one inside is refused rather than
    // checked in part. An address without a scheme fails to parse, which leaves `scheme` null for
    // the check below.
    if (url.find('\0') == url.npos && Network().urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        Network().urlGet(parsed.get(), CURLUPART_SCHEME, &scheme, 0);
    const std::shared_ptr<char> owner(scheme, Network().free);
    if (!scheme || std::ranges::count(Split(schemes, ','), scheme) == 0)
        throw ArgumentError(Format("The address is not a valid {0} address", ReplaceAll(schemes, ",", " or ")));
}

} // namespace

Transfer::Transfer(const std::string& url, const char* schemes) {
    CheckAddress(url, schemes);
    _handle.reset(Network().easyInit(), Network().easyCleanup);
    if (!_handle)
        throw InvalidOperationError("The network library cannot start");
    Network().easySetopt(Handle(), CURLOPT_URL, url.c_str());
    Network().easySetopt(Handle(), CURLOPT_PROTOCOLS_STR, schemes);
    // libcurl then uses no signals for its time-outs, and leaves SIGPIPE alone too, which is why
    // Transfers ignores that one itself.
    Network().easySetopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a slow name look-up blocks until the look-up ends.
    Network().easySetopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
    if (const std::string& certificates = SettingsFile::Current().Get("network.certificates"); !certificates.empty())
        Network().easySetopt(Handle(), CURLOPT_CAINFO, certificates.c_str());
}

// Members are destroyed in reverse order, so the easy handle goes before the lists that its
// options may point to. Keep `_handle` declared after `_lists`.
Transfer::~Transfer() = default;

curl_slist* Transfer::Keep(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines)
        list = Network().slistAppend(list, line.c_str());
    return _lists.emplace_back(list, Network().slistFreeAll).get();
}

Transfers& Transfers::Current() {
    return App::Current().Get<Transfers>();
}

Transfers::Transfers() : _multi(Network().multiInit()) {
    // A peer that hangs up must give an error, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    App::Current().On(FramePhase::Input) += Bind(this, &Transfers::Poll);
}

Transfers::~Transfers() {
    // libcurl wants each easy handle taken out before it is cleaned up, and the multi handle
    // cleaned up last. Transfers still under way end without a Finish.
    for (const auto& transfer : _running)
        Network().multiRemoveHandle(_multi, transfer->Handle());
    _running.clear();
    Network().multiCleanup(_multi);
}

void Transfers::Start(std::unique_ptr<Transfer> transfer) {
    if (const CURLMcode code = Network().multiAddHandle(_multi, transfer->Handle()); code != CURLM_OK)
        throw InvalidOperationError(Network().multiStrerror(code));
    _running.push_back(std::move(transfer));
}

void Transfers::Poll() {
    if (IsIdle())
        return;
    // Frames on a virtual clock do not sleep, and hours of them would pass before a server could answer.
    if (!App::Current().Options().realTime) {
        const auto start = std::chrono::steady_clock::now();
        // Waits for network activity, at most for the frame's span in whole milliseconds: 1/60 s
        // gives 16.
        Network().multiPoll(_multi, nullptr, 0, int(Time::UnscaledDelta() * 1000), nullptr);
        App::Current().pacingMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    int count = 0;
    Network().multiPerform(_multi, &count);
    while (const CURLMsg* message = Network().multiInfoRead(_multi, &count)) {
        // Copied first, since the message does not survive multiRemoveHandle.
        const CURLcode code = message->data.result;
        const auto found = std::ranges::find(_running, message->easy_handle, &Transfer::Handle);
        const std::unique_ptr<Transfer> finished = std::move(*found);
        // Erased before Finish runs, so that a Finish that calls Start may grow the vector.
        _running.erase(found);
        Network().multiRemoveHandle(_multi, finished->Handle());
        try {
            finished->Finish(code);
        } catch (...) {
            Log::Exception("Finishing a network request");
        }
    }
}

} // namespace Ruridid
