#pragma once

#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

#include <string>

namespace drevan {

/// The fields of a developer command, sent in the order they were added.
using DebugForm = OrderedMap<std::string, std::string>;

/// Posts one developer command as a plain form and reports whether the server carried it out, with a message for the
/// developer. A command that failed to travel, or that the server refused or answered unreadably, reports failure:
/// the message then says which, with the server's code for a refusal.
class DebugCheatCommand : public Component {
public:
    using OnSubmit = Callback<void(bool success, std::string message)>;

    /// The reply of a developer command.
    struct ResponseDebugCommand {
        std::string res;
        RECORD(ResponseDebugCommand);
    };

    static constexpr std::string_view kSuccessCode = "09900";

    /// `address` is a path under the API's address, or an address already. A form without an access key gets the
    /// signed-in player's. The callback replaces any earlier one.
    void SendCommand(const std::string& address, const DebugForm& form, OnSubmit onSubmit);

    /// The message for a reply body, and whether it came.
    static std::string ReplyMessage(const std::string& body);
    /// Whether a reply body says the server carried the command out.
    static bool Accepted(const std::string& body);
    /// The body of the form: the access key of the signed-in player goes under the cipher of every other request.
    static std::string EncodeForm(const DebugForm& form);

private:
    COMPONENT(DebugCheatCommand, Component);
    Routine SendDebugCommand(std::shared_ptr<class HttpTransfer> transfer);

    OnSubmit callbackOnSend;
};

/// The wire keys under which developer commands carry the access key.
bool IsAccessKeyField(std::string_view key);

} // namespace drevan
