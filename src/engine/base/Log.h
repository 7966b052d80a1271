#pragma once

#include "engine/base/Format.h"

#include <exception>
#include <functional>
#include <string_view>

/// The app's log. A message with arguments is a Format string; one without is written as it stands.
namespace Ruridid::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(std::string_view message, const Args&... arguments) {
    Write(Level::Info, sizeof...(Args) ? Format(message, arguments...) : message);
}

template <class... Args>
void Warning(std::string_view message, const Args&... arguments) {
    Write(Level::Warning, sizeof...(Args) ? Format(message, arguments...) : message);
}

template <class... Args>
void Error(std::string_view message, const Args&... arguments) {
    Write(Level::Error, sizeof...(Args) ? Format(message, arguments...) : message);
}

/// Logs an exception as an error, by default the one being handled. `where` says what was being done.
void Exception(std::string_view where = {}, const std::exception_ptr& exception = std::current_exception());
std::string MessageOf(const std::exception_ptr& exception = std::current_exception());

/// Takes the log's lines in place of the console for as long as it lives. The newest capture alone receives them.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

private:
    Sink _sink;
};

} // namespace Ruridid::Log
