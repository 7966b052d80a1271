/*
 * Sends each message to the newest living Capture, or to stderr when there is none. Captures list
 * the address of their own sink while they live, and Write holds the same mutex while a sink runs,
 * so a sink cannot be destroyed by another thread in mid-call.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Ruridid::Log {
namespace {

// Recursive, because a sink that logs comes back into Write on the thread that already holds it.
std::recursive_mutex mutex;
std::vector<const Capture::Sink*> sinks;

spdlog::logger& Console() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("ruridid");
        made->set_pattern("%T.%e %^%l%$ %v");
        return made;
    }();
    return *logger;
}

} // namespace

void Write(Level level, std::string_view message) {
    // Indexed by Level, so the order must follow that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::scoped_lock lock(mutex);
    if (sinks.empty())
        Console().log(kLevels[int(level)], spdlog::string_view_t(message));
    else
        (*sinks.back())(level, message);
}

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        if (exception)
            std::rethrow_exception(exception);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void Exception(std::string_view where, const std::exception_ptr& exception) {
    Write(Level::Error, where.empty() ? MessageOf(exception) : Format("{0}: {1}", where, MessageOf(exception)));
}

Capture::Capture(Sink sink) : _sink(std::move(sink)) {
    const std::scoped_lock lock(mutex);
    sinks.push_back(&_sink);
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    // Erased by address, not popped, so captures may end in any order.
    std::erase(sinks, &_sink);
}

} // namespace Ruridid::Log
