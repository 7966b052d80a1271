/*
 * Sends the parents' feedback form to a local server that stands in for the support service, and
 * checks the form's faults, its messages and the request it produces. One shared status steers the
 * server's replies: first a failure, then a success, then silence. The server's list of requests
 * grows through the whole run, so the expected counts depend on the order of the steps.
 */
#include "data/user/UserProgress.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Xml.h"
#include "engine/text/Text.h"
#include "play/steps/Guidance.h"
#include "play/steps/Map.h"
#include "play/steps/Parents.h"
#include "shell/dialogs/DialogsBlackout.h"
#include "support/LoopbackServer.h"

#include <atomic>

namespace Ruridid::Play {
namespace {

// The form must be open already. Both fault marks are compared, so a mark that shows without cause
// fails as well.
void ExpectFaults(Player& player, bool email, bool message) {
    player.Tap("FeedbackForm/Send");
    player.Expect(IsDialogShowing(player, "FeedbackForm") &&
                      player.Object("EmailFault").Get<Text>().IsEnabled() == email &&
                      player.Object("MessageFault").Get<Text>().IsEnabled() == message,
                  "the form to stay and point at what is wrong");
}

void CheckEnvelope(Player& player, const std::string& body) {
    const XmlElement envelope = Xml::Read(body);
    const XmlElement& comment = envelope["soap:Body"]["addComments"];
    player.Expect(comment["UserEmail"].text == "mama@example.org", "the parent's address");
    player.Expect(comment["Name"].text == "[Ruridid] Ёжик <б> & ёлка\nСпасибо!", "the message as the subject");
    // Reading the envelope undoes the XML escaping, so the entities left here belong to the page
    // itself. The line break has become a paragraph tag.
    player.Expect(comment["HTMLText"].text.find("Ёжик &lt;б&gt; &amp; ёлка<p/>Спасибо!") != std::string::npos,
                  "the message, escaped, in the page");
    // The layers come off in order: Base64, then the encryption, then the record. The 7 stars are
    // those stored before the form was opened, which shows that the current progress was attached.
    const DumpModel dump = DumpModel::FromEncryptedString(Base64::Decode(comment["Files"]["Files"]["Data"].text));
    player.Expect(dump.Decode<UserProgress>("UserProgress").value().GetRewardedStars() == 7,
                  "the attachment to hold the progress");
}

void PlayFeedback(Player& player) {
    // The server's handler reads this while the script changes it, hence the atomic. It is
    // declared before the server so that it outlives the handler that refers to it.
    std::atomic<int> status = 500;
    const LoopbackServer support([&](const LoopbackServer::Request&) {
        // Zero is no HTTP status; here it means that the reply is held back.
        return LoopbackServer::Reply{.body = "<return>true</return>", .status = status, .stall = status == 0};
    });
    player.UseSettings(Format("support.url: {0}\nsupport.host: example.org\n", support.Url("/soap")));
    LaunchToMap(player);
    StoreStars(player, 7);

    if (player.IsClumsy()) {
        OpenSettings(player, "Help");
        TapEagerly(player, "AskButton");
        player.Tap("ParentalGate/Close");
        player.Wait(0.5f);
        player.Expect(!IsDialogShowing(player, "FeedbackForm"), "no form behind a closed gate");
        OpenFeedbackForm(player);
        player.Tap("FeedbackForm/Close");
    }

    OpenFeedbackForm(player);
    ExpectFaults(player, true, true);
    player.Shot("empty-form");
    if (player.IsMonkey()) {
        const SceneObject& send = player.Object("FeedbackForm/Send");
        // The taps keep off the send button, so the later check that nothing was sent still holds.
        // They stop once the form is closed, and it is then opened again.
        player.Monkey(
            15, [&] { return !IsDialogShowing(player, "FeedbackForm"); },
            [&](const SceneObject& hit) { return hit.IsWithin(send); });
        if (!IsDialogShowing(player, "FeedbackForm"))
            OpenFeedbackForm(player);
    }
    // Angle brackets, an ampersand and Cyrillic letters try the escaping and the encoding, and
    // Enter adds the line break that CheckEnvelope looks for.
    FillField(player, "MessageField", "Ёжик <б> & ёлка");
    player.PressKey(Key::Enter);
    player.Type("Спасибо!");
    // An address whose domain has no dot counts as a fault, while the message is now accepted.
    FillField(player, "EmailField", "mama@example");
    ExpectFaults(player, true, false);
    FillField(player, "EmailField", "mama@example.org");
    player.Shot("form");
    player.Expect(support.Requests().empty(), "nothing to be sent from a form with faults");
    TapEagerly(player, "FeedbackForm/Send");
    AnswerMessage(player, "FailMessage", "Не получилось");

    status = 200;
    // Nothing is typed again: the form has to keep its text after the failure, or CheckEnvelope
    // would not find it.
    OpenFeedbackForm(player);
    TapEagerly(player, "FeedbackForm/Send");
    AnswerMessage(player, "SuccessMessage", "Спасибо!");
    // The failed attempt counts too, so the successful request is the last of two.
    player.Expect(support.Requests().size() == 2, "one request for each message");
    CheckEnvelope(player, support.Requests().back().body);
    player.Expect(!player.Object("Dialogs/Blackout").Get<DialogsBlackout>().IsVisible(), "the blackout to go");

    status = 0;
    OpenFeedbackForm(player);
    player.Tap("FeedbackForm/Send");
    player.Wait(1);
    player.Shot("sending");
    // The third request has arrived but gets no answer, and until one comes the buttons underneath
    // must stay out of reach.
    player.Expect(support.Requests().size() == 3 && !player.CanTap(player.Object("WriteButton")),
                  "the settings to be covered while the service is silent");
}

const Listed kFeedback("feedback", PlayFeedback);

} // namespace
} // namespace Ruridid::Play
