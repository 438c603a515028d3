#include "api/user_auth_info.h"
#include "battle/flow/battle_milestone.h"
#include "battle/flow/raid_battle_link.h"
#include "invasion/model/invasion_info.h"
#include "raid/raid_data_info.h"
#include "shell/shared_objects_raid.h"
#include "story/quests/home_info.h"

namespace drevan {
namespace {

/// Home opens on the raid's page after a lost fight.
void OpenRaidPageNext() {
    NextHome().firstDispMode = QuestMode::RaidBoss;
}

/// Answers the battle from the hub's raid state, as it stands when it asks.
class HubRaidBattleLink final : public RaidBattleLink {
public:
    int StintTurn() const override { return RaidHub().raidInfo->stintTurn; }

    void ReportDefeat(int wardNumber, int raidLevel, Callback<void()> reported, Callback<void()> failed) override {
        RaidDataInfo& raid = *RaidHub().raidInfo;
        // The raid is chosen anew in the ward that it was fought in.
        if (SharedInvasion()) {
            Invasion().SetLastSelectWard(wardNumber);
        }
        raid.SetCurrentRaidData();
        if (!raid.CurrentRaid()) {
            OpenRaidPageNext();
            reported();
            return;
        }
        raid.battleWinLose = 0;
        const std::string hash = QvApi::AuthInfo().questHash;
        RaidDataInfo::RequestRaidTokenCreate(
            RaidTokenType::End, hash,
            [hash, raidLevel, reported, failed](std::shared_ptr<Response_raid_token_create> token) {
                const RaidDataInfo& current = *RaidHub().raidInfo;
                RaidDataInfo::RequestRaidResult(
                    current.raidId, raidLevel, current.battleWinLose, token->raidBattleToken, hash,
                    [reported](std::shared_ptr<Response_raid_battleresult>) {
                        OpenRaidPageNext();
                        reported();
                    },
                    failed);
            },
            failed);
    }
};

const RaidBattleLink::Maker battles{
    []() -> std::unique_ptr<RaidBattleLink> { return std::make_unique<HubRaidBattleLink>(); }};

/// A battle's snapshot keeps the raid that it was fought in.
const RegisteredRecord<RaidSnapshotRecord>::Maker<RaidDataInfo> snapshots;

} // namespace
} // namespace drevan
