#pragma once

#include <map>
#include <memory>
#include <string>

namespace drevan::sandbox {

/// An HTTP request as it arrived.
struct Incoming {
    bool isPost = false;
    /// Decoded, without the leading "/".
    std::string path;
    /// What follows "?", undecoded.
    std::string query;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
    /// The body went on past the longest that is read, and `body` holds only its start.
    bool bodyTooLong = false;

    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
};

/// What goes back.
struct Outgoing {
    int status = 200;
    std::string body = {};
    std::string contentType = "text/plain; charset=utf-8";
    std::map<std::string, std::string> headers = {};
    /// The connection breaks after half of the body.
    bool cut = false;
    /// For the log: the result code of an endpoint, and why it is not 0.
    std::string result = {};
    std::string reason = {};
    /// What the body was written from, let go of only once the body is sent: the document of a long answer takes
    /// milliseconds to free, which nobody need wait for.
    std::shared_ptr<const void> writtenFrom = {};
};

} // namespace drevan::sandbox
