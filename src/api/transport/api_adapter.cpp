#include "api/transport/api_adapter.h"

#include "api/network_events.h"
#include "api/transport/wire_format.h"
#include "api/user_auth_info.h"
#include "data/run/device_options.h"
#include "data/save/save_data.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"

#include <fmt/core.h>

namespace drevan::ApiAdapter {
namespace {

constexpr size_t kLongestAnswer = 64 << 20;

struct Transport : Service {
    std::string baseUrl;
    bool encrypt = false;
    std::string accessToken;
    Fields additionalPostParams;
    std::map<std::string, std::string> headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}};
    GameDataVersionInfo versions;
    int lastHttpStatus = 0;
};

Transport& State() {
    return GetService<Transport>();
}

HttpFields PostHeaders() {
    auto headers = State().headers;
    headers["X-App-Version"] = QvApi::APP_Ver();
    if (QvApi::HasAuthInfo()) {
        headers["userId"] = QvApi::AuthInfo().userId;
    }
    headers["deviceType"] = QvApi::GetDeviceType();
    headers["country"] = DeviceOptions::GetCountryCode();
    headers["currency"] = DeviceOptions::GetCurrencyCode();
    headers["language"] = SaveData::Get().ABNLanguage();
    headers["timezone"] = DeviceOptions::GetTimeZoneData();
    return {headers.begin(), headers.end()};
}

std::shared_ptr<HttpTransfer> RequestWWW(const std::string& url, const std::string& form, bool asGet,
                                         Callback<void(std::string_view body)> whenReceived) {
    HttpRequest request;
    request.whenReceived = std::move(whenReceived);
    request.url = url;
    request.timeout = TimeoutSec;
    request.maxBytes = kLongestAnswer;
    if (asGet || form.empty()) {
        request.url += "?" + form;
    } else {
        request.body = form;
        request.headers = PostHeaders();
    }
    return Http::Send(std::move(request));
}

void ParseResponseHeader(const std::map<std::string, std::string>& headers) {
    const auto read = [&](const char* name, int& version) {
        if (const auto found = headers.find(name); found != headers.end()) {
            version = ParseInt(found->second).value_or(version);
        }
    };
    read("ASSETVERSION", State().versions.assetVersion);
    read("MASTERVERSION", State().versions.masterVersion);
}

std::shared_ptr<Operation> EncodeOnWorker(Fields fields, std::shared_ptr<std::string> form) {
    return RunJob([fields = std::move(fields), encrypt = State().encrypt, form] {
        *form = Http::EncodeForm(MakePostForm(fields, encrypt));
    });
}

/// Reads the answer off the main thread as soon as it has come, before the transfer ends.
Callback<void(std::string_view body)> DecodeOnArrival(Reader read, std::shared_ptr<Answer> answer) {
    return [encrypt = State().encrypt, read, answer](std::string_view body) {
        try {
            *answer = DeserializeResponse(body, encrypt, read);
        } catch (const std::exception& error) {
            // A failure of the reading's own is a success without a record, which the envelope turns away.
            Log::Warning("An answer could not be read: {}", error.what());
            *answer = {};
        }
    };
}

/// Which of the faults that end a call it was, for the log: no connection, no answer in time, or the server's refusal.
std::string FailureOf(const HttpTransfer& transfer) {
    if (transfer.timedOut()) {
        return fmt::format("no answer within {:g} seconds", TimeoutSec);
    }
    if (transfer.status() / 100 == 2) {
        return fmt::format("the answer was cut short ({})", transfer.error());
    }
    if (transfer.status() != 0) {
        return fmt::format("the server answered with HTTP status {}", transfer.status());
    }
    return fmt::format("no connection ({})", transfer.error());
}

bool IsWebPage(std::string_view body) {
    const std::string start = ToLower(TrimStart(body).substr(0, 64));
    return start.starts_with("<!doctype html") || start.starts_with("<html");
}

/// What came in place of an answer, without its words, which are the server's.
std::string UnreadableAnswer(InternalResultCode code, bool isPage, size_t length) {
    using enum InternalResultCode;
    if (isPage) {
        return fmt::format("a page of {} bytes came in place of an answer, as from a web server that is not the game's",
                           length);
    }
    switch (code) {
    case ProtocolError_Plain: return "a plain answer came where an encrypted one is due";
    case ProtocolError_Secure: return "an encrypted answer came where a plain one is due";
    case DeserializeError:
        return length == 0 ? std::string("the answer is empty")
                           : fmt::format("an answer of {} bytes cannot be read", length);
    default: return "the answer cannot be read";
    }
}

Routine DoCallApi(std::string address, Fields fields, bool asGet, Reader read, Completion onComplete) {
    const auto form = std::make_shared<std::string>();
    const auto encoding = EncodeOnWorker(std::move(fields), form);
    co_await encoding;
    if (encoding->failed()) {
        co_return onComplete(InternalResultCode::IllegalParameter, nullptr);
    }

    Notify_RequestEvent(address);
    const auto answer = std::make_shared<Answer>();
    const auto transfer = RequestWWW(address, *form, asGet, DecodeOnArrival(read, answer));
    co_await transfer;
    const bool refused = transfer->status() / 100 > 2;
    State().lastHttpStatus = !transfer->failed() ? 200 : refused ? transfer->status() : 408;
    Notify_ResponseEvent(address, State().lastHttpStatus);
    if (transfer->failed()) {
        Log::Warning("{}: {}", address, FailureOf(*transfer));
        co_return onComplete(InternalResultCode::Error, nullptr);
    }

    ParseResponseHeader(transfer->headers());
    if (answer->code != InternalResultCode::Success || !answer->response) {
        Log::Warning("{}: {}", address,
                     UnreadableAnswer(answer->code, IsWebPage(transfer->body()), transfer->body().size()));
    }
    onComplete(answer->code, answer->response);
}

Routine Refuse(Completion onComplete) {
    co_await NextFrame();
    onComplete(InternalResultCode::IllegalParameter, nullptr);
}

} // namespace

void SetConfig(std::string baseUrl, bool encrypt) {
    State().baseUrl = baseUrl.ends_with('/') ? std::move(baseUrl) : baseUrl + "/";
    State().encrypt = encrypt;
}

void SetAccessToken(std::string token) {
    State().accessToken = std::move(token);
}

const std::string& GetAccessToken() {
    return State().accessToken;
}

void SetAdditionalPostParams(Fields pairs) {
    State().additionalPostParams = std::move(pairs);
}

void AddFixedHTTPHeader(const std::map<std::string, std::string>& headers) {
    for (const auto& [name, value] : headers) {
        State().headers[name] = value;
    }
}

GameDataVersionInfo GameDataVersions() {
    return State().versions;
}

int GetLastHttpStatus() {
    return State().lastHttpStatus;
}

std::string GetApiUrl(std::string_view path) {
    if (path.empty()) {
        return "";
    }
    const std::string relative(path.substr(path.starts_with('/') ? 1 : 0));
    return Contains(relative, "://") ? relative : State().baseUrl + relative;
}

RoutineHandle RequestApi(std::string_view path, std::optional<Fields> fields, std::string_view method, Reader read,
                         Completion onComplete) {
    if (path.empty() || (fields && fields->empty())) {
        return StartFreeRoutine(Refuse(std::move(onComplete)));
    }
    if (fields) {
        if (fields->contains("accessKey")) {
            fields->at("accessKey") = State().accessToken;
        }
        fields->insert(State().additionalPostParams.begin(), State().additionalPostParams.end());
    }
    return StartFreeRoutine(DoCallApi(GetApiUrl(path), fields.value_or(Fields()), Contains(ToUpper(method), "GET"),
                                      read, std::move(onComplete)));
}

} // namespace drevan::ApiAdapter
