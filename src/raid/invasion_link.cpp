/*
 * Puts the raid's state and text helpers behind the link interface that the invasion's pages use,
 * each call being forwarded as it comes.
 */
#include "invasion/model/event_mode_links.h"
#include "raid/raid_boss_top_manager.h"
#include "raid/raid_data_info.h"
#include "shell/shared_objects_raid.h"

namespace drevan {
namespace {

/// Answers the invasion's pages from the hub's raid state.
class HubInvasionRaidLink final : public InvasionRaidLink {
public:
    std::shared_ptr<RaidData> CurrentRaid() override {
        const auto& state = RaidHub().raidInfo;
        // Null covers both a hub without raid state and a state without a current raid.
        return state ? state->CurrentRaid() : nullptr;
    }

    std::string DamageBonusText(int addDamageBonus) const override {
        return RaidBossTopManager::ChangeDamageBonusText(addDamageBonus);
    }

    bool UpdateTimeText(Text& text, int limitTime, int actionId) const override {
        return RaidDataInfo::UpdateTimeText(text, limitTime, actionId);
    }
};

// Constructed during static initialisation; the link itself is built only when the lambda is
// called.
const InvasionRaidLink::Maker pages{
    []() -> std::unique_ptr<InvasionRaidLink> { return std::make_unique<HubInvasionRaidLink>(); }};

} // namespace
} // namespace drevan
