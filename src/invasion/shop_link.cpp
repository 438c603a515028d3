/*
 * Gives the shop what it needs to know of the invasion: the souls held, the target of a purchase,
 * and whether PvP is open or joined. Each answer is read afresh from the shared invasion or from
 * the raid and PvP links, so nothing is cached here.
 */
#include "api/time/time_manager.h"
#include "gacha/shop/model/shop_purchase_calls.h"
#include "gacha/shop/shop_invasion_link.h"
#include "invasion/model/event_mode_links.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"

namespace drevan {
namespace {

/// Answers the shop from the hub's invasion, and from the raid and PvP through the links that they register.
class HubShopInvasionLink final : public ShopInvasionLink {
public:
    Souls CurrentSouls() const override {
        const InvasionSoul& soul = Invasion().invasionSoul;
        return {.held = soul.pvpTicket, .most = soul.pvpTicketMax, .now = soul.nowPvPTicket};
    }

    void SetSoulTarget(ApiController::Request_purchase_common& request) const override {
        const InvasionInfo& invasion = Invasion();
        // Set before the ward is looked up, so the request names the invasion even when no ward is
        // selected and the target fields stay untouched.
        request.invasionId = invasion.invasionId;
        const InvasionInfo::Ward ward = invasion.GetSelectedWardData();
        if (!ward) {
            return;
        }
        if (ward->openEventType == EventCategory::RaidEvent) {
            InvasionRaidLink* raids = InvasionRaidLink::Get();
            // Without a raid link or a current raid the request still has the raid's content type,
            // with 0 as its id.
            const auto raid = raids ? raids->CurrentRaid() : nullptr;
            request.targetContentType = 2;
            request.targetContentId = raid ? raid->adventRaidId : 0;
        } else if (ward->openEventType == EventCategory::PvPEvent && !ward->eventId.empty()) {
            request.targetContentType = 1;
            // Only the first event of the ward is used; the test above makes sure that there is
            // one.
            request.targetContentId = ward->eventId.front();
        }
    }

    bool IsPvpAvailable() const override {
        const auto& seasons = Invasion().GetPVP();
        // The list itself and each entry in it may be null; one open season is enough.
        return seasons && std::ranges::any_of(*seasons, [](const auto& season) {
                   return season && TimeManager::IsOpen(season->releaseUtcTime, season->expireUtcTime);
               });
    }

    bool IsPvpJoined() const override {
        const InvasionPvPLink* pvp = InvasionPvPLink::Get();
        return pvp && pvp->Joined();
    }
};

const ShopInvasionLink::Maker shop{
    []() -> std::unique_ptr<ShopInvasionLink> { return std::make_unique<HubShopInvasionLink>(); }};

} // namespace
} // namespace drevan
