#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sandbox/core/call.h"
#include "sandbox/core/registered.h"

namespace drevan::sandbox {

/// What a caller must show before a route runs.
enum class Access {
    /// A user id and its current access key; `Call::account()` is then the caller.
    Player,
    /// The application key, as the calls before login do.
    Application,
    /// Nothing: the route checks for itself.
    Open,
};

/// What a route does to the server's state.
enum class Effect {
    Writes,
    /// It reads, as a list, a ranking or a top page does, and runs beside others that read. When a call of it writes
    /// after all, as the first of a day may, it is run again alone.
    Reads,
};

/// An endpoint. It returns the members of the answer beside the envelope, or refuses.
struct Route : Registered<Route> {
    using Handler = Json (*)(Call&);

    /// `path` has no leading "/", is matched without regard to case, and may end in `*`.
    Route(std::string_view path, Handler handler, Access access = Access::Player, Effect effect = Effect::Writes)
        : Registered(this), path(path), handler(handler), access(access), effect(effect) {}
    Route(std::string_view path, Handler handler, Effect effect) : Route(path, handler, Access::Player, effect) {}

    std::string_view path;
    Handler handler;
    Access access;
    Effect effect;
};

/// A web page made on request. It returns what stands inside `<body>`. Fixed pages are content instead.
struct Page : Registered<Page> {
    /// The call's fields are the page's parameters, and nobody is signed in.
    using Handler = std::string (*)(Call&);

    Page(std::string_view path, Handler handler) : Registered(this), path(path), handler(handler) {}

    std::string_view path;
    Handler handler;
};

/// If `path` fits the pattern, what its final `*` stands for (nothing when it has none).
std::optional<std::string> MatchPath(std::string_view pattern, std::string_view path);

/// The `Route` or `Page` that fits a path most closely, or none.
template <class T>
const T* FindByPath(std::string_view path) {
    const T* best = nullptr;
    for (const T* candidate : T::All()) {
        if (!MatchPath(candidate->path, path)) {
            continue;
        }
        if (!candidate->path.ends_with('*')) {
            return candidate;
        }
        if (!best || candidate->path.size() > best->path.size()) {
            best = candidate;
        }
    }
    return best;
}

std::string EscapeHtml(std::string_view text);

} // namespace drevan::sandbox
