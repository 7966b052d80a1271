/*
 * Keeps a fixed table of setting names, defaults and forms, and a map with the present value of
 * each. The constructor puts the defaults into the map first, then either reads a YAML file over
 * them or, when there is none, writes a template whose lines are all commented out. Values from
 * the file and from callers both pass through Set, which checks the form and turns an empty value
 * back into the default. The getters look a name up in the table before the map, so an undeclared
 * name throws instead of giving nothing.
 */
#include "engine/platform/SettingsFile.h"

#include "engine/assets/Workers.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/App.h"

#include <utf8cpp/utf8.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <ranges>

namespace Ruridid {
namespace {

// Decides whether ValueOf accepts a YAML sequence and what CheckForm demands of a value. Text and
// List are not checked any further.
enum class Form { Text, List, Number, FourCharacters, EightCharacters };

struct Setting {
    std::string_view name;
    // Also what an empty value turns back into. It goes into the map without passing CheckForm,
    // which is why a Number may start out empty.
    std::string_view initial;
    std::string_view comment;
    Form form = Form::Text;
};

// docs/settings.md describes the same list.
constexpr Setting kSettings[] = {
    {"config.url", "", "Address of the remote config.json; {0} in it stands for the bucket name."},
    {"config.bucket", "", "The bucket name for that address."},
    {"cloud.url", "", "Base address of the key-value store for cloud saves, unless config.json names one."},
    {"cloud.hosts", "", "Other hosts than that of cloud.url that config.json may name for the store, as a list.",
     Form::List},
    {"cloud.appId", "", "The application id at that store."},
    {"cloud.appSecret", "", "The application secret at that store."},
    {"signIn.google", "", "The program that signs in with Google ID, as a list: [program, argument, ...].", Form::List},
    {"signIn.yandex", "", "The program that signs in with Yandex ID, as such a list.", Form::List},
    {"signIn.yandexHost", "", "Base address of the Yandex ID user-info service, which answers at /info."},
    {"signIn.timeout", "120", "The seconds that a parent has for signing in.", Form::Number},
    {"signIn.testToken", "", "The Yandex ID token of development runs. The app itself never uses it."},
    {"support.url", "", "The SOAP endpoint of the support service. While it is empty, feedback goes by e-mail."},
    {"support.host", "", "The host name in that service's XML namespace."},
    {"mail.server", "", "The SMTP server for feedback by e-mail. It must offer STARTTLS."},
    {"mail.port", "", "Its port, when that is not 587.", Form::Number},
    {"mail.from", "", "The sending mailbox, which is also the user name at that server."},
    {"mail.password", "", "The password of that mailbox."},
    {"mail.to", "", "The support mailbox that receives feedback."},
    {"links.privacy", "", "The page of the privacy policy."},
    {"links.privacyGooglePlay", "", "The same for a Google Play build, if it differs."},
    {"links.terms", "", "The page of the terms of use."},
    {"links.termsGooglePlay", "", "The same for a Google Play build, if it differs."},
    {"links.site", "", "The app's page on its maker's site."},
    {"links.rate", "", "The page where the app is rated. Without it nobody is asked to."},
    {"links.promo", "", "The store page of the promoted app. Without it there is no promotion."},
    {"debug.code", "", "Typed as the e-mail of the feedback form, it switches the debug tools. Empty keeps them off."},
    {"network.probeUrl", "", "An address that answers HEAD requests, ending in ?ticks={0}, to test the connection."},
    {"network.certificates", "", "A PEM file of certificate authorities to trust in place of the system's bundle."},
    {"storage.keyPrefix", "Rr7d", "Four characters of the key of stored progress. Changing them makes it unreadable.",
     Form::FourCharacters},
    {"storage.dumpKey", "q3vbn7ke",
     "The eight-character key of cloud saves and feedback attachments, alike everywhere.", Form::EightCharacters},
};

// The whole text must be the number: "587" gives 587, while "587 ", "+587", an empty text and a
// number too big for an int all give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

// The reference points into the constant table, so it stays valid for as long as the program runs.
const Setting& Declared(std::string_view name) {
    const auto* setting = std::ranges::find(kSettings, name, &Setting::name);
    if (setting == std::end(kSettings))
        throw ArgumentError(Format("there is no setting {0}", name));
    return *setting;
}

// Expects a value that is not empty: an empty one would fail each form with a rule, so Set
// replaces it before coming here.
void CheckForm(const Setting& setting, std::string_view value) {
    if (setting.form == Form::Number) {
        // Text that is no number becomes 0, which the range refuses as well, so one test covers
        // "abc", "0" and "70000".
        const int number = ParseInt(value).value_or(0);
        if (number < 1 || number > 65535)
            throw ArgumentError(Format("{0} must be a number from 1 to 65535", setting.name));
    } else if (setting.form == Form::FourCharacters || setting.form == Form::EightCharacters) {
        const size_t length = setting.form == Form::FourCharacters ? 4 : 8;
        // size() counts bytes, which equal characters only in ASCII. "Ré7" has four bytes in UTF-8
        // but three characters, and the second test refuses it.
        if (value.size() != length || std::ranges::any_of(value, [](uint8_t byte) { return byte > 127; }))
            throw ArgumentError(Format("{0} must be {1} ASCII characters", setting.name, length));
    }
}

/// A list is kept as one text, with this between its items.
constexpr char kListSeparator = '\0';

/// Nothing when the node does not have the setting's shape.
std::optional<std::string> ValueOf(const Setting& setting, const YAML::Node& node) {
    // A name with nothing after it is a null node and gives an empty text, which Set turns into
    // the default. A scalar is accepted for a list too, as its single item.
    if (node.IsScalar() || node.IsNull())
        return node.Scalar();
    if (setting.form != Form::List || !node.IsSequence())
        return std::nullopt;
    std::vector<std::string> items;
    for (const YAML::Node& item : node) {
        // One item that is itself a list or a map, or is null, makes the whole value unusable.
        if (!item.IsScalar())
            return std::nullopt;
        items.push_back(item.Scalar());
    }
    // The length is given because the separator is a NUL, which would otherwise count as the end
    // of an empty text. [program, argument] is kept as "program", a NUL and "argument", and
    // GetList splits it again.
    return Join(items, {&kListSeparator, 1});
}

/// The first line that holds a byte which no setting can hold, with what is wrong with it.
std::optional<std::pair<int, std::string_view>> FindUnreadableLine(std::string_view text) {
    int number = 1;
    // Cutting at line feeds cannot split a valid character, since that byte never occurs inside a
    // longer UTF-8 sequence. Going line by line gives the number for the message.
    for (const std::string_view line : std::views::split(text, '\n') | std::views::transform([](auto part) {
                                           return std::string_view(part.begin(), part.end());
                                       })) {
        // Needs a test of its own, because a NUL byte is valid UTF-8.
        if (line.find('\0') != line.npos)
            return std::pair(number, "a line holds a NUL byte");
        if (!utf8::is_valid(line))
            return std::pair(number, "a line is not valid UTF-8");
        ++number;
    }
    return std::nullopt;
}

/// Longer than any address, key or list of a setting: a line past it is a mistake, and would only cost memory and time.
constexpr size_t kLongestLine = 8192;

/// Blanks out each line longer than kLongestLine, so that its setting keeps its default, and says which it was.
void RefuseLongLines(std::string& text, const std::filesystem::path& file) {
    int number = 1;
    for (size_t start = 0; start < text.size(); ++number) {
        // The last line may lack a line feed, and then ends with the text.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > kLongestLine) {
            Log::Warning("{0}:{1}: a line of more than {2} bytes is left out, and its setting keeps its default",
                         file.string(), number, kLongestLine);
            // The line feed stays, so the lines after it keep the numbers they have in the file,
            // and later messages point to the right place. `start` now stands on that line feed,
            // and the next step passes it.
            text.erase(start, end - start);
            ++start;
        } else {
            start = end + 1;
        }
    }
}

/// A quoted value must end on its own line; else the parser takes the rest of the file, or nothing, as its text.
bool EndsOnItsLine(std::string_view text, const YAML::Node& node) {
    // The mark is an offset into the text that was parsed, so `text` must be that same string,
    // with the long lines already blanked.
    const size_t start = size_t(node.Mark().pos);
    // The parser tags a quoted scalar "!" and a plain one "?", so only quoted values are examined.
    if (node.Tag() != "!" || start >= text.size() || (text[start] != '"' && text[start] != '\''))
        return true;
    const char quote = text[start];
    for (size_t at = start + 1; at < text.size() && text[at] != '\n'; ++at) {
        // Within double quotes a backslash takes the next character with it; within single quotes
        // a doubled quote stands for one. So "a\"b" closes at its third quote, and 'it''s' at its
        // last.
        if (quote == '"' && text[at] == '\\')
            ++at;
        else if (text[at] == quote && (quote == '"' || at + 1 >= text.size() || text[at + 1] != '\''))
            return true;
        else if (text[at] == quote)
            ++at;
    }
    return false;
}

// A failure to write is only logged, since the defaults are already in memory and nothing in this
// run depends on the file.
void WriteTemplate(const std::filesystem::path& file) {
    try {
        // Made absolute first because a bare file name has no parent path to create.
        Files::CreateFolder(std::filesystem::absolute(file).parent_path());
        Files::Write(file, SettingsFile::Template());
    } catch (const IoError& error) {
        Log::Warning(error.what());
    }
}

} // namespace

SettingsFile& SettingsFile::Current() {
    return App::Current().Get<SettingsFile>();
}

SettingsFile::SettingsFile() : SettingsFile(App::Current().Options().settingsFile, true) {}

SettingsFile::SettingsFile(const std::filesystem::path& file) : SettingsFile(file, false) {}

// An exception from Read leaves the constructor, so no object with half of its file read can be
// used. The worker's task holds its own copy of the path, as it may run after this returns.
SettingsFile::SettingsFile(const std::filesystem::path& file, bool writeOnWorker) {
    // Gives every declared name an entry, which lets Get and Set use what `find` returns without
    // testing it.
    for (const Setting& setting : kSettings)
        _values.emplace(setting.name, setting.initial);
    if (file.empty())
        return;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code unreachable;
    if (std::filesystem::exists(file, unreachable))
        Read(file);
    else if (writeOnWorker)
        Workers::Current().Run([file] { WriteTemplate(file); });
    else
        WriteTemplate(file);
}

// Stops at the first line that it cannot use. Each fault is reported as file, line and reason,
// without quoting the value.
void SettingsFile::Read(const std::filesystem::path& file) {
    const auto unusable = [&](const YAML::Mark& mark, std::string_view why) {
        return ArgumentError(Format("{0}:{1}: {2}", file.string(), mark.line + 1, why));
    };
    constexpr std::string_view kExpected = "expected a line of the form name: \"value\"";
    std::string text = Files::Read(file);
    // Comes before the other checks, so that neither they nor the parser see the content of an
    // overlong line.
    RefuseLongLines(text, file);
    if (const auto unreadable = FindUnreadableLine(text))
        throw ArgumentError(Format("{0}:{1}: {2}", file.string(), unreadable->first, unreadable->second));
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& error) {
        // The parser's own message can quote a secret.
        throw unusable(error.mark, kExpected);
    }
    // A file of comments alone, such as an untouched template, parses to null and leaves the
    // defaults; a list or a lone scalar at the top is refused.
    if (!root.IsNull() && !root.IsMap())
        throw unusable(root.Mark(), kExpected);
    for (const auto& entry : root) {
        // Tested before Declared is called, whose own error would not name the file and the line.
        if (!_values.contains(entry.first.Scalar()))
            throw unusable(entry.first.Mark(), "there is no setting of this name");
        const std::optional<std::string> value = ValueOf(Declared(entry.first.Scalar()), entry.second);
        if (!value)
            throw unusable(entry.first.Mark(), kExpected);
        // The items of a list are checked one by one, so a list may span several lines while each
        // quoted item may not.
        const bool isClosed =
            entry.second.IsSequence()
                ? std::ranges::all_of(entry.second, [&](const YAML::Node& item) { return EndsOnItsLine(text, item); })
                : EndsOnItsLine(text, entry.second);
        if (!isClosed)
            throw unusable(entry.first.Mark(), "a quoted value does not end on its line");
        try {
            // Set's message names the setting but not its place, so the handler below wraps it
            // with the file and the line.
            Set(entry.first.Scalar(), *value);
        } catch (const ArgumentError& error) {
            throw unusable(entry.first.Mark(), error.what());
        }
    }
}

// The reference is to the string in the map, so a later Set of the same name changes what it
// shows.
const std::string& SettingsFile::Get(std::string_view name) const {
    return _values.find(Declared(name).name)->second;
}

// A setting with a default of its own is never empty, so `otherwise` has no effect on it:
// signIn.timeout gives "120" here, whatever is passed.
std::string SettingsFile::GetOr(std::string_view name, std::string_view otherwise) const {
    const std::string& value = Get(name);
    return std::string(value.empty() ? otherwise : value);
}

// An empty mail.port does not parse, so the caller's number is returned.
int SettingsFile::GetOr(std::string_view name, int otherwise) const {
    return ParseInt(Get(name)).value_or(otherwise);
}

// The empty text is handled apart, so that an unset list has no items rather than depending on how
// Split treats it.
std::vector<std::string> SettingsFile::GetList(std::string_view name) const {
    const std::string& value = Get(name);
    return value.empty() ? std::vector<std::string>() : Split(value, kListSeparator);
}

// An item must not hold a NUL byte, which GetList would take for the boundary between two items.
void SettingsFile::SetList(std::string_view name, const std::vector<std::string>& items) {
    Set(name, Join(items, {&kListSeparator, 1}));
}

// The check comes before the assignment, so a refused value leaves the former one in place. An
// empty value restores the default: for signIn.timeout that is "120" again.
void SettingsFile::Set(std::string_view name, std::string value) {
    const Setting& setting = Declared(name);
    if (value.empty())
        value = setting.initial;
    else
        CheckForm(setting, value);
    _values.find(name)->second = std::move(value);
}

// Defaults go between the quotes as they are, so one with a quote or a backslash in it would need
// escaping here. An entry comes out as its comment line and then, for example, #signIn.timeout:
// "120".
std::string SettingsFile::Template() {
    std::string text = "# Ruridid's settings. With none set, the app works offline and contacts nobody.\n"
                       "# To change one, remove the # before its name. Keep this file private: it can hold secrets.\n";
    for (const Setting& setting : kSettings)
        text += Format("\n# {0}\n#{1}: \"{2}\"\n", setting.comment, setting.name, setting.initial);
    return text;
}

} // namespace Ruridid
