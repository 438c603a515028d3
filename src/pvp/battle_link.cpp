/*
 * Gives the battle code access to the hub's PvP state through the `PvPBattleLink` interface. Each
 * query looks the state up again, and the master tables and the PvP state are checked separately
 * because either may be absent. A query then answers with null, an empty value or a default. The
 * two constants at the end supply the factories for the link and for the snapshot record.
 */
#include "battle/flow/battle_milestone.h"
#include "battle/flow/pvp_battle_link.h"
#include "pvp/master/pvp_master_holder.h"
#include "pvp/pvp_data_info.h"
#include "shell/shared_objects_pvp.h"

namespace drevan {
namespace {

/// Answers the battle from the hub's PvP state and tables, as they stand when it asks.
class HubPvPBattleLink final : public PvPBattleLink {
public:
    const PvPParamData* ParamData() const override {
        const auto& holder = PvPHub().pvpMasterHolder;
        // The pointer is borrowed from the holder, so the caller must not delete it or keep it
        // beyond the holder's table.
        return holder ? holder->pvpParamData.get() : nullptr;
    }

    Routine LoadParamData() override {
        // A copy of the handle, not a reference into the hub, so it lives in the coroutine across
        // the suspension. Without tables the routine finishes at once.
        if (const auto holder = PvPHub().pvpMasterHolder) {
            co_await holder->LoadPvPParamMaster();
        }
    }

    std::vector<std::shared_ptr<const PvPAreaEffectInfo>> AreaEffects(bool isPlayerArea) const override {
        const PvPHubPart& pvp = PvPHub();
        if (!pvp.pvpInfo || !pvp.pvpInfo->CurrentPvP() || !pvp.pvpMasterHolder) {
            return {};
        }
        const auto area = pvp.pvpMasterHolder->GetAreaInfo(pvp.pvpInfo->pvpId, pvp.GetPvPAreaNumber(isPlayerArea));
        std::vector<std::shared_ptr<const PvPAreaEffectInfo>> effects;
        // The conditional yields a temporary copy of the ids that lives for the whole loop, and an
        // empty one without an area. Order is kept and ids without a row are skipped: ids 3, 9, 5
        // with no row for 9 give the effects 3 and 5.
        for (const int effectId : area ? area->effectIDs : std::vector<int>{}) {
            if (auto effect = pvp.pvpMasterHolder->GetAreaEffectInfo(effectId)) {
                effects.push_back(std::move(effect));
            }
        }
        return effects;
    }

    std::string AreaNameTag(bool isPlayerArea) const override {
        const PvPHubPart& pvp = PvPHub();
        // Unlike `AreaEffects`, this does not ask for a current season: the stored season id is
        // enough to find the name. No row gives an empty tag.
        const auto area = pvp.pvpMasterHolder && pvp.pvpInfo
                              ? pvp.pvpMasterHolder->GetAreaInfo(pvp.pvpInfo->pvpId, pvp.GetPvPAreaNumber(isPlayerArea))
                              : nullptr;
        return area ? area->nameTag : "";
    }

    std::optional<PvPStage> Stage() const override {
        const auto season = SharedPvP() ? PvP().CurrentInfo() : nullptr;
        if (!season) {
            return std::nullopt;
        }
        return PvPStage{season->bgID,    season->bgmId,   season->skyboxID,
                        season->shadowX, season->shadowY, season->shadowColor};
    }

    int DropCategory() const override { return SharedPvP() ? PvP().dropCategory : 0; }

    bool IsNormalBattle() const override {
        return SharedPvP() && PvP().pvpBattleCategory == PvPDataInfo::PvPBattleCategory::Normal;
    }

    void SetWon(bool won) override {
        if (SharedPvP()) {
            PvP().battleWinLose = int(won ? PvPDataInfo::PvPBattleResult::Win : PvPDataInfo::PvPBattleResult::Lose);
        }
    }

    const std::vector<std::optional<DeckUnitDetail>>& OpponentDeck() const override {
        // The method returns a reference, so the empty answer needs storage that outlives the
        // call.
        static const std::vector<std::optional<DeckUnitDetail>> none;
        return SharedPvP() ? PvP().pvpOpponentData.deckUnits : none;
    }

    bool CanResume(const RegisteredRecord<PvPSnapshotRecord>& stored) const override {
        // The record must really hold a `PvPDataInfo`, and both its token and its hash must be
        // present; one of them alone is not enough to resume.
        const auto pvp = stored.As<PvPDataInfo>();
        return pvp && !pvp->pvpToken.empty() && !pvp->pvpHash.empty();
    }
};

const PvPBattleLink::Maker battles{
    []() -> std::unique_ptr<PvPBattleLink> { return std::make_unique<HubPvPBattleLink>(); }};

/// A battle's snapshot keeps the PvP state that it was fought in.
const RegisteredRecord<PvPSnapshotRecord>::Maker<PvPDataInfo> snapshots;

} // namespace
} // namespace drevan
