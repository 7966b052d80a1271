/*
 * Collects timed events from several threads in one shared book and writes them as JSON when a
 * recording ends. A recording empties the book and sets its time origin before raising the flag
 * that scopes and instants test; both then go through Detail::Add, which stamps the thread's
 * number and appends under the mutex. The end lowers the flag, then writes and empties the events
 * under one lock. Thread numbers and names stay from one recording to the next.
 */
#include "engine/base/Trace.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <vector>

namespace Ruridid::Trace {
namespace {

struct Event {
    char phase;
    // Held as a bare pointer, so the text must last until the file is written, as a string literal
    // does.
    const char* category;
    std::string name;
    Detail::Clock::time_point start;
    Detail::Clock::duration length;
    uint32_t thread;
    /// The members of the object of arguments, written already.
    std::string args;
};

// The mutex guards the events, names and origin; the thread count is atomic because ThisThread
// raises it without the lock.
struct Book {
    std::mutex mutex;
    std::vector<Event> events;
    std::vector<std::pair<uint32_t, std::string>> threadNames;
    Detail::Clock::time_point origin;
    std::atomic<uint32_t> threads = 0;
};

Book& TheBook() {
    static Book book;
    return book;
}

/// Numbered from 1 in the order in which threads first record.
uint32_t ThisThread() {
    thread_local const uint32_t number = ++TheBook().threads;
    return number;
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// The value must be JSON already, so text goes through Quoted and numbers through Number first.
void AppendArg(std::string& args, std::string_view key, std::string_view valueJson) {
    if (!args.empty())
        args += ',';
    AppendString(args, key);
    args += ':';
    args += valueJson;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    AppendString(quoted, text);
    return quoted;
}

// Three decimals of a microsecond keep the nanoseconds: 1234567 ns are written as 1234.567.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

double Microseconds(Detail::Clock::duration length) {
    return std::chrono::duration<double, std::micro>(length).count();
}

// The caller holds the book's mutex. A span is added when it ends, so an inner one comes before
// the one around it.
void Write(std::ostream& out, const Book& book) {
    std::string text = R"({"displayTimeUnit":"ms","traceEvents":[)";
    bool first = true;
    const auto begin = [&] {
        if (!std::exchange(first, false))
            text += ",\n";
    };
    for (const auto& [thread, name] : book.threadNames) {
        begin();
        text += R"({"name":"thread_name","cat":"__metadata","ph":"M","ts":0,"pid":1,"tid":)" + std::to_string(thread) +
                R"(,"args":{"name":)" + Quoted(name) + "}}";
    }
    for (const Event& event : book.events) {
        begin();
        text += R"({"name":)";
        AppendString(text, event.name);
        text += R"(,"cat":)";
        AppendString(text, event.category);
        text += R"(,"ph":")";
        text += event.phase;
        text += R"(","ts":)" + Number(Microseconds(event.start - book.origin));
        if (event.phase == 'X')
            text += R"(,"dur":)" + Number(Microseconds(event.length));
        if (event.phase == 'i')
            text += R"(,"s":"t")";
        text += R"(,"pid":1,"tid":)" + std::to_string(event.thread) + R"(,"args":{)" + event.args + "}}";
    }
    text += "\n]}\n";
    out << text;
}

} // namespace

namespace Detail {

// The flag is not tested here, so a span still open when the recording ended is added all the
// same.
void Add(char phase, const char* category, std::string_view name, Clock::time_point start, Clock::duration length,
         std::string_view args) {
    const uint32_t thread = ThisThread();
    Book& book = TheBook();
    const std::scoped_lock lock(book.mutex);
    book.events.push_back({phase, category, std::string(name), start, length, thread, std::string(args)});
}

} // namespace Detail

Recording::Recording(std::filesystem::path file) : _file(std::move(file)) {
    Book& book = TheBook();
    {
        const std::scoped_lock lock(book.mutex);
        // Drops spans that ended after an earlier recording had written its file.
        book.events.clear();
        book.origin = Detail::Clock::now();
    }
    // Raised once the origin is set, and before NameThread, which does nothing without it.
    // NameThread takes the mutex itself, so the lock above has to be released by then.
    Detail::recording = true;
    NameThread("main");
}

Recording::~Recording() {
    Detail::recording = false;
    Book& book = TheBook();
    const std::scoped_lock lock(book.mutex);
    std::ofstream out(_file, std::ios::binary);
    Write(out, book);
    // Closing flushes what is buffered, so a late write error shows in the test below.
    out.close();
    if (!out)
        std::cerr << "The trace could not be written to " << _file.string() << '\n';
    book.events.clear();
}

struct Scope::Open {
    const char* category;
    const char* name;
    std::string args;
    Detail::Clock::time_point start;
};

void Scope::Begin(const char* category, const char* name) {
    // The clock is read after the allocation, whose time therefore stays out of the span.
    _open = new Open{category, name, {}, Detail::Clock::now()};
}

void Scope::End() {
    const std::unique_ptr<Open> open(std::exchange(_open, nullptr));
    Detail::Add('X', open->category, open->name, open->start, Detail::Clock::now() - open->start, open->args);
}

void Scope::Arg(std::string_view key, std::string_view value) {
    if (_open)
        AppendArg(_open->args, key, Quoted(value));
}

void Scope::Arg(std::string_view key, double value) {
    if (_open)
        AppendArg(_open->args, key, Number(value));
}

void Detail::AddInstant(const char* category, std::string_view name, std::string_view key, std::string_view value) {
    std::string args;
    if (!key.empty())
        AppendArg(args, key, Quoted(value));
    Detail::Add('i', category, name, Detail::Clock::now(), {}, args);
}

void NameThread(std::string_view name) {
    if (!IsRecording())
        return;
    const uint32_t thread = ThisThread();
    Book& book = TheBook();
    const std::scoped_lock lock(book.mutex);
    // A new name for a known thread replaces the old one, so the file holds one name per thread.
    for (auto& [named, known] : book.threadNames)
        if (named == thread) {
            known = name;
            return;
        }
    book.threadNames.emplace_back(thread, name);
}

} // namespace Ruridid::Trace
