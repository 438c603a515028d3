#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "api/records.h"
#include "api/response_code.h"
#include "api/transport/api_adapter.h"
#include "engine/core/callback.h"

/// The client's side of the game server. Each feature adds its calls to this namespace, in its own header.
namespace drevan::QvApi {

enum class GatewayStat { ready, busy, demand, error };

GatewayStat gatewayStatus();
/// False while a call is on its way. It is true again by the time the call's callback runs.
bool IsStable();

/// The path of the last call that was admitted.
const std::string& lastUrl();
/// Of the last answer: how its transport went, and its result code.
ApiAdapter::InternalResultCode GetlastErrorCode();
int GetAPIReturnCode();

/// The record is null when the answer could not be decrypted; the code is then never `SUCCESS`.
template <class Response>
using CodeCallback = Callback<void(ResponseCode code, std::shared_ptr<Response> response)>;
template <class Response>
using FlagCallback = Callback<void(bool success, std::shared_ptr<Response> response)>;

/// A call with the types of its records erased.
struct GatewayCall {
    std::string path;
    ApiAdapter::Fields fields;
    ApiAdapter::Reader read;
    CodeCallback<QvApiResponseBase> onComp;
    bool isUpdateRevisionImmediate = true;
};

/// Makes one call and shows the player whatever goes wrong, so that callers only have to stop. It never calls back when
/// another call is running, when the transport fails, or when an expired access key cannot be renewed.
void ApiGateway(GatewayCall call);

template <class Response, class Request>
void ApiGateway(std::string_view path, const Request& requestData, CodeCallback<Response> onComp,
                bool isUpdateRevisionImmediate = true) {
    ApiGateway({std::string(path), ApiAdapter::ConvertClassToDictionary(requestData), ApiAdapter::Read<Response>,
                [onComp](ResponseCode code, std::shared_ptr<QvApiResponseBase> response) {
                    onComp(code, std::static_pointer_cast<Response>(response));
                },
                isUpdateRevisionImmediate});
}

/// Stands in for a call that has been switched off.
template <class Response, class Request>
void FakeApiGateway(std::string_view, const Request&, CodeCallback<Response> onComp) {
    onComp(ResponseCode::DISABLED_FUNCTION, nullptr);
}

/// One call of the server, which takes a callback of either form:
///
///     inline constexpr Endpoint<Request_quest_clear, Response_quest_clear> Call_quest_clear{"quest/clear"};
template <class Request, class Response>
struct Endpoint {
    std::string_view path;

    void operator()(const Request& request, CodeCallback<Response> onComp = {}) const {
        ApiGateway<Response>(path, request, std::move(onComp));
    }

    void operator()(const Request& request, FlagCallback<Response> onComp) const {
        (*this)(request, [onComp](ResponseCode code, std::shared_ptr<Response> response) {
            onComp(code == ResponseCode::SUCCESS, std::move(response));
        });
    }
};

/// Reads the envelope: sets the server clock and returns the result code, which is `FAILURE` if there is none.
ResponseCode CheckCommonAPIResponse(const QvApiResponseBase* response);

/// Forgets the call on its way, if any, which then never calls back.
void ResetGateway();

} // namespace drevan::QvApi
