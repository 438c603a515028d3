#pragma once

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/core/schema.h"

namespace drevan {

/// A call of a handler by name, as a layout wires it.
struct BoundCall {
    Ref<SchemaObject> target;
    std::string handler;
    /// When empty, the handler gets the event's own value.
    std::string argument;
};

/// The part of an event that is data, and so is copied with its component.
class EventBase {
public:
    std::vector<BoundCall> boundCalls;

protected:
    void InvokeBoundCalls(const std::type_info* valueType, const void* value) const;
};

/// Calls what the layout bound, then the listeners that code added. Both lists may change while it fires.
template <class... Args>
class Event : public EventBase {
public:
    using Listener = Callback<void(Args...)>;

    /// Returns a key for `Remove`.
    int Add(Listener listener) {
        _listeners.push_back({++_lastKey, std::move(listener)});
        return _lastKey;
    }

    void Remove(int key) {
        std::erase_if(_listeners, [key](const Entry& entry) { return entry.key == key; });
    }

    /// What the layout bound stays.
    void RemoveListeners() { _listeners.clear(); }
    bool empty() const { return boundCalls.empty() && _listeners.empty(); }

    void operator()(Args... args) const {
        const auto listeners = _listeners;
        InvokeBoundCallsWith(args...);
        for (const Entry& entry : listeners) {
            Guarded("a listener", [&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        int key;
        Listener listener;
    };

    void InvokeBoundCallsWith() const { InvokeBoundCalls(nullptr, nullptr); }

    template <class First, class... Rest>
    void InvokeBoundCallsWith(const First& first, const Rest&...) const {
        InvokeBoundCalls(&typeid(First), &first);
    }

    std::vector<Entry> _listeners;
    int _lastKey = 0;
};

} // namespace drevan
