/*
 * Passes word of network calls to the scene objects registered for it. There are two separate
 * lists, one for the gateway's calls and one for the HTTP exchanges beneath, and the functions at
 * the end only choose the list and the interface method. `Notify` runs the listeners one after
 * another inside the call, so whoever notifies waits for them.
 */
#include "api/network_events.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace drevan {
namespace {

/// The objects whose components of one interface get events.
template <class Listener>
class Receivers : public Service {
public:
    void Add(const Ref<SceneObject>& receiver) {
        // An object listed twice would hear each event twice, so a duplicate is dropped, and one
        // `Remove` is enough however often it was added.
        if (std::ranges::find(_objects, receiver) == _objects.end()) {
            _objects.push_back(receiver);
        }
    }

    void Remove(const Ref<SceneObject>& receiver) { std::erase(_objects, receiver); }

    template <class Event, class... Arguments>
    void Notify(Event event, const Arguments&... arguments) {
        // Destroyed objects are cleared out at the next event, so one that went without `Remove`
        // leaves the list all the same.
        std::erase_if(_objects, [](const Ref<SceneObject>& object) { return !object; });
        // A listener may change the list, or destroy another.
        for (const Ref<SceneObject>& object : std::vector(_objects)) {
            if (!object || !object->activeInHierarchy()) {
                continue;
            }
            for (const Ref<Listener>& listener : object->template GetComponents<Listener>()) {
                if (listener) {
                    Guarded("a network event", [&] { (listener.get()->*event)(arguments...); });
                }
            }
        }
    }

private:
    std::vector<Ref<SceneObject>> _objects;
};

// The type argument alone keeps this list apart from the transport's, as each interface makes a
// service type of its own.
Receivers<IQvNetworkEvent>& OfGateway() {
    return GetService<Receivers<IQvNetworkEvent>>();
}

Receivers<IApiNerworkEvent>& OfTransport() {
    return GetService<Receivers<IApiNerworkEvent>>();
}

} // namespace

void QvApi::QvNotify_AddQvNetworkEventReceiver(Ref<SceneObject> receiver) {
    OfGateway().Add(receiver);
}

void QvApi::QvNotify_RemoveQvNetworkEventReceiver(Ref<SceneObject> receiver) {
    OfGateway().Remove(receiver);
}

void QvApi::QvNotify_RequestEvent(const std::string& path) {
    OfGateway().Notify(&IQvNetworkEvent::QvNetworkEvent_Request, path);
}

void QvApi::QvNotify_ResponseEvent(const std::string& path, ResponseCode code) {
    OfGateway().Notify(&IQvNetworkEvent::QvNetworkEvent_Response, path, code);
}

bool QvApi::QvNotify_ConnectionFailed(int attemptCount, Callback<void()> doRetry) {
    // The result is `true` even with nobody registered, so it does not tell whether a listener
    // took up `doRetry`.
    OfGateway().Notify(&IQvNetworkEvent::QvNetworkEvent_ConnectionFailed, attemptCount, doRetry);
    return true;
}

void ApiAdapter::AddNetworkEventReceiver(Ref<SceneObject> receiver) {
    OfTransport().Add(receiver);
}

void ApiAdapter::RemoveNetworkEventReceiver(Ref<SceneObject> receiver) {
    OfTransport().Remove(receiver);
}

void ApiAdapter::Notify_RequestEvent(const std::string& address) {
    OfTransport().Notify(&IApiNerworkEvent::ApiNetworkEvent_Request, address);
}

void ApiAdapter::Notify_ResponseEvent(const std::string& address, int status) {
    OfTransport().Notify(&IApiNerworkEvent::ApiNetworkEvent_Response, address, status);
}

} // namespace drevan
