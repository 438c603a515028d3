#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "api/records.h"
#include "engine/core/json.h"
#include "engine/core/routine.h"

/// The transport under the gateway: forms out, records in.
namespace drevan::ApiAdapter {

inline constexpr double TimeoutSec = 30;

enum class InternalResultCode {
    Success,
    Error,
    Exception,
    IllegalParameter,
    DeserializeError,
    /// A plain answer to an encrypted call.
    ProtocolError_Plain,
    /// An encrypted answer to a plain call.
    ProtocolError_Secure,
};

struct GameDataVersionInfo {
    int assetVersion = 0;
    int masterVersion = 0;
};

/// Plain values by key, in the order in which they are sent.
using Fields = std::map<std::string, std::string>;
/// Makes a response record of JSON, or throws `JsonError`.
using Reader = std::shared_ptr<QvApiResponseBase> (*)(std::string_view json);
using Completion = Callback<void(InternalResultCode code, std::shared_ptr<QvApiResponseBase> response)>;

/// Throws `JsonError` when the answer cannot be read, or lacks what its record must have (`CheckWhole`, if it has one).
template <class Response>
std::shared_ptr<QvApiResponseBase> Read(std::string_view json) {
    const auto response = std::make_shared<Response>();
    FromJson(json, *response);
    if constexpr (requires { response->CheckWhole(); }) {
        response->CheckWhole();
    }
    return response;
}

void SetConfig(std::string baseUrl, bool encrypt);
/// Goes out in place of whatever a request holds as its "accessKey".
void SetAccessToken(std::string token);
const std::string& GetAccessToken();
/// Pairs for every form that does not have those keys itself.
void SetAdditionalPostParams(Fields pairs);
void AddFixedHTTPHeader(const std::map<std::string, std::string>& headers);

/// The revisions that answers have last named.
GameDataVersionInfo GameDataVersions();
/// 408 when no status came.
int GetLastHttpStatus();

/// A path with "://" is an address already; an empty one gives the empty text.
std::string GetApiUrl(std::string_view path);

/// The members of a record that can be sent.
Fields ConvertClassToDictionary(const Schema& schema, const void* record);

template <class Request>
Fields ConvertClassToDictionary(const Request& record) {
    static_assert(std::is_same_v<typename Request::SchemaSelf, Request>, "a request needs a RECORD of its own");
    return ConvertClassToDictionary(Request::StaticSchema(), &record);
}

/// Sends the fields, and answers once. With no fields at all it is a bare GET; an empty set or path is refused.
/// Stopping the handle abandons the call.
RoutineHandle RequestApi(std::string_view path, std::optional<Fields> fields, std::string_view method, Reader read,
                         Completion onComplete);

} // namespace drevan::ApiAdapter
