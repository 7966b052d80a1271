/*
 * Sends feedback to a loopback server and checks both sides: the SOAP envelope that arrives, and
 * which replies count as success. Send goes straight to the config's sender, while the later tests
 * go through the controller on a started map. The support address lives in the current settings,
 * so each test sets it before it sends. The last test checks the debug code, which shares only the
 * settings.
 */
#include "engine/platform/SettingsFile.h"
#include "engine/platform/Xml.h"
#include "map/MapFixture.h"
#include "services/debug/DebugMode.h"
#include "services/feedback/FeedbackController.h"
#include "services/feedback/InformationCenter.h"
#include "shell/dialogs/DialogsBlackout.h"
#include "support/Await.h"
#include "support/LoopbackServer.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Pair;

std::vector<std::string> ChildNames(const XmlElement& element) {
    std::vector<std::string> names;
    for (const XmlElement& child : element.children)
        names.push_back(child.name);
    return names;
}

class FeedbackTest : public MapFixture {
protected:
    // Returns what the sender reports. The user id holds markup and the attachment's name has
    // several dots, so that each request also tries the escaping and the splitting of the name.
    bool Send(const std::string& url, std::string body = "text") {
        SettingsFile::Current().Set("support.url", url);
        SettingsFile::Current().Set("support.host", "example.org");
        return Await(app, Configs::Load<FeedbackConfigBase>("config/feedback")
                              .Send({.mail = "a@b.ru",
                                     .subject = "Тема",
                                     .body = std::move(body),
                                     .fullVersionName = "1.2.3",
                                     .userId = "--><b>",
                                     .attachment = DumpFileAttachment{"2024.01.15.dump", "bytes"}}));
    }
};

TEST_F(FeedbackTest, TheEnvelopeHasTheShapeThatTheServiceExpects) {
    const LoopbackServer service(LoopbackServer::Reply{"<return>true</return>"});
    ASSERT_TRUE(Send(service.Url("/soap"), "а\nб\n\rв<i>$comment"));
    // The second request is there for the last check: its attachment must get an id of its own.
    ASSERT_TRUE(Send(service.Url("/soap")));

    const std::string space = "http://example.org/Quorimo/InformationCenter/SupportServiceData/1.0.0.1";
    const LoopbackServer::Request request = service.Requests().at(0);
    EXPECT_EQ(request.headers.at("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(request.headers.at("SOAPAction"), '"' + space + "#InformationCenterIntegration_1_0_0_1:addComments\"");
    EXPECT_TRUE(request.body.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<soap:Envelope xmlns:soap="));

    const XmlElement comment = Xml::Read(request.body)["soap:Body"]["addComments"];
    EXPECT_THAT(comment.attributes, ElementsAre(Pair("xmlns", space)));
    EXPECT_THAT(ChildNames(comment), ElementsAre("UserID", "IncidentID", "Name", "HTMLText", "CreateIncident", "Files",
                                                 "ApplicationCode", "UserEmail"));
    // The line feed alone and the pair \n\r each become one paragraph mark. The markup is still
    // escaped after the XML has been read, so it was escaped once for the HTML and again for the
    // envelope. $comment must come through as plain text.
    EXPECT_THAT(comment["HTMLText"].text, HasSubstr("а<p/>б<p/>в&lt;i&gt;$comment"));
    // In a raw string the backslashes count: the text sent holds the characters \n\r themselves
    // here, not line breaks.
    EXPECT_THAT(comment["HTMLText"].text, HasSubstr(R"(\n\rv: 1.2.3\n\rid: --&gt;&lt;b&gt;\n\r)"));

    const XmlElement& file = comment["Files"]["Files"];
    EXPECT_THAT(ChildNames(file), ElementsAre("Name", "Id", "Data", "Extension", "Size"));
    // The name is split at its last dot, and the extension keeps that dot. The size is that of the
    // content: "bytes" has 5.
    EXPECT_EQ(file["Name"].text + "|" + file["Extension"].text + "|" + file["Size"].text, "2024.01.15|.dump|5");
    EXPECT_THAT(file["Size"].attributes, ElementsAre(Pair("xsi:type", "xsd:int")));
    EXPECT_THAT(file["Id"].text, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(service.Requests().at(1).body, testing::Not(HasSubstr(file["Id"].text)));
}

TEST_F(FeedbackTest, OnlyAGoodAnswerWithTrueInItIsASuccess) {
    // The body has the right answer in it but goes on for 30 << 20 spaces, 30 MiB, so a reply can
    // fail by its size alone.
    const std::string huge = "<return>true</return>" + std::string(30 << 20, ' ');
    for (const LoopbackServer::Reply& reply :
         {LoopbackServer::Reply{"<return>false</return>"}, {"true", 500}, {huge}, {huge, 200, {}, true}}) {
        const LoopbackServer service(reply);
        EXPECT_FALSE(Send(service.Url()));
    }
    for (const std::string& url : {LoopbackServer::ClosedUrl(), std::string("nonsense"), std::string()})
        EXPECT_FALSE(Send(url)) << url;

    // The body would be a success if it came, so the failure is down to the stall. The runner is
    // called directly to give it a short timeout.
    const LoopbackServer silent(LoopbackServer::Reply{.body = "true", .stall = true});
    SettingsFile::Current().Set("support.url", silent.Url());
    EXPECT_FALSE(Await(app, AddCommentsRequestRunner{.timeout = 1}.Run("", "", "", {})));
}

TEST_F(FeedbackTest, TheSubjectIsCutByCharacters) {
    const LoopbackServer service(LoopbackServer::Reply{"true"});
    SettingsFile::Current().Set("support.url", service.Url());
    Start();
    Arrive();
    // The letter takes two bytes in UTF-8 and does not fit a char, hence the detour through dots.
    // The message has 150 letters in 300 bytes.
    const std::string message = ReplaceAll(std::string(150, '.'), ".", "ё");
    EXPECT_TRUE(Await(app, The<FeedbackController>().SendFeedback({.email = "a@b.ru", .message = message})));
    const XmlElement comment = Xml::Read(service.Requests().at(0).body)["soap:Body"]["addComments"];
    // 200 bytes are 100 letters: the cut counts letters, not bytes, and leaves the prefix out of
    // the count. The text below keeps all 150.
    EXPECT_EQ(comment["Name"].text, "[Ruridid] " + message.substr(0, 200));
    EXPECT_THAT(comment["HTMLText"].text, HasSubstr(message));
}

TEST_F(FeedbackTest, ASenderThatThrowsLeavesNoBlackout) {
    // Provided before Start, so that the controller finds this config, whose sender throws.
    Assets::Current().Provide("config/feedback.yaml", "type: FeedbackInformationCenterConfig");
    Start();
    Arrive();
    EXPECT_THROW(Await(app, The<FeedbackController>().SendFeedback({})), InvalidOperationError);
    app.Step();
    EXPECT_FALSE(Within("Dialogs", "Blackout").Get<DialogsBlackout>().IsVisible());
}

// The first question is asked before this test sets a code. Case counts: with abc set, ABC is
// refused.
TEST_F(FeedbackTest, TheDebugCodeMustBeSetAndMatchExactly) {
    EXPECT_FALSE(DebugMode::IsCode(""));
    SettingsFile::Current().Set("debug.code", "abc");
    EXPECT_TRUE(DebugMode::IsCode("abc"));
    EXPECT_FALSE(DebugMode::IsCode("ABC"));
}

} // namespace
} // namespace Ruridid
