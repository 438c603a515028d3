#include "sandbox/server/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/strings.h"

namespace drevan::sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// An open connection holds a thread, and the client downloads over twenty at once.
constexpr std::size_t kThreads = 48;
constexpr std::size_t kLongestBody = 8 << 20;
// A connection that sends nothing for this long is closed, so that idle ones cannot hold every thread.
constexpr time_t kIdleSeconds = 1;
constexpr time_t kReadSeconds = 2;

Incoming Receive(const httplib::Request& request) {
    Incoming incoming;
    incoming.isPost = request.method == "POST";
    incoming.path = request.path.substr(request.path.starts_with('/') ? 1 : 0);
    if (const auto mark = request.target.find('?'); mark != std::string::npos) {
        incoming.query = request.target.substr(mark + 1);
    }
    for (const auto& [name, value] : request.headers) {
        incoming.headers[ToLower(name)] = value;
    }
    return incoming;
}

void Send(Outgoing outgoing, httplib::Response& response) {
    response.status = outgoing.status;
    for (const auto& [name, value] : outgoing.headers) {
        response.set_header(name, value);
    }
    // Text given to the library whole is compressed for any client that accepts it, which takes far longer than
    // sending.
    const std::size_t promised = outgoing.body.size() + (outgoing.cut ? 1 : 0);
    if (promised == 0) {
        return;
    }
    response.set_content_provider(
        promised, outgoing.contentType,
        [cut = outgoing.cut, body = std::move(outgoing.body)](std::size_t from, std::size_t length, auto& sink) {
            const std::string_view part = std::string_view(body).substr(std::min(from, body.size()), length);
            sink.write(part.data(), cut ? part.size() / 2 : part.size());
            return !cut && !part.empty();
        });
}

} // namespace

void ServeHttp(int port, const std::function<void(int)>& onListening,
               const std::function<Outgoing(const Incoming&)>& answer) {
    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kLongestBody);
    server.set_keep_alive_timeout(kIdleSeconds);
    server.set_read_timeout(kReadSeconds);
    int listener = -1;
    // The library's default would let a second server share the port.
    server.set_socket_options([&listener](int socket) {
        listener = socket;
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        Send(answer(Receive(request)), response);
    });
    // Reading the body ourselves lifts the library's limit of 8 KB on forms.
    server.Post(".*",
                [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                    Incoming incoming = Receive(request);
                    if (request.is_multipart_form_data()) {
                        Send({.status = 400}, response);
                        return;
                    }
                    incoming.bodyTooLong = !read([&](const char* data, std::size_t length) {
                        incoming.body.append(data, length);
                        return incoming.body.size() <= kLongestBody;
                    });
                    Send(answer(incoming), response);
                });

    const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) {
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    }
    // The library queues five connections, and one that finds no room waits a whole second to try again.
    listen(listener, SOMAXCONN);
    onListening(bound);
    server.listen_after_bind();
}

} // namespace drevan::sandbox
