/*
 * Builds a MIME mail and its headers, and sets up a libcurl transfer that delivers it over SMTP.
 * Send constructs an SmtpTransfer, whose constructor checks the server and the addresses and sets
 * every option, so unusable input throws to the caller before anything is started. The finished
 * transfer is then handed to Transfers, and its Finish passes the outcome to the callback as text.
 */
#include "engine/platform/Smtp.h"

#include <curl/curl.h>

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/NetworkLibrary.h"
#include "engine/platform/Transfers.h"
#include "engine/platform/WallClock.h"

#include <iomanip>
#include <sstream>

namespace Ruridid {
namespace {

// Curl applies this limit to the transfer as a whole, so connecting and uploading the attachments
// must both fit in it.
constexpr long kTimeoutSeconds = 100;

std::string ServerUrl(const SmtpAccount& account) {
    // Each of these characters would change which part of the URL is the host: in "a@b", curl
    // would take "a" for a user name and "b" for the server.
    if (account.server.empty() || account.server.find_first_of("/@?#") != account.server.npos)
        throw ArgumentError("The mail server is not set, or is not a host name");
    // The path is the name that the client greets with; left out, it would be this machine's own.
    return Format("smtp://{0}:{1}/localhost", account.server, account.port);
}

/// The address in angle brackets. Whatever could end it, or the header around it, is refused.
std::string Mailbox(std::string_view text, std::string_view role) {
    const std::string_view address = Trim(text);
    const size_t at = address.find('@');
    // The byte is taken as unsigned so that those of non-ASCII letters pass; as negative chars
    // they would count as below a space.
    const bool isPlain = std::ranges::none_of(address, [](uint8_t c) { return c <= ' ' || c == 127; }) &&
                         address.find_first_of("<>()[],;:\\\"") == address.npos;
    // "a@b" passes, while "@b", "a@" and "a@b@c" do not. For an empty address size() - 1 wraps
    // round to npos, which `at` then equals, so that is refused too.
    if (!isPlain || at == 0 || at >= address.size() - 1 || at != address.rfind('@') || at == address.npos)
        throw ArgumentError(Format("The {0} address is not a mail address", role));
    return Format("<{0}>", address);
}

/// Any text as the value of a header: on one logical line, in encoded words short enough for every server.
std::string HeaderText(std::string_view text) {
    // Ten characters take at most 40 bytes in UTF-8, which are 56 in Base64 and 68 with the 12
    // around them. An encoded word may have 75.
    constexpr size_t kCharactersInWord = 10;
    // Cutting decoded characters rather than bytes keeps each one whole within its word, as mail
    // readers may decode the words separately.
    std::u32string characters = Utf8::Decode(text);
    std::ranges::replace_if(characters, [](char32_t c) { return c < ' '; }, U' ');
    std::vector<std::string> words;
    for (size_t i = 0; i < characters.size(); i += kCharactersInWord)
        words.push_back("=?UTF-8?B?" + Base64::Encode(Utf8::Encode(characters.substr(i, kCharactersInWord))) + "?=");
    // The space after the line break marks the next line as a continuation of the header. Readers
    // drop white space between encoded words, so it adds nothing to the text.
    return Join(words, "\r\n ");
}

// The classic locale keeps the names of days and months English, as mail requires, and UTC makes
// the fixed +0000 true.
std::string DateHeader() {
    const std::time_t now = floor<std::chrono::seconds>(WallClock::Current().Now()).time_since_epoch().count();
    std::tm utc{};
    std::ostringstream header;
    header.imbue(std::locale::classic());
    header << std::put_time(gmtime_r(&now, &utc), "Date: %a, %d %b %Y %H:%M:%S +0000");
    return header.str();
}

class SmtpTransfer : public Transfer {
public:
    SmtpTransfer(const SmtpAccount& account, const MailMessage& message, std::function<void(std::string)> done)
        : Transfer(ServerUrl(account), "smtp"), _done(std::move(done)) {
        const std::string from = Mailbox(message.from, "sender's");
        const std::string to = Mailbox(message.to, "recipient's");
        // `from` is already in angle brackets, so its part from the @ on brings the sender's
        // domain and the closing bracket of the Message-ID.
        std::vector<std::string> headers = {DateHeader(), "From: " + from, "To: " + to,
                                            "Message-ID: <" + RandomHex(32) + from.substr(from.find('@')),
                                            "Subject: " + HeaderText(message.subject)};
        if (!message.replyTo.empty())
            headers.push_back("Reply-To: " + Mailbox(message.replyTo, "reply"));

        // Owned from here on, so the parts are freed even when a check further down throws.
        _parts.reset(Network().mimeInit(Handle()), Network().mimeFree);
        AddPart(message.body, "text/plain; charset=utf-8");
        for (const MailAttachment& attachment : message.attachments) {
            // The name becomes part of a header, which a line break would cut short.
            if (attachment.name.find_first_of("\r\n") != attachment.name.npos)
                throw ArgumentError("An attachment's name holds a line break");
            Network().mimeFilename(AddPart(attachment.bytes, "application/octet-stream"), attachment.name.c_str());
        }

        // With this level curl fails when the server offers no TLS, instead of going on to log in
        // unencrypted. The cast matters because curl reads the option as a long from variable
        // arguments.
        Network().easySetopt(Handle(), CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        Network().easySetopt(Handle(), CURLOPT_TIMEOUT, kTimeoutSeconds);
        Network().easySetopt(Handle(), CURLOPT_USERNAME, account.user.c_str());
        Network().easySetopt(Handle(), CURLOPT_PASSWORD, account.password.c_str());
        Network().easySetopt(Handle(), CURLOPT_MAIL_FROM, from.c_str());
        // Curl copies the strings it is given but not the lists, which must last until the
        // transfer ends.
        Network().easySetopt(Handle(), CURLOPT_MAIL_RCPT, Keep({to}));
        Network().easySetopt(Handle(), CURLOPT_HTTPHEADER, Keep(headers));
        Network().easySetopt(Handle(), CURLOPT_MIMEPOST, _parts.get());
    }

    void Finish(int code) override { _done(code == CURLE_OK ? "" : Network().easyStrerror(CURLcode(code))); }

private:
    // Curl copies the bytes, so the message need not outlive the constructor. Their number is
    // passed along, so they may include NULs, and Base64 makes them fit for mail.
    curl_mimepart* AddPart(const std::string& bytes, const char* type) {
        curl_mimepart* part = Network().mimeAddpart(_parts.get());
        Network().mimeData(part, bytes.data(), bytes.size());
        Network().mimeType(part, type);
        Network().mimeEncoder(part, "base64");
        return part;
    }

    std::function<void(std::string)> _done;
    // Curl has only the bare pointer, so this must live as long as the transfer.
    std::shared_ptr<curl_mime> _parts;
};

} // namespace

// When the constructor throws, `done` is never called.
void Smtp::Send(const SmtpAccount& account, const MailMessage& message, std::function<void(std::string)> done) {
    auto transfer = std::make_unique<SmtpTransfer>(account, message, std::move(done));
    Transfers::Current().Start(std::move(transfer));
}

} // namespace Ruridid
