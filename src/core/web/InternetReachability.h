#pragma once

#include "core/async/Promise.h"
#include "engine/platform/Http.h"
#include "engine/scene/Config.h"

namespace Ruridid {

/// Sends one request for the sake of its answer's headers.
class WebRequestRunner {
public:
    explicit WebRequestRunner(HttpRequest request) : _request(std::move(request)) {}

    /// The headers, one "name:value" to a line; empty when no server answered.
    Promise<std::string> Run() const;

private:
    HttpRequest _request;
};

namespace InternetReachability {

/// Whether the address answers a HEAD request in time, with whatever status. It never fails.
Promise<bool> HasInternetAccess(std::string testUrl, int timeout);
Promise<std::string> ExecuteWebRequest(std::string testUrl, int timeout);

} // namespace InternetReachability

/// Tells whether the internet can be reached now. The setting "network.probeUrl" overrides the address.
class CheckInternetConfig : public Config {
public:
    Promise<bool> CheckInternet() const;
    /// The probe's address, with a number that keeps caches from answering.
    std::string FormatTestInternetUrl() const;

private:
    std::string _checkInternetUrl;
    int _checkInternetTimeout = 5;

    BOOST_DESCRIBE_CLASS(CheckInternetConfig, (Config), (), (), (_checkInternetUrl, _checkInternetTimeout))
};

} // namespace Ruridid
