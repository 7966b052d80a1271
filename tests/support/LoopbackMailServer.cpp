/*
 * Runs a Python mail server as a child process and talks with it through files in the
 * certificate's folder. The constructor waits for the file "port", `Configure` passes that port to
 * the app's settings, and `Messages` and `HasSeenLogin` read what the server has left there.
 */
#include "support/LoopbackMailServer.h"

#include "engine/base/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/SettingsFile.h"

#include <fstream>
#include <thread>

namespace Ruridid {

LoopbackMailServer::LoopbackMailServer(bool offersTls) {
    const std::filesystem::path& folder = _certificate.folder.path;
    // `exec` puts Python in the place of the shell, so `pclose` waits for the server itself. The
    // script's path is relative to the working directory.
    const std::string command = Format("exec /usr/bin/python3 tests/support/mail_server.py '{0}' {1} {2} {3}",
                                       folder.string(), kUser, kPassword, offersTls ? "tls" : "plain");
    // "e" keeps later child processes from inheriting the pipe and holding it open.
    _process = popen(command.c_str(), "we");
    // Waits 60 seconds at most, 6000 times 10 ms.
    for (int wait = 0; wait < 6000 && !std::filesystem::exists(folder / "port"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    _port = Files::Read(folder / "port");
}

LoopbackMailServer::~LoopbackMailServer() {
    // Closes the script's input, then blocks until it exits.
    pclose(_process);
}

void LoopbackMailServer::Configure() const {
    SettingsFile& settings = SettingsFile::Current();
    settings.Set("mail.server", "127.0.0.1");
    settings.Set("mail.port", _port);
    settings.Set("mail.from", kUser);
    settings.Set("mail.password", kPassword);
    settings.Set("mail.to", "support@example.org");
    settings.Set("network.certificates", _certificate.file);
}

// Reads one JSON message a line, from the start on each call; with no file yet the list is empty.
std::vector<LoopbackMailServer::Message> LoopbackMailServer::Messages() const {
    std::vector<Message> messages;
    std::ifstream file(_certificate.folder.path / "messages");
    for (std::string line; std::getline(file, line);)
        messages.push_back(Json::Read<Message>(line));
    return messages;
}

bool LoopbackMailServer::HasSeenLogin() const {
    return std::filesystem::exists(_certificate.folder.path / "login");
}

} // namespace Ruridid
