/*
 * Drives the HTTP client, the reachability probe and the asset loaders against loopback servers,
 * which record the requests they get and answer with a prepared Reply. Await steps the app until a
 * promise completes, because answers arrive while frames go on. TovuWebClient adds headers,
 * credentials and a status to a request; SendHttpRequest, used directly for HEAD and redirect
 * hosts, gives the plain result. Failures are expected as statuses rather than exceptions, except
 * for a missing local file.
 */
#include "core/Core.h"
#include "core/util/AssetsHelper.h"
#include "core/web/InternetReachability.h"
#include "core/web/StreamingAssets.h"
#include "core/web/TovuWebClient.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/SettingsFile.h"
#include "support/Await.h"
#include "support/LoopbackServer.h"

namespace Ruridid {
namespace {

using Reply = LoopbackServer::Reply;
using Status = TovuWebClientResponseStatus;

// Described by the macro below, so that Parse can fill word from the JSON key of the same name.
struct Greeting {
    std::string word;
};
BOOST_DESCRIBE_STRUCT(Greeting, (), (word))

struct WebClient : testing::Test {
    TovuWebClientResponse<> Get(const std::string& url) { return Await(app, client.RunGetRequest(url)); }

    TestApp app{RegisterCore};
    // The client shared by the tests: a limit of 20 seconds, Basic credentials and JSON as the
    // content type. Tests that need other settings build their own.
    TovuWebClient client{20, std::make_shared<TovuWebBasicAuth>("abc", "пw"), ContentType::ApplicationJson};
};

TEST_F(WebClient, SendsItsHeadersAndBodyAndParsesTheAnswer) {
    const LoopbackServer server(Reply{R"({"word":"привет"})"});
    EXPECT_EQ(Get(server.Url("/a")).Parse<Greeting>().parsedData.word, "привет");
    Await(app, client.RunPostRequest(server.Url("/b"), "тело"));
    // A client without credentials must send no Authorization header. The temporary lives until
    // the end of the statement, and so until Await returns.
    Await(app, TovuWebClient(20, nullptr, ContentType::ApplicationJson).RunPostRequest(server.Url("/c"), ""));

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Taken by non-const reference, because operator[] on the headers may insert a missing name.
    for (auto& request : requests) {
        EXPECT_EQ(request.headers["Content-Type"], "application/json");
        EXPECT_EQ(request.headers["Accept"], "*/*");
    }
    EXPECT_EQ(requests[0].headers["Authorization"], "Basic YWJjOj93");
    EXPECT_EQ(requests[1].method + requests[1].body, "POSTтело");
    // An empty body still goes out as a POST.
    EXPECT_EQ(requests[2].method + requests[2].body, "POST");
    EXPECT_FALSE(requests[2].headers.contains("Authorization"));
    EXPECT_THAT(app.log, testing::IsSupersetOf({"request.result = Success", "request.error = "}));
}

TEST_F(WebClient, EachKindOfFailureGivesItsStatusAndNoData) {
    // Pairs an answer with the status it must give. A cut-off body and a redirect that cannot be
    // completed count as connection errors, an HTTP error code as a protocol error, and a body
    // that does not unpack as a processing error. The last server redirects to itself without end.
    const std::pair<Reply, Status> cases[] = {
        {{"an error page", 500}, Status::ProtocolError},
        {{"an error page", 404}, Status::ProtocolError},
        {{.body = "0123456789", .cutOff = true}, Status::ConnectionError},
        {{.body = "this is not packed", .headers = {{"Content-Encoding", "deflate"}}}, Status::DataProcessingError},
        {{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, Status::ConnectionError},
        {{.status = 302, .headers = {{"Location", "/again"}}}, Status::ConnectionError},
    };
    for (const auto& [reply, status] : cases) {
        const LoopbackServer server(reply);
        const auto response = Get(server.Url());
        EXPECT_EQ(response.status, status) << response.error;
        // The text of an error page must not be taken for data; only the error tells what
        // happened.
        EXPECT_EQ(response.data, "");
        EXPECT_NE(response.error, "");
        // Parsing a failed response gives ClientException whatever the first status was, and
        // passes the first error on.
        EXPECT_EQ(response.Parse<Greeting>().status, Status::ClientException);
        EXPECT_EQ(response.Parse<Greeting>().error, response.error);
    }
    EXPECT_EQ(Get(LoopbackServer::ClosedUrl()).status, Status::ConnectionError);

    const auto garbage = Get(LoopbackServer(Reply{"<html>"}).Url()).Parse<Greeting>();
    EXPECT_EQ(garbage.status, Status::ClientException);
    // When the transfer succeeded but the text is no JSON, the raw text is kept beside the error.
    EXPECT_EQ(garbage.data, "<html>");
}

TEST_F(WebClient, APackedAnswerIsUnpackedALongOneOffTheMainThreadAndWithinTheLimit) {
    // Letters that pack to some hundreds of kilobytes, which are unpacked on a worker.
    std::string text(1 << 20, 'a');
    // A fixed seed gives the same text on each run. The first step makes 1664525 + 1013904223 =
    // 1015568748, whose remainder by 26 is 12, so the text starts with 'm'. Later products wrap
    // around, as unsigned arithmetic allows.
    uint32_t seed = 1;
    for (char& letter : text)
        letter = char('a' + (seed = seed * 1664525 + 1013904223) % 26);
    for (const std::string& body : {std::string(R"({"word":"привет"})"), text}) {
        const LoopbackServer server(Reply{body});
        const auto response = Get(server.Url());
        EXPECT_EQ(response.status, Status::Success) << response.error;
        // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not a megabyte of
        // letters.
        EXPECT_TRUE(response.data == body) << response.data.size() << " of " << body.size() << " bytes";
        EXPECT_THAT(server.Requests().at(0).headers["Accept-Encoding"], testing::HasSubstr("deflate"));
    }

    // The answer to HEAD tells how the body would be packed, and has none.
    const LoopbackServer headed(Reply{text});
    const HttpResponse head = Await(app, SendHttpRequest({.url = headed.Url(), .method = "HEAD"}));
    EXPECT_EQ(head.result, HttpResult::Success) << head.error;
    EXPECT_EQ(head.body, "");

    // Packed to a kilobyte, it would unpack to a megabyte.
    const LoopbackServer zeros(Reply{std::string(1 << 20, '0')});
    // The limit is 64 << 10 = 65536 bytes and applies to the unpacked size: the packed answer
    // would fit, but the 1048576 zeros it holds do not.
    const auto tooLarge =
        Await(app, TovuWebClient(20, nullptr, ContentType::ApplicationJson, 64 << 10).RunGetRequest(zeros.Url()));
    EXPECT_EQ(tooLarge.status, Status::DataProcessingError);
    EXPECT_EQ(tooLarge.error, "The answer is too large");
    // Nothing of the part unpacked before the limit is handed out.
    EXPECT_EQ(tooLarge.data, "");
}

TEST_F(WebClient, AnAddressThatIsNotHttpFailsAtOnce) {
    for (const char* url :
         {"", "/storage/read", "example.org", "file:///etc/passwd", "ftp://127.0.0.1/", "http://a b/"}) {
        const auto response = client.RunGetRequest(url);
        // Checked without stepping the app: a bad address is refused inside the call itself.
        // ASSERT stops the test before it reads a result that has not come.
        ASSERT_TRUE(response.IsCompleted()) << url;
        EXPECT_EQ(response.GetResult().status, Status::ClientException) << url;
    }
}

TEST_F(WebClient, ChecksCertificatesAndKeepsCredentialsFromOtherHosts) {
    const TestCertificate certificate;
    const LoopbackServer secure(Reply{"{}"}, certificate);
    // The server's certificate is unknown until its file is named in network.certificates below.
    EXPECT_EQ(Get(secure.Url()).status, Status::ConnectionError);
    SettingsFile::Current().Set("network.certificates", certificate.file);
    EXPECT_EQ(Get(secure.Url()).status, Status::Success);
    // A known certificate is not enough: the host name has to match it too, and here the same
    // server is reached under another name.
    EXPECT_EQ(Get(ReplaceAll(secure.Url(), "127.0.0.1", "localhost")).status, Status::ConnectionError);

    const LoopbackServer other(Reply{"{}"});
    const Reply redirect{.status = 302, .headers = {{"Location", ReplaceAll(other.Url(), "127.0.0.1", "localhost")}}};
    // A redirect from https to plain http is refused, while the plain server on the next line may
    // redirect there.
    EXPECT_EQ(Get(LoopbackServer(redirect, certificate).Url()).status, Status::ConnectionError);
    EXPECT_EQ(Get(LoopbackServer(redirect).Url()).status, Status::Success);
    // One request in all, so the refused redirect from https never reached this server.
    ASSERT_EQ(other.Requests().size(), 1u);
    EXPECT_FALSE(other.Requests()[0].headers.contains("Authorization"));
}

TEST_F(WebClient, ARequestThatKeepsToItsHostsFollowsARedirectOnlyToThem) {
    const LoopbackServer other(Reply{"{}"});
    const std::string otherUrl = ReplaceAll(other.Url("/there"), "127.0.0.1", "localhost");
    // Posts to a fresh server that answers with the given redirect, and returns the final
    // response. The hosts are those that the redirect may lead to besides the request's own.
    const auto send = [&](int status, const std::string& location, std::vector<std::string> hosts) {
        const LoopbackServer first(Reply{.status = status, .headers = {{"Location", location}}});
        return Await(app, SendHttpRequest({.url = first.Url("/here"),
                                           .method = "POST",
                                           .headers = {{"Authorization", "Basic c2VjcmV0"}},
                                           .body = "копия",
                                           .redirectHosts = std::move(hosts)}));
    };

    for (const int status : {301, 302, 303, 307, 308}) {
        // A refused redirect comes back as the answer itself, with its own status, and the error
        // does not name the host it pointed to.
        const HttpResponse refused = send(status, otherUrl, {"example.org"});
        EXPECT_EQ(refused.result, HttpResult::ProtocolError) << status;
        EXPECT_EQ(refused.status, status);
        EXPECT_THAT(refused.error, testing::Not(testing::HasSubstr("localhost")));
    }
    EXPECT_TRUE(other.Requests().empty());

    // Host names are compared without regard to case.
    EXPECT_EQ(send(307, otherUrl, {"LocalHost"}).result, HttpResult::Success);
    EXPECT_EQ(send(303, otherUrl, {"localhost"}).result, HttpResult::Success);
    // The empty list still allows the request's own host, here on the port of another server.
    EXPECT_EQ(send(302, other.Url("/same-host"), {}).result, HttpResult::Success);
    const auto requests = other.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // 307 repeats the method and the body, but the credentials stay behind because the host
    // changed.
    EXPECT_EQ(requests[0].method + " " + requests[0].path + " " + requests[0].body, "POST /there копия");
    EXPECT_FALSE(requests[0].headers.contains("Authorization"));
    // 303 turns the POST into a GET without a body.
    EXPECT_EQ(requests[1].method + requests[1].body, "GET");
    // 302 to the same host keeps the POST and its body, and with them the credentials.
    EXPECT_EQ(requests[2].method + requests[2].body, "POSTкопия");
    EXPECT_EQ(requests[2].headers.at("Authorization"), "Basic c2VjcmV0");

    // Nor does it leave https for a plain address elsewhere, nor follow a loop for ever.
    EXPECT_EQ(send(307, "http://saves.example.org/", {"saves.example.org"}).result, HttpResult::ProtocolError);
    // Redirects to itself for ever. Its host is allowed, so the request ends with a connection
    // error and not with a refused redirect.
    const LoopbackServer loop(
        [&](const LoopbackServer::Request&) { return Reply{.status = 307, .headers = {{"Location", "/again"}}}; });
    EXPECT_EQ(Await(app, SendHttpRequest({.url = loop.Url(), .redirectHosts = std::vector<std::string>()})).result,
              HttpResult::ConnectionError);
}

TEST(WebClientInRealTime, FramesGoOnWhileAServerIsSilent) {
    // Declared before the app, so the server outlives the requests still open when the app is
    // destroyed.
    const LoopbackServer silent(Reply{.stall = true});
    TestApp app(RegisterCore, {.realTime = true});
    // A timeout of 0 means no limit: this request must still be open at the end, while those of
    // one second finish.
    const auto endless = TovuWebClient(0, nullptr, ContentType::None).RunGetRequest(silent.Url());
    const auto dropped = TovuWebClient(1, nullptr, ContentType::None).RunGetRequest(silent.Url());
    const auto limited = TovuWebClient(1, nullptr, ContentType::None).RunGetRequest(silent.Url());
    dropped.Terminate();
    // Has the device count as connected, so that the probe really goes out to the silent server.
    Device::Current().OverrideReachability(true);
    const Promise<bool> probe = InternetReachability::HasInternetAccess(silent.Url(), 1);
    int frames = 0;
    // Sleeps a millisecond after each step, so the cap of 30000 steps gives up after some 30
    // seconds if a promise never completes.
    for (; frames < 30'000 && !(limited.IsCompleted() && probe.IsCompleted()); ++frames, usleep(1000))
        app.Step();
    EXPECT_GT(frames, 20); // a loop that waited on the network would have made one or two
    EXPECT_EQ(limited.GetResult().status, Status::ConnectionError);
    EXPECT_FALSE(probe.GetResult());
    EXPECT_FALSE(endless.IsCompleted());
}

TEST_F(WebClient, AnyAnswerToTheProbeCountsAsReachable) {
    const LoopbackServer server(Reply{.status = 405});
    auto& config = Configs::Load<CheckInternetConfig>("config/check-internet");
    Device::Current().OverrideReachability(true);
    EXPECT_FALSE(Await(app, config.CheckInternet()));
    EXPECT_FALSE(Await(app, InternetReachability::HasInternetAccess(LoopbackServer::ClosedUrl(), 5)));

    // {0} is filled with a number that the pattern below accepts with either sign.
    SettingsFile::Current().Set("network.probeUrl", server.Url("/?ticks={0}"));
    EXPECT_TRUE(Await(app, config.CheckInternet()));
    // An offline device settles the check without a request, which is why the server has seen only
    // one.
    Device::Current().OverrideReachability(false);
    EXPECT_FALSE(Await(app, config.CheckInternet()));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(server.Requests()[0].method + server.Requests()[0].target,
                testing::MatchesRegex("HEAD/.ticks=-?[0-9]+"));
}

TEST_F(WebClient, StreamingAssetsComeFromFilesOrRequestsButNeverFromErrorPages) {
    using namespace StreamingAssetsHelper;
    using namespace std::string_view_literals;
    const TemporaryFolder folder;
    const std::string file = folder.path / "a";
    // The sv literals keep their length. As plain C strings they would end at the first zero byte,
    // and the last one would be empty.
    for (const auto bytes : {"я😀"sv, "\xEF\xBB\xBFя😀"sv, "\xFF\xFE\x4F\x04\x3D\xD8\x00\xDE"sv,
                             "\0\0\xFE\xFF\0\0\x04\x4F\0\x01\xF6\0"sv}) {
        Files::Write(file, bytes);
        EXPECT_EQ(Await(app, LoadText(file)), "я😀");
        EXPECT_EQ(Await(app, LoadBytes("file://" + file)), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    // A missing file throws, whereas a failed request gives nullopt, as the last two checks show.
    EXPECT_THROW(Await(app, LoadText(file + "-missing")), IoError);
    EXPECT_EQ(Await(app, LoadText(LoopbackServer(Reply{"text"}).Url())), "text");
    EXPECT_EQ(Await(app, LoadText(LoopbackServer(Reply{"not found", 404}).Url())), std::nullopt);
    EXPECT_EQ(Await(app, LoadText(LoopbackServer::ClosedUrl())), std::nullopt);
}

TEST(AssetsHelper, OnlyPathsInTheContentFolderBecomeAssetPaths) {
    const TestApp app(RegisterCore);
    // The asset folder's absolute path is replaced by "Assets"; a path outside it, as on the next
    // line, comes back unchanged.
    EXPECT_EQ(AssetsHelper::CombinePaths(Assets::Current().Folder(), "Content", "a.png"), "Assets/Content/a.png");
    EXPECT_EQ(AssetsHelper::AbsolutePathToAssetPath("/elsewhere/a.png"), "/elsewhere/a.png");
}

} // namespace
} // namespace Ruridid
