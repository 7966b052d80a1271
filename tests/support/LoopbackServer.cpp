/*
 * Serves HTTP on a free loopback port from inside the test process, and builds a small cloud
 * store's answers on top of it. One thread accepts connections and gives each its own thread,
 * which reads a single request, records it, asks the handler for a reply, sends it and closes the
 * socket. Requests and clients are shared between these threads and the owner under one mutex. The
 * destructor wakes and joins all the threads before the state goes away. `LoopbackCloudStore`
 * keeps its values under a mutex of its own, as answers may be asked for from several client
 * threads at once.
 */
#include "support/LoopbackServer.h"

#include "engine/base/Format.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Json.h"
#include "engine/platform/SettingsFile.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <zlib.h>

#include <atomic>
#include <charconv>
#include <csignal>
#include <future>
#include <list>
#include <thread>

namespace Ruridid {
namespace {

// The JSON body of a write to the cloud store. The member names are the keys, so renaming one
// changes what is read.
struct StoredValue {
    std::string userid;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(StoredValue, (), (userid, value))

/// Longer request lines and headers are refused.
constexpr size_t kLongestHead = 1 << 20;

// Reads and writes the bare socket without owning it; `State::Talk` closes it.
class PlainConnection final : public LoopbackServer::Connection {
public:
    explicit PlainConnection(int socket) : _socket(socket) {}

    // Gives 0 both when the peer has closed and when the read fails, so callers see either as the
    // end. A read broken off by a signal is tried again.
    size_t Read(char* bytes, size_t size) override {
        for (;;) {
            const ssize_t count = recv(_socket, bytes, size, 0);
            if (count >= 0 || errno != EINTR)
                return size_t(std::max<ssize_t>(count, 0));
        }
    }

    // `send` may take only part of the bytes, so the rest is sent in further rounds.
    // `MSG_NOSIGNAL` turns a hung-up peer into an error, and so into false, instead of a signal.
    bool Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            bytes.remove_prefix(size_t(count));
        }
        return true;
    }

private:
    int _socket;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast matters: `std::tolower` is undefined for negative values, which a plain `char`
    // above 127 may have.
    for (char& c : lower)
        c = char(std::tolower(uint8_t(c)));
    return lower;
}

/// The value of a header whatever the case of its name, or "".
std::string HeaderOf(const std::map<std::string, std::string>& headers, std::string_view name) {
    // The map tells case apart, so "Host" and "host" can both be in it; the first in map order,
    // here "Host", is the one given.
    for (const auto& [key, value] : headers)
        if (Lower(key) == Lower(name))
            return value;
    return {};
}

// Turns "%" and two hex digits into one byte and leaves a broken escape as it stands: "a+b%21"
// becomes "a b!" with `plusIsSpace` and "a+b!" without, while "%4" at the end stays "%4".
std::string Unescape(std::string_view text, bool plusIsSpace) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(uint8_t(text[i + 1])) &&
            std::isxdigit(uint8_t(text[i + 2]))) {
            plain += char(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            plain += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

/// Takes a request off a connection, a line or a number of bytes at a time.
class RequestReader {
public:
    explicit RequestReader(LoopbackServer::Connection& connection) : _connection(connection) {}

    /// The next line without its end; nothing when the connection ends first or the line is too long.
    std::optional<std::string> Line() {
        for (size_t searched = 0;;) {
            const size_t end = _buffer.find("\r\n", searched);
            if (end != _buffer.npos) {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 2);
                return line;
            }
            // The next search starts at the last byte already held, because "\r\n" may be split
            // between two reads. With "GET\r" in the buffer it starts at 3. The `max` keeps an
            // empty buffer from wrapping below zero.
            searched = std::max<size_t>(_buffer.size(), 1) - 1;
            if (_buffer.size() > kLongestHead || !Fill())
                return std::nullopt;
        }
    }

    // Takes exactly `count` bytes and leaves the rest in the buffer for the next call. A count of
    // 0 gives an empty string without touching the connection.
    std::optional<std::string> Bytes(size_t count) {
        while (_buffer.size() < count)
            if (!Fill())
                return std::nullopt;
        std::string bytes = _buffer.substr(0, count);
        _buffer.erase(0, count);
        return bytes;
    }

private:
    // False means that no more bytes will come, by a close or by a failure.
    bool Fill() {
        char bytes[16384];
        const size_t count = _connection.Read(bytes, sizeof bytes);
        _buffer.append(bytes, count);
        return count > 0;
    }

    // Held by reference, so the connection must outlive the reader.
    LoopbackServer::Connection& _connection;
    std::string _buffer;
};

// Gives nothing for empty text, a minus sign or a number too large for `size_t`. "1a" in base 16
// is 26.
std::optional<size_t> NumberOf(std::string_view text, int base) {
    text = Trim(text);
    size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (text.empty() || error != std::errc())
        return std::nullopt;
    return number;
}

// Each chunk is a hex size on its own line, that many bytes and a line end; a size of 0 closes the
// list. "5\r\nhello\r\n0\r\n\r\n" gives "hello". Whatever follows a ";" on the size line is
// dropped.
std::optional<std::string> ReadChunkedBody(RequestReader& reader) {
    std::string body;
    for (;;) {
        const auto line = reader.Line();
        const auto size = line ? NumberOf(line->substr(0, line->find(';')), 16) : std::nullopt;
        if (!size)
            return std::nullopt;
        if (*size == 0)
            break;
        // The two extra bytes are the chunk's own line end. They are checked, so that a wrong size
        // is noticed, and kept out of the body.
        const auto chunk = reader.Bytes(*size + 2);
        if (!chunk || !chunk->ends_with("\r\n"))
            return std::nullopt;
        body.append(*chunk, 0, *size);
    }
    // Trailer lines are read and dropped up to the empty line that ends the request.
    for (;;) { // the trailer
        const auto line = reader.Line();
        if (!line)
            return std::nullopt;
        if (line->empty())
            return body;
    }
}

/// One request, or nothing when it is cut short or is not HTTP.
std::optional<LoopbackServer::Request> ReadRequest(RequestReader& reader, LoopbackServer::Connection& connection) {
    const auto start = reader.Line();
    if (!start)
        return std::nullopt;
    const std::vector<std::string> words = Split(*start, ' ');
    if (words.size() != 3 || words[0].empty() || !words[1].starts_with('/') || !words[2].starts_with("HTTP/1."))
        return std::nullopt;

    LoopbackServer::Request request{.method = words[0], .target = words[1]};
    const size_t question = request.target.find('?');
    // Without a "?" `question` is `npos`, and the whole target becomes the path. A "+" in a path
    // stays a plus, unlike in the query.
    request.path = Unescape(request.target.substr(0, question), false);
    if (question != std::string::npos)
        for (const std::string& pair : Split(request.target.substr(question + 1), '&'))
            if (!pair.empty()) {
                // The pairs are split before they are unescaped, so an escaped "&" or "=" stays
                // part of its value. "a=b=c" gives "b=c" for "a", and a bare "a" gives "". The
                // first of two equal names is kept.
                const size_t equals = pair.find('=');
                request.query.emplace(Unescape(pair.substr(0, equals), true),
                                      equals == pair.npos ? "" : Unescape(pair.substr(equals + 1), true));
            }

    // The request line and all headers share one limit, so many short headers are refused just as
    // one long one is.
    for (size_t length = start->size();;) {
        const auto line = reader.Line();
        if (!line || (length += line->size()) > kLongestHead)
            return std::nullopt;
        if (line->empty())
            break;
        const size_t colon = line->find(':');
        if (colon == 0 || colon == line->npos)
            return std::nullopt;
        request.headers.emplace(line->substr(0, colon), Trim(std::string_view(*line).substr(colon + 1)));
    }

    // A client that sends this header may hold its body back until it gets the interim answer, so
    // this has to come before the body is read.
    if (Lower(HeaderOf(request.headers, "Expect")) == "100-continue" &&
        !connection.Write("HTTP/1.1 100 Continue\r\n\r\n"))
        return std::nullopt;
    const std::string length = HeaderOf(request.headers, "Content-Length");
    std::optional<std::string> body;
    // Chunked encoding goes before a stated length. With neither the body is empty, and with a
    // length that is no number `body` stays unset and the request is refused.
    if (Lower(HeaderOf(request.headers, "Transfer-Encoding")).find("chunked") != std::string::npos)
        body = ReadChunkedBody(reader);
    else if (length.empty())
        body = "";
    else if (const auto size = NumberOf(length, 10))
        body = reader.Bytes(*size);
    if (!body)
        return std::nullopt;
    request.body = std::move(*body);
    return request;
}

const char* ReasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Answer";
    }
}

/// The body packed as "deflate" asks, as a server packs what a client says it can read.
std::optional<std::string> Packed(const std::string& body) {
    // `compressBound` gives the worst case, so the packed body fits. `compress2` then puts the
    // true size into `size`, and the string is cut to it.
    std::string packed(compressBound(uLong(body.size())), '\0');
    uLongf size = uLongf(packed.size());
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
                  uLong(body.size()), Z_BEST_SPEED) != Z_OK)
        return std::nullopt;
    packed.resize(size);
    return packed;
}

// Adds the headers the handler left out and keeps those it set, whatever their case. The body is
// packed only if the client accepts "deflate", the handler set no encoding, and the answer is
// neither empty nor to be cut off.
void SendReply(LoopbackServer::Connection& connection, const LoopbackServer::Request& request,
               const LoopbackServer::Reply& reply) {
    std::map<std::string, std::string> headers = reply.headers;
    if (HeaderOf(headers, "Content-Type").empty())
        headers.emplace("Content-Type", "application/json");
    std::string body = reply.body;
    const bool packs = !reply.cutOff && !body.empty() && HeaderOf(headers, "Content-Encoding").empty() &&
                       Lower(HeaderOf(request.headers, "Accept-Encoding")).find("deflate") != std::string::npos;
    if (const auto packed = packs ? Packed(body) : std::nullopt) {
        body = *packed;
        headers.emplace("Content-Encoding", "deflate");
    }

    std::string answer = Format("HTTP/1.1 {0} {1}\r\n", reply.status, ReasonOf(reply.status));
    for (const auto& [name, value] : headers)
        answer += name + ": " + value + "\r\n";
    // The length is that of the body after packing. A cut-off body of 10 bytes is announced as 10
    // and sent as 5; a `HEAD` request gets the length and no body.
    answer += Format("Content-Length: {0}\r\nConnection: close\r\n\r\n", body.size());
    // A cut-off answer promises the whole body and hangs up halfway through it.
    if (request.method != "HEAD")
        answer.append(body, 0, reply.cutOff ? body.size() / 2 : body.size());
    connection.Write(answer);
}

} // namespace

// What the accepting thread, the client threads and the owner share. `mutex` guards `requests`,
// `clients` and the fields of each client, while `handler`, `open`, `listener` and `url` are set
// before the first thread starts. It has to outlive all the threads, which hold plain references
// to it.
struct LoopbackServer::State {
    struct Client {
        /// -1 once the client's thread has closed it.
        int socket;
        std::thread thread;
        bool isDone = false;
    };

    void Accept() {
        for (;;) {
            const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0 && (errno == EINTR || errno == ECONNABORTED))
                continue;
            // A connection that arrives while the server ends is closed unanswered. Any error that
            // is not worth another try ends the loop as well.
            if (socket < 0 || isEnding) {
                if (socket >= 0)
                    close(socket);
                return;
            }
            const std::lock_guard lock(mutex);
            // Finished threads are joined whenever a new connection comes, so they don't pile up.
            // Joining under the lock can't deadlock, because a client sets `isDone` in its last
            // hold of the mutex.
            std::erase_if(clients, [](Client& client) {
                if (client.isDone)
                    client.thread.join();
                return client.isDone;
            });
            // The list keeps this reference valid while other clients are erased. The lock is
            // still held as the thread starts, so a quick client can't be marked done before its
            // `thread` is stored.
            Client& client = clients.emplace_back(socket);
            client.thread = std::thread(&State::Talk, this, std::ref(client));
        }
    }

    void Talk(Client& client) {
        // A peer that hangs up while the answer goes out would otherwise end the process.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGPIPE);
        // This blocks the signal for the current thread alone. `PlainConnection` does without it,
        // but connections made by another opener may write in their own way.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        // An opener may give null, and then the socket is closed without an answer. The connection
        // is destroyed at the end of this block, before its socket is closed.
        if (std::unique_ptr<Connection> connection = open(client.socket)) {
            RequestReader reader(*connection);
            if (const auto request = ReadRequest(reader, *connection))
                Answer(*connection, *request);
            else
                connection->Write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        }
        // Closing and setting -1 happen under one lock, so the destructor can't shut down a
        // descriptor number that has since been given to something else.
        const std::lock_guard lock(mutex);
        close(client.socket);
        client.socket = -1;
        client.isDone = true;
    }

    // Methods other than these three get 404, and neither the record nor the handler sees them.
    void Answer(Connection& connection, const Request& request) {
        if (request.method != "GET" && request.method != "HEAD" && request.method != "POST")
            return SendReply(connection, request, {.status = 404});
        {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
        }
        // Called without the lock, so a slow handler doesn't hold up `Requests` or other clients.
        // Handlers may therefore run at the same time and must guard what they share.
        const Reply reply = handler(request);
        // A stalled reply waits until the server is being destroyed.
        if (reply.stall)
            ended.wait();
        SendReply(connection, request, reply);
    }

    // `handler` and `open` must stay the first two members, in this order, as the constructor
    // fills the struct by position.
    std::function<Reply(const Request&)> handler;
    Opener open;
    int listener = -1;
    std::string url;
    // Atomic because the accepting thread reads it without taking the mutex.
    std::atomic<bool> isEnding = false;
    std::promise<void> ending;
    // Must come after `ending`, from which it is initialised. It is shared so that several stalled
    // clients can wait for the one promise.
    std::shared_future<void> ended = ending.get_future();
    std::thread acceptor;
    std::mutex mutex;
    std::vector<Request> requests;
    std::list<Client> clients;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler, std::string_view scheme, Opener open)
    : _state(std::make_unique<State>(std::move(handler), std::move(open))) {
    State& state = *_state;
    state.listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one, and `getsockname` below reads back which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (state.listener < 0 || bind(state.listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(state.listener, SOMAXCONN) != 0 ||
        getsockname(state.listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor doesn't run when a constructor throws, so the socket is closed here.
        if (state.listener >= 0)
            close(state.listener);
        throw std::runtime_error("No loopback port could be had for the server");
    }
    state.url = Format("{0}://127.0.0.1:{1}", scheme, ntohs(address.sin_port));
    // Started last, when the listener and the address are ready.
    state.acceptor = std::thread(&State::Accept, &state);
}

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler)
    : LoopbackServer(std::move(handler), "http", [](int socket) -> std::unique_ptr<Connection> {
          return std::make_unique<PlainConnection>(socket);
      }) {}

LoopbackServer::LoopbackServer(Reply reply) : LoopbackServer([reply](const Request&) { return reply; }) {}

// The order matters. The flag is set before the listener is woken, and the promise frees stalled
// clients. Once the accepting thread is joined no client can be added, and only then is the
// listener closed, so its number can't be reused under a running `accept4`.
LoopbackServer::~LoopbackServer() {
    State& state = *_state;
    state.isEnding = true;
    state.ending.set_value();
    // This wakes the accepting thread, which then finds that the server ends.
    shutdown(state.listener, SHUT_RDWR);
    state.acceptor.join();
    close(state.listener);
    {
        const std::lock_guard lock(state.mutex);
        // Shutting the open sockets down wakes clients that still wait for bytes, so the joins
        // below can finish.
        for (const State::Client& client : state.clients)
            if (client.socket >= 0)
                shutdown(client.socket, SHUT_RDWR);
    }
    // Joined without the lock, since each client needs the mutex for its last steps.
    for (State::Client& client : state.clients)
        client.thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return _state->url + path;
}

// Gives a copy made under the lock, so the caller can look through it while more requests come in.
std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

void LoopbackCloudStore::Configure() const {
    SettingsFile::Current().Set("cloud.url", _server.Url());
    SettingsFile::Current().Set("cloud.appId", kAppId);
    SettingsFile::Current().Set("cloud.appSecret", kAppSecret);
}

// An unknown user gets an empty value, which is also stored.
std::string LoopbackCloudStore::Value(const std::string& userId) {
    const std::lock_guard lock(_mutex);
    return _values[userId];
}

void LoopbackCloudStore::SetValue(const std::string& userId, std::string value) {
    const std::lock_guard lock(_mutex);
    _values[userId] = std::move(value);
}

// Each request gets this reply until it is set to nothing; the stored values stay as they are
// meanwhile.
void LoopbackCloudStore::SetFailure(std::optional<LoopbackServer::Reply> reply) {
    const std::lock_guard lock(_mutex);
    _failure = std::move(reply);
}

// A set failure goes before everything, even the login. Next come the credentials and the app's
// id, where a mismatch gives 401, and then the two routes, with 404 for the rest. The lock is held
// throughout, so a read can't fall into the middle of a write.
LoopbackServer::Reply LoopbackCloudStore::Answer(const LoopbackServer::Request& received) {
    const std::lock_guard lock(_mutex);
    if (_failure)
        return *_failure;
    // Copied because the lookups with `[]` below add missing keys, which a const request would not
    // allow.
    LoopbackServer::Request request = received;
    const std::string credentials = "Basic " + Base64::Encode(std::string(kAppId) + ":" + kAppSecret);
    if (request.headers["Authorization"] != credentials || request.query["appid"] != kAppId)
        return {.status = 401};
    if (request.method == "GET" && request.path == "/storage/read")
        return {Json::ObjectWriter().Add("data", _values[request.query["userid"]]).ToString()};
    if (request.method != "POST" || request.path != "/storage/write")
        return {.status = 404};
    const auto stored = Json::Read<StoredValue>(request.body);
    _values[stored.userid] = stored.value;
    return {R"({"data":"","error":""})"};
}

} // namespace Ruridid
