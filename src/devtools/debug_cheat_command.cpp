#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/debug_cheat_command.h"

#include <algorithm>
#include <optional>

#include "api/codec/obfuscator.h"
#include "api/transport/api_adapter.h"
#include "data/text/localize.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"

namespace drevan {

SCHEMA(DebugCheatCommand::ResponseDebugCommand, FIELDS(res));
SCHEMA(DebugCheatCommand);

bool IsAccessKeyField(std::string_view key) {
    return EqualsIgnoreCase(key, "accessKey");
}

std::string DebugCheatCommand::EncodeForm(const DebugForm& form) {
    HttpFields fields;
    for (const auto& [key, value] : form) {
        // The key would otherwise travel in the clear, where every other call hides it.
        fields.emplace_back(key, IsAccessKeyField(key) ? Obfuscator::Encrypt(value) : value);
    }
    return Http::EncodeForm(fields);
}

namespace {

std::optional<DebugCheatCommand::ResponseDebugCommand> ReadReply(const std::string& body) {
    if (body.empty() || !body.starts_with('{')) {
        return std::nullopt;
    }
    return TryFromJson<DebugCheatCommand::ResponseDebugCommand>(body);
}

} // namespace

bool DebugCheatCommand::Accepted(const std::string& body) {
    const auto reply = ReadReply(body);
    return reply && reply->res == kSuccessCode;
}

std::string DebugCheatCommand::ReplyMessage(const std::string& body) {
    const auto reply = ReadReply(body);
    if (!reply) {
        return Localize("DEV_REPLY_UNREADABLE");
    }
    if (reply->res == kSuccessCode) {
        return Localize("DEV_UPDATED");
    }
    return Localize("DEV_UPDATE_FAILED", reply->res);
}

void DebugCheatCommand::SendCommand(const std::string& address, const DebugForm& form, OnSubmit onSubmit) {
    callbackOnSend = std::move(onSubmit);
    // The server lets a command change only the account whose access key it carries.
    DebugForm sent = form;
    if (std::ranges::none_of(form, [](const auto& field) { return IsAccessKeyField(field.first); })) {
        sent.try_emplace("accessKey", ApiAdapter::GetAccessToken());
    }
    HttpRequest request;
    request.url = ApiAdapter::GetApiUrl(address);
    request.body = EncodeForm(sent);
    StartRoutine(SendDebugCommand(Http::Send(std::move(request))));
}

Routine DebugCheatCommand::SendDebugCommand(std::shared_ptr<HttpTransfer> transfer) {
    co_await transfer;
    bool success = false;
    std::string message;
    if (transfer->failed()) {
        co_await NextFrame();
        message = Localize("DEV_SEND_FAILED");
    } else {
        // A refused or unreadable answer changed nothing on the server: the caller keeps its state and only the
        // message names the refusal.
        success = Accepted(transfer->body());
        message = ReplyMessage(transfer->body());
    }
    callbackOnSend(success, message);
}

} // namespace drevan

#endif
