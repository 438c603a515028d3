#pragma once

#include <string>

#include "api/response_code.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace drevan {

class SceneObject;

/// For components that follow the gateway's calls. Their object must be registered, and hears only while active.
class IQvNetworkEvent {
public:
    virtual void QvNetworkEvent_Request(const std::string& path) = 0;
    /// `FATAL_ERROR` after a failure in transport.
    virtual void QvNetworkEvent_Response(const std::string& path, ResponseCode resCode) = 0;
    virtual void QvNetworkEvent_ConnectionFailed(int attemptCount, Callback<void()> callbackRetry) {}

protected:
    ~IQvNetworkEvent() = default;
};

/// The same for the HTTP exchanges under the gateway.
class IApiNerworkEvent {
public:
    virtual void ApiNetworkEvent_Request(const std::string& url) = 0;
    virtual void ApiNetworkEvent_Response(const std::string& url, int status) = 0;

protected:
    ~IApiNerworkEvent() = default;
};

namespace QvApi {

void QvNotify_AddQvNetworkEventReceiver(Ref<SceneObject> receiver);
void QvNotify_RemoveQvNetworkEventReceiver(Ref<SceneObject> receiver);
void QvNotify_RequestEvent(const std::string& path);
void QvNotify_ResponseEvent(const std::string& path, ResponseCode code);
bool QvNotify_ConnectionFailed(int attemptCount, Callback<void()> doRetry);

} // namespace QvApi

namespace ApiAdapter {

void AddNetworkEventReceiver(Ref<SceneObject> receiver);
void RemoveNetworkEventReceiver(Ref<SceneObject> receiver);
void Notify_RequestEvent(const std::string& address);
void Notify_ResponseEvent(const std::string& address, int status);

} // namespace ApiAdapter

} // namespace drevan
