/*
 * Feeds fuzzed server answers to the gateway's parser with the record type that belongs to their
 * route. A table gives each route its typed reader; the input's first line picks the reader and
 * the remainder is the body. That body is deserialized twice, as it stands and after encryption,
 * and an answer that yields a record goes on to the common response check. No exception is caught
 * here, so one that escapes these steps ends the run as a finding.
 */
#include "api/codec/obfuscator.h"
#include "api/gateway.h"
#include "api/login/account_calls.h"
#include "api/login/startup_calls.h"
#include "api/transport/wire_format.h"
#include "areafight/server/area_fight_calls.h"
#include "gacha/gasha_calls.h"
#include "gacha/shop/model/exchange_calls.h"
#include "gacha/shop/model/item_shop_calls.h"
#include "home/bonus/login_bonus_calls.h"
#include "invasion/server/invasion_calls.h"
#include "invasion/server/order_calls.h"
#include "party/hub/growth_calls.h"
#include "party/hub/party_calls.h"
#include "pvp/server/pvp_battle_calls.h"
#include "pvp/server/pvp_lobby_calls.h"
#include "raid/raid_calls.h"
#include "results/achievements/achievement_calls.h"
#include "results/presents/present_data.h"
#include "story/quests/quest_calls.h"
#include "units/player/player_data_call.h"

#include "fuzz/runner/fuzz_target.h"

#include <map>

namespace drevan {
namespace {

using ApiAdapter::Reader;

/// The answers of the main routes, whose records between them hold every kind of member there is.
const std::map<std::string, Reader, std::less<>> readers = {
    {"login/startup", ApiAdapter::Read<Response_login_startup>},
    {"login/auth", ApiAdapter::Read<Response_login_auth>},
    {"login/loginbonus/get", ApiAdapter::Read<Response_login_loginbonus_get>},
    {"player/getdata", ApiAdapter::Read<Response_home_login>},
    {"player/presentbox/list", ApiAdapter::Read<Response_home_present>},
    {"player/savedeck", ApiAdapter::Read<Responce_party_saveParty>},
    {"player/achieve/list", ApiAdapter::Read<Response_player_achieve_list>},
    {"quest/sneak", ApiAdapter::Read<Responce_quest_sneak>},
    {"quest/clear", ApiAdapter::Read<Response_quest_clear>},
    {"gacha/gacha", ApiAdapter::Read<Response_gasha_Play>},
    {"shop/itemshopgetlist", ApiAdapter::Read<Response_item_getlist>},
    {"exchange/getlist", ApiAdapter::Read<Response_exchange_getlist>},
    {"mix/powerup", ApiAdapter::Read<Response_mix_powerup>},
    {"order/result/single", ApiAdapter::Read<Response_order_result>},
    {"invasion/info/get", ApiAdapter::Read<Response_invasion_login>},
    {"pvp/getdata", ApiAdapter::Read<Response_pvp_getdata>},
    {"pvp/battleresult", ApiAdapter::Read<Response_pvp_battleresult>},
    {"player/getraiddata", ApiAdapter::Read<Response_raid_getraiddata>},
    {"raidquest/battleresult", ApiAdapter::Read<Response_raid_battleresult>},
    {"areafight/battleresult", ApiAdapter::Read<Response_areafight_result>},
};

} // namespace
} // namespace drevan

/// An answer of the game server, led by a line with its route ("quest/clear"): read, plain and under the cipher, into
/// that route's record as the gateway reads it, and its envelope checked. Nothing of it may throw.
FUZZ_TARGET(input) {
    using namespace drevan;
    // With "quest/clear\n{}" lineEnd is 11: the route is the first 11 characters and the body
    // starts at 12. Input without a line end gets the same end iterator as an unknown route, so
    // one check below covers both.
    const size_t lineEnd = input.find('\n');
    const auto reader = lineEnd == std::string_view::npos ? readers.end() : readers.find(input.substr(0, lineEnd));
    if (reader == readers.end()) {
        return;
    }
    // lineEnd is a real position here, since npos has already returned. A line end that closes the
    // input leaves an empty body, which is still tried.
    const std::string body(input.substr(lineEnd + 1));
    // The flag has to agree with the body: false for plain text, true for what Encrypt made. Both
    // answers are built before the first is checked, and the list keeps them alive through the
    // loop.
    for (const auto& answer : {ApiAdapter::DeserializeResponse(body, false, reader->second),
                               ApiAdapter::DeserializeResponse(Obfuscator::Encrypt(body), true, reader->second)}) {
        if (answer.response) {
            QvApi::CheckCommonAPIResponse(answer.response.get());
        }
    }
}
