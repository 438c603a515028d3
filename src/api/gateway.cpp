/*
 * Sends the client's calls one at a time and deals with their answers before the callers hear of
 * them. `Admit` marks the gateway busy and starts the exchange; `OnAnswer` reads the envelope,
 * looks for a new revision, and then either renews a stale access key and repeats the call, or
 * tells the player and calls back. They share one service record, whose status has to be ready
 * again on every way out of `OnAnswer`, or all later calls would be refused.
 */
#include "api/gateway.h"

#include "api/boot_info.h"
#include "api/errors/error_dialogs.h"
#include "api/game_link.h"
#include "api/login/account_calls.h"
#include "api/login/login_steps.h"
#include "api/network_events.h"
#include "api/revisions.h"
#include "api/time/time_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"

namespace drevan::QvApi {
namespace {

using enum ResponseCode;
using Response = std::shared_ptr<QvApiResponseBase>;

/// A server that refuses every key it has just issued would otherwise be asked for ever.
constexpr int kMostRenewals = 3;

struct Gateway : Service {
    GatewayStat status = GatewayStat::ready;
    RoutineHandle exchange;
    std::string lastUrl;
    ApiAdapter::InternalResultCode lastErrorCode = ApiAdapter::InternalResultCode::Success;
    int apiReturnCode = 0;
};

Gateway& State() {
    return GetService<Gateway>();
}

void Admit(GatewayCall call, int renewals);

void RenewAccessKey(const GatewayCall& call, int renewals, const std::string& scene) {
    // `Admit` refuses a busy gateway, so without this the repeated call could never go out.
    State().status = GatewayStat::ready;
    BootAppAuthorize([=](ResponseCode code) {
        if (code != SUCCESS) {
            return GameLink::Get().ChangeScene(scene, GameLink::Place::Title);
        }
        GatewayCall again = call;
        // The repeat asks for an immediate revision check, whatever the first caller chose.
        again.isUpdateRevisionImmediate = true;
        Admit(std::move(again), renewals + 1);
    });
}

bool IsPartialMaintenance(ResponseCode code) {
    return code == MAINTE_SIGNUP || code == MAINTE_INHERIT_MAINTE || code == MAINTE_PVP_MAINTE ||
           code == MAINTE_ITEM_SHOP || code == GACHA_MAINTE || code == QUEST_MAINTE;
}

void TellPlayer(ResponseCode code, const Response& response, const std::string& scene) {
    if (IsPartialMaintenance(code)) {
        // A maintenance code can only have been read from a record, so `response` is not null
        // here.
        InformApiMaintenance(response->info, scene, code);
    } else {
        DisplayErrorResultDialog(code, scene);
    }
}

void OnAnswer(const GatewayCall& call, int renewals, ApiAdapter::InternalResultCode outcome, const Response& response) {
    Gateway& gateway = State();
    const std::string scene = Scenes::active().name();
    gateway.lastErrorCode = outcome;
    if (outcome != ApiAdapter::InternalResultCode::Success) {
        // Answers the request event from `Admit`, although the caller itself is not called back.
        QvNotify_ResponseEvent(call.path, FATAL_ERROR);
        gateway.status = GatewayStat::ready;
        DisplayErrorResultDialog(NETWORK_ERROR, "");
        return;
    }

    // What the listeners and dialogs below throw must not leave the gateway busy for good.
    ResponseCode code = CheckCommonAPIResponse(response.get());
    // A null record gives `FAILURE`, so `SUCCESS` means that there is a record to look into.
    if (code == SUCCESS && response->updateNotice) {
        Guarded("an update notice", [&] { GameLink::Get().ApplyUpdateNotice(*response->updateNotice); });
    }
    // Replaces whatever the server answered, even `SUCCESS`, so that callers stop. It also
    // replaces a stale key's code, and then no renewal is tried.
    if (UpdateRevision() && CheckUpdateRevision(call.isUpdateRevisionImmediate)) {
        code = UPDATE_REVISION;
    }

    if (code == BASE_ACCESS_KEY_DISABLE) {
        BootInfo::Get().misc.isLoggedIn = false;
        // A refused login is not renewed, since renewing means authorizing again.
        if (call.path == Call_login_auth.path) {
            // The request event put the loading indicator up; without its answer it would stay up for good.
            QvNotify_ResponseEvent(call.path, FAILURE);
            gateway.status = GatewayStat::ready;
            return call.onComp(FAILURE, nullptr);
        }
        // With 0, 1 or 2 renewals behind it the call is tried again; the answer after the third
        // falls through and is told to the player. One call thus goes out four times at most.
        if (renewals < kMostRenewals) {
            return RenewAccessKey(call, renewals, scene);
        }
    }

    QvNotify_ResponseEvent(call.path, code);
    // Before a login the title shows nothing for a code without a text of its own, so a key that stays stale is told as
    // a failure of the network.
    Guarded("an error dialog",
            [&] { TellPlayer(code == BASE_ACCESS_KEY_DISABLE ? NETWORK_ERROR : code, response, scene); });
    // Ready before the callback, so that the caller can make its next call from inside it. The
    // dialog is already open by then, so the callback can also wait for it.
    gateway.status = GatewayStat::ready;
    call.onComp(code, response);
}

void Admit(GatewayCall call, int renewals) {
    // A second call is dropped, not queued: its callback never runs, and `lastUrl` keeps naming
    // the call on its way.
    if (!IsStable()) {
        DisplayErrorResultDialog(FATAL_ERROR, "");
        return;
    }
    Gateway& gateway = State();
    gateway.lastUrl = call.path;
    gateway.status = GatewayStat::busy;
    QvNotify_RequestEvent(call.path);
    gateway.exchange =
        ApiAdapter::RequestApi(call.path, call.fields, "POST", call.read,
                               [call, renewals](ApiAdapter::InternalResultCode outcome, Response response) {
                                   OnAnswer(call, renewals, outcome, response);
                               });
}

} // namespace

GatewayStat gatewayStatus() {
    return State().status;
}

bool IsStable() {
    return gatewayStatus() == GatewayStat::ready;
}

const std::string& lastUrl() {
    return State().lastUrl;
}

ApiAdapter::InternalResultCode GetlastErrorCode() {
    return State().lastErrorCode;
}

int GetAPIReturnCode() {
    return State().apiReturnCode;
}

void ApiGateway(GatewayCall call) {
    Admit(std::move(call), 0);
}

ResponseCode CheckCommonAPIResponse(const QvApiResponseBase* response) {
    // A missing record and a `res` that is no number both count as `FAILURE`. A server time of 0
    // leaves the clock alone.
    const std::optional<int> code = response ? ParseInt(response->res) : std::nullopt;
    State().apiReturnCode = code.value_or(static_cast<int>(FAILURE));
    if (response && response->serverUtcTime != 0) {
        TimeManager::UpdateServerTime(response->serverUtcTime);
    }
    return static_cast<ResponseCode>(State().apiReturnCode);
}

void ResetGateway() {
    Gateway& gateway = State();
    // Does nothing when no call is running. Otherwise the listeners, who were told of the request,
    // get an answer event in place of the one that will not come.
    if (std::exchange(gateway.status, GatewayStat::ready) == GatewayStat::busy) {
        gateway.exchange.Stop();
        QvNotify_ResponseEvent(gateway.lastUrl, FATAL_ERROR);
    }
}

} // namespace drevan::QvApi
