#include "engine/platform/SettingsFile.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/App.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

namespace Ruridid {
namespace {

enum class Form { Text, Port, FourCharacters, EightCharacters };

struct Setting {
    std::string_view name;
    std::string_view initial;
    std::string_view comment;
    Form form = Form::Text;
};

// docs/settings.md describes the same list.
constexpr Setting kSettings[] = {
    {"config.url", "", "Address of the remote config.json; {0} in it stands for the bucket name."},
    {"config.bucket", "", "The bucket name for that address."},
    {"cloud.url", "", "Base address of the key-value store for cloud saves, unless config.json names one."},
    {"cloud.appId", "", "The application id at that store."},
    {"cloud.appSecret", "", "The application secret at that store."},
    {"mail.server", "", "The SMTP server for feedback by e-mail. It must offer STARTTLS."},
    {"mail.port", "", "Its port, when that is not 587.", Form::Port},
    {"mail.from", "", "The sending mailbox, which is also the user name at that server."},
    {"mail.password", "", "The password of that mailbox."},
    {"mail.to", "", "The support mailbox that receives feedback."},
    {"network.probeUrl", "", "An address that answers HEAD requests, ending in ?ticks={0}, to test the connection."},
    {"network.certificates", "", "A PEM file of certificate authorities to trust in place of the system's bundle."},
    {"storage.keyPrefix", "Rr7d", "Four characters of the key of stored progress. Changing them makes it unreadable.",
     Form::FourCharacters},
    {"storage.dumpKey", "q3vbn7ke",
     "The eight-character key of cloud saves and feedback attachments, alike everywhere.", Form::EightCharacters},
};

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

const Setting& Declared(std::string_view name) {
    const auto* setting = std::ranges::find(kSettings, name, &Setting::name);
    if (setting == std::end(kSettings))
        throw ArgumentError(Format("there is no setting {0}", name));
    return *setting;
}

void CheckForm(const Setting& setting, std::string_view value) {
    if (setting.form == Form::Port) {
        const int port = ParseInt(value).value_or(0);
        if (port < 1 || port > 65535)
            throw ArgumentError(Format("{0} must be a number from 1 to 65535", setting.name));
    } else if (setting.form != Form::Text) {
        const size_t length = setting.form == Form::FourCharacters ? 4 : 8;
        if (value.size() != length || std::ranges::any_of(value, [](uint8_t byte) { return byte > 127; }))
            throw ArgumentError(Format("{0} must be {1} ASCII characters", setting.name, length));
    }
}

void WriteTemplate(const std::filesystem::path& file) {
    try {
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

SettingsFile::SettingsFile() : SettingsFile(App::Current().Options().settingsFile) {}

SettingsFile::SettingsFile(const std::filesystem::path& file) {
    for (const Setting& setting : kSettings)
        _values.emplace(setting.name, setting.initial);
    if (file.empty())
        return;
    std::error_code unreachable;
    if (std::filesystem::exists(file, unreachable))
        Read(file);
    else
        WriteTemplate(file);
}

void SettingsFile::Read(const std::filesystem::path& file) {
    const auto unusable = [&](const YAML::Mark& mark, std::string_view why) {
        return ArgumentError(Format("{0}:{1}: {2}", file.string(), mark.line + 1, why));
    };
    constexpr std::string_view kExpected = "expected a line of the form name: \"value\"";
    YAML::Node root;
    try {
        root = YAML::Load(Files::Read(file));
    } catch (const YAML::Exception& error) {
        // The parser's own message can quote a secret.
        throw unusable(error.mark, kExpected);
    }
    if (!root.IsNull() && !root.IsMap())
        throw unusable(root.Mark(), kExpected);
    for (const auto& entry : root) {
        if (!_values.contains(entry.first.Scalar()))
            throw unusable(entry.first.Mark(), "there is no setting of this name");
        if (!entry.second.IsScalar() && !entry.second.IsNull())
            throw unusable(entry.first.Mark(), kExpected);
        try {
            Set(entry.first.Scalar(), entry.second.Scalar());
        } catch (const ArgumentError& error) {
            throw unusable(entry.first.Mark(), error.what());
        }
    }
}

const std::string& SettingsFile::Get(std::string_view name) const {
    return _values.find(Declared(name).name)->second;
}

std::string SettingsFile::GetOr(std::string_view name, std::string_view otherwise) const {
    const std::string& value = Get(name);
    return std::string(value.empty() ? otherwise : value);
}

int SettingsFile::GetOr(std::string_view name, int otherwise) const {
    return ParseInt(Get(name)).value_or(otherwise);
}

void SettingsFile::Set(std::string_view name, std::string value) {
    const Setting& setting = Declared(name);
    if (value.empty())
        value = setting.initial;
    else
        CheckForm(setting, value);
    _values.find(name)->second = std::move(value);
}

std::string SettingsFile::Template() {
    std::string text = "# Ruridid's settings. With none set, the app works offline and contacts nobody.\n"
                       "# To change one, remove the # before its name. Keep this file private: it can hold secrets.\n";
    for (const Setting& setting : kSettings)
        text += Format("\n# {0}\n#{1}: \"{2}\"\n", setting.comment, setting.name, setting.initial);
    return text;
}

} // namespace Ruridid
