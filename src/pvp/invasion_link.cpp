/*
 * Answers the invasion pages' questions about PvP from the hub's shared state and master tables.
 * Every answer has a fallback for when these are absent, so the pages can ask at any time.
 */
#include "invasion/model/event_mode_links.h"
#include "pvp/master/pvp_master_holder.h"
#include "pvp/pvp_data_info.h"
#include "shell/shared_objects_pvp.h"

namespace drevan {
namespace {

/// Answers the invasion's pages from the hub's PvP state and tables.
class HubInvasionPvPLink final : public InvasionPvPLink {
public:
    std::shared_ptr<PvpData> CurrentSeason() override { return SharedPvP() ? PvP().CurrentPvP() : nullptr; }

    int SeasonId() const override { return SharedPvP() ? PvP().pvpId : 0; }

    std::optional<std::string> AreaNameTag(int pvpId, int wardNumber) const override {
        const auto& tables = PvPHub().pvpMasterHolder;
        const auto area = tables ? tables->GetAreaInfo(pvpId, wardNumber) : nullptr;
        // An absent row gives no value, which callers can tell apart from a row whose tag is
        // empty.
        return area ? std::optional(area->nameTag) : std::nullopt;
    }

    int ChainWinCount() const override {
        const auto& state = SharedPvP();
        // The chain status is optional by itself, so state, user data and status are tested in
        // turn; a gap anywhere counts as 0 wins.
        const auto& chain = state && state->userData ? state->userData->player.chainBattleStatus : std::nullopt;
        return chain ? chain->winCount : 0;
    }

    bool Joined() const override { return SharedPvP() && PvP().status != PvPStatus::NonJoin; }
};

const InvasionPvPLink::Maker pages{
    []() -> std::unique_ptr<InvasionPvPLink> { return std::make_unique<HubInvasionPvPLink>(); }};

} // namespace
} // namespace drevan
