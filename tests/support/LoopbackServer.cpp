#include "support/LoopbackServer.h"

#include "engine/base/Format.h"
#include "engine/platform/Json.h"
#include "engine/platform/SettingsFile.h"

#include <httplib.h>

#include <future>

namespace Ruridid {
namespace {

struct StoredValue {
    std::string userid;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(StoredValue, (), (userid, value))

} // namespace

TestCertificate::TestCertificate() {
    const std::string command =
        Format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
               "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out '{0}' -keyout '{1}' "
               "2>/dev/null",
               file, keyFile);
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("The openssl command could not make a certificate");
}

struct LoopbackServer::State {
    void Serve(const httplib::Request& received, httplib::Response& response) {
        const Request request{received.method,
                              received.target,
                              received.path,
                              {received.params.begin(), received.params.end()},
                              {received.headers.begin(), received.headers.end()},
                              received.body};
        {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
        }
        const Reply reply = handler(request);
        if (reply.stall)
            ended.wait();
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (!reply.cutOff)
            return response.set_content(reply.body, "application/json");
        response.set_content_provider(reply.body.size(), "application/json", [reply](size_t, size_t, auto& sink) {
            sink.write(reply.body.data(), reply.body.size() / 2);
            return false;
        });
    }

    std::function<Reply(const Request&)> handler;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;
    std::promise<void> ending;
    std::shared_future<void> ended = ending.get_future();
    std::mutex mutex;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler, const TestCertificate* certificate)
    : _state(std::make_unique<State>(std::move(handler))) {
    if (certificate)
        _state->server = std::make_unique<httplib::SSLServer>(certificate->file.c_str(), certificate->keyFile.c_str());
    else
        _state->server = std::make_unique<httplib::Server>();
    httplib::Server& server = *_state->server;
    const auto serve = std::bind_front(&State::Serve, _state.get());
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    _state->url = Format("{0}://127.0.0.1:{1}", certificate ? "https" : "http", server.bind_to_any_port("127.0.0.1"));
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::LoopbackServer(Reply reply, const TestCertificate* certificate)
    : LoopbackServer([reply](const Request&) { return reply; }, certificate) {}

LoopbackServer::~LoopbackServer() {
    _state->ending.set_value();
    _state->server->stop();
    _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return _state->url + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

void LoopbackCloudStore::Configure() const {
    SettingsFile::Current().Set("cloud.url", _server.Url());
    SettingsFile::Current().Set("cloud.appId", kAppId);
    SettingsFile::Current().Set("cloud.appSecret", kAppSecret);
}

std::string LoopbackCloudStore::Value(const std::string& userId) {
    const std::lock_guard lock(_mutex);
    return _values[userId];
}

void LoopbackCloudStore::SetValue(const std::string& userId, std::string value) {
    const std::lock_guard lock(_mutex);
    _values[userId] = std::move(value);
}

void LoopbackCloudStore::SetFailure(std::optional<LoopbackServer::Reply> reply) {
    const std::lock_guard lock(_mutex);
    _failure = std::move(reply);
}

LoopbackServer::Reply LoopbackCloudStore::Answer(const LoopbackServer::Request& received) {
    const std::lock_guard lock(_mutex);
    if (_failure)
        return *_failure;
    LoopbackServer::Request request = received;
    const std::string credentials = httplib::make_basic_authentication_header(kAppId, kAppSecret).second;
    if (request.headers["Authorization"] != credentials || request.query["appid"] != kAppId)
        return {.status = 401};
    if (request.method == "GET" && request.path == "/storage/read")
        return {Json::ObjectWriter().Add("data", _values[request.query["userid"]]).ToString()};
    if (request.method != "POST" || request.path != "/storage/write")
        return {.status = 404};
    const auto stored = Json::Read<StoredValue>(request.body);
    _values[stored.userid] = stored.value;
    return {R"({"data":"","error":""})"};
}

} // namespace Ruridid
