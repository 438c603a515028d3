/*
 * Replays a recorded area fight and gathers what came of it. `MakeDeck` and `MakeSetup` turn the
 * record's plain numbers into the setup of an `AreaFightManager`, and `Play` steps that manager,
 * feeding it the recorded formation, swaps and skill presses. `LoadAreaFightStageRecords` fetches
 * the map records that `MakeSetup` needs, so it has to finish first. `Play` returns a fresh
 * `Outcome` and leaves the recorded one untouched, so a caller can compare the two.
 */
#include "areafight/replay/area_fight_recording.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/archive/asset_bundle_names.h"
#include "battle/rules/battle_param.h"
#include "engine/archives/resources.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "units/master/area_fight_master_holder.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"

namespace drevan {

SCHEMA(AreaFightRecording::Unit, FIELDS(unit, level, weaponLevel, resonance));
SCHEMA(AreaFightRecording::Legion, FIELDS(position, leader, supporters));
SCHEMA(AreaFightRecording::Swap, FIELDS(first, second));
SCHEMA(AreaFightRecording::Outcome, FIELDS(hashes, endTick, end, fallenLeaders, result, endHash));
SCHEMA(AreaFightRecording,
       FIELDS(name, hash, speed, stage, formation, enemyFormation, swaps, player, opponent, skillTicks, outcome));

using State = AreaFightManager::State;

// Pads to sixteen digits, so 255 becomes 00000000000000ff and two texts are equal exactly when
// their hashes are.
std::string ToHashText(uint64_t hash) {
    return fmt::format("{:016x}", hash);
}

AreaFightRecording AreaFightRecording::Load(const std::filesystem::path& path) {
    return FromJson<AreaFightRecording>(ReadFile(path), {.strict = true});
}

void AreaFightRecording::Save(const std::filesystem::path& path) const {
    WriteFileAtomic(path, ToJson(*this, {.pretty = true}) + "\n");
}

namespace {

PlayerUnitInfo::Ptr MakeUnit(const AreaFightRecording::Unit& unit, int64_t serial, const MasterDataHolder& masters) {
    const auto master = masters.GetMasterUnitInfo(unit.unit);
    auto owned = PlayerUnitInfo::CreatePreviewUnit(master.get(), unit.weaponLevel, unit.resonance, unit.level);
    owned->no = serial;
    return owned;
}

} // namespace

// Serials start at 1 again for each deck, so a unit's `no` is unique within its own deck but not
// across both sides.
std::shared_ptr<AreaFightPartyData> AreaFightRecording::MakeDeck(const std::vector<Legion>& legions,
                                                                 const Tables& tables) {
    auto deck = std::make_shared<AreaFightPartyData>();
    int64_t serial = 1;
    for (const Legion& legion : legions) {
        // A legion outside the deck is passed over and uses up no serial.
        if (legion.position < 1 || legion.position > int(deck->units.size())) {
            continue;
        }
        // Positions count from 1 and slots from 0: position 3 fills `units[2]`.
        AreaFightParty& slot = deck->units[size_t(legion.position - 1)];
        slot.leader = std::make_shared<AreaFightLeaderParam>(MakeUnit(legion.leader, serial++, *tables.masterData),
                                                             tables.masterData, tables.masterHolder);
        // Supporters beyond the slot's places are dropped. An entry with unit 0 keeps its index
        // but takes no serial: with the first leader at 1, supporters 12, 0, 15 get serial 2, none
        // and serial 3.
        for (size_t i = 0; i < legion.supporters.size() && i < slot.supporter.size(); ++i) {
            if (legion.supporters[i].unit > 0) {
                slot.supporter[i] = std::make_shared<AreaFightSupportParam>(
                    MakeUnit(legion.supporters[i], serial++, *tables.masterData), tables.masterData);
            }
        }
    }
    return deck;
}

AreaFightSetup AreaFightRecording::MakeSetup(const Tables& tables, const AreaFight::MapInfo& mapInfo,
                                             const AreaFight::MapBgInfo& mapBgInfo, int gameSpeed) const {
    AreaFightSetup setup;
    // The player's deck goes first, matching side 0, whose leader `Play` asks about before it
    // requests the player's skill.
    setup.decks = {MakeDeck(player, tables), MakeDeck(opponent, tables)};
    setup.mapInfo = mapInfo;
    setup.mapBgInfo = mapBgInfo;
    setup.battleParam = tables.battleParam;
    setup.damageParam = Resources::Load<DamageCalcParam>("Param/DamageCalcParam");
    setup.masterData = tables.masterData;
    setup.masterHolder = tables.masterHolder;
    setup.aiParam = tables.aiParam;
    setup.seed = hash;
    setup.currentFormationId = formation;
    setup.enemyFormationId = enemyFormation;
    // The speed comes from the caller and the recorded `speed` is not consulted here, so a fight
    // can be set up at another speed.
    setup.gameSpeed = gameSpeed;
    return setup;
}

AreaFightRecording::Outcome AreaFightRecording::Play(AreaFightSetup setup,
                                                     Callback<bool(int, const std::string&)> onCheckpoint,
                                                     AreaFightScreen* screen) const {
    AreaFightManager fight(std::move(setup), screen);
    Outcome played;
    bool stopped = false;
    size_t nextSkill = 0;
    // Captures locals by reference, so this handler is valid only during this call.
    fight.onTickEnd = [&](int tick) {
        if (tick % kHashInterval == 0) {
            played.hashes.push_back(ToHashText(fight.StateHash()));
            if (onCheckpoint && !onCheckpoint(tick, played.hashes.back())) {
                // Only raises a flag, which the loop below reads between steps; the running
                // `FixedUpdate` is still completed.
                stopped = true;
            }
        }
        // The skill button, pressed between this tick and the next; it takes a press only with a full gauge.
        while (nextSkill < skillTicks.size() && skillTicks[nextSkill] <= tick) {
            // A recorded tick is used up whether or not the gauge was full, so a press that was
            // refused is not tried again later. `skillTicks` has to ascend, since an entry waits
            // for all those before it.
            if (const AreaFight::Legion* leader = fight.GetLeader(0); leader && leader->IsSpEnough()) {
                fight.RequestPlayerSkill();
            }
            ++nextSkill;
        }
    };
    // Bounds a fight that never reaches its end; `result` then stays empty, as it does when
    // `onCheckpoint` stops the play before the end.
    constexpr int kMostSteps = 20000;
    for (int step = 0; step < kMostSteps && !stopped && !fight.IsEnded(); ++step) {
        // The briefing is answered before the step runs: formation first, then the swaps in
        // recorded order, then the close.
        if (fight.GetState() == State::GroupSwitch) {
            const auto& offered = fight.possessFormations();
            // Turns the formation's id into its index among those offered: with 3, 5, 8 on offer,
            // formation 5 chooses index 1. An id not on offer makes no choice.
            if (const auto at = std::ranges::find(offered, formation); at != offered.end()) {
                fight.ChooseFormation(int(at - offered.begin()));
            }
            for (const Swap& swap : swaps) {
                fight.OnSwapIndex(swap.first, swap.second);
            }
            fight.OnPressPopEnd();
        }
        const State before = fight.GetState();
        fight.FixedUpdate();
        const State after = fight.GetState();
        // Comparing the state on both sides of the step catches the moment the main phase ends,
        // and the test on `end` keeps the first such moment.
        if (before == State::GameMain && played.end.empty() &&
            (after == State::AllClear || after == State::GameOver || after == State::TimeOut)) {
            played.endTick = fight.tick();
            played.end = EnumName(after);
            for (const int side : {0, 1}) {
                const AreaFight::Legion* leader = fight.GetLeader(side);
                // A side with no leader at all counts as having lost it.
                played.fallenLeaders += !leader || leader->IsDead() ? 1 : 0;
            }
            played.endHash = ToHashText(fight.StateHash());
        }
    }
    if (fight.IsEnded()) {
        played.result = EnumName(fight.battleWinLose());
    }
    return played;
}

// The background's name comes from the map record, so the loads run one after the other. Without a
// map record the second load is left out and `loaded` receives two nulls.
Routine LoadAreaFightStageRecords(
    int stageId, Callback<void(std::shared_ptr<AreaFight::MapInfo>, std::shared_ptr<AreaFight::MapBgInfo>)> loaded) {
    std::shared_ptr<AreaFight::MapInfo> mapInfo;
    std::shared_ptr<AreaFight::MapBgInfo> mapBgInfo;
    co_await AssetBundleLoadManager::LoadAreaFightMapInfo<AreaFight::MapInfo>(
        std::string(AssetBundleNames::AFMapInfoABN), AreaFight::Global::Map::GetMapInfoName(stageId),
        [&mapInfo](std::shared_ptr<AreaFight::MapInfo> record) { mapInfo = std::move(record); });
    if (mapInfo) {
        co_await AssetBundleLoadManager::LoadAreaFightMapBgData<AreaFight::MapBgInfo>(
            std::string(AssetBundleNames::AFMapBgInfoABN), AreaFight::Global::Map::GetMapBgName(mapInfo->MapBgDataId()),
            [&mapBgInfo](std::shared_ptr<AreaFight::MapBgInfo> record) { mapBgInfo = std::move(record); });
    }
    loaded(mapInfo, mapBgInfo);
}

} // namespace drevan
