/*
 * Answers questions about the running invasion: the player's side and its opponent, the music,
 * remaining times, event categories, and the items and units a player holds. The state lives in
 * one InvasionInfo owned by the invasion hub, which Invasion() and SharedInvasion() hand out. A
 * server answer enters through ApplyGetInvasionInfo, which refreshes that object and the special
 * effects. The affiliation and status set there then decide what the getters return.
 */
#include "invasion/model/invasion_info.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_ids.h"
#include "battle/rules/quest_type.h"
#include "data/save/party_mode.h"
#include "engine/core/math.h"
#include "invasion/boosts/boost_data.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/lists/list_enums.h"
#include "invasion/server/invasion_records.h"
#include "shell/shared_objects_invasion.h"
#include "shell/shared_objects_player.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/home.h"
#include "units/player/player_data.h"
#include "units/player/player_data_call.h"
#include "units/special_effects/special_effect_view_manager.h"

namespace drevan {
namespace {

// Searches the small table in order and answers Disable for a kind that is not in it, so a new
// mode or list type needs its own row.
template <class Kind>
EventCategory CategoryOf(Kind kind, std::initializer_list<std::pair<Kind, EventCategory>> table) {
    const auto found = std::ranges::find(table, kind, &std::pair<Kind, EventCategory>::first);
    return found == table.end() ? EventCategory::Disable : found->second;
}

} // namespace

/// The login's answer carries the invasion's state as its own answers do.
const RegisteredRecord<LoginInvasionRecord>::Maker<InvResInvasion> loginInvasion;

// Dereferences the hub's pointer without a test, so the hub must already hold an invasion.
InvasionInfo& Invasion() {
    return *InvasionHub().invasionInfo;
}

// Returns the hub's own pointer by reference; copy it to keep the object alive beyond the hub's
// use of it.
const std::shared_ptr<InvasionInfo>& SharedInvasion() {
    return InvasionHub().invasionInfo;
}

InvasionInfo::InvasionInfo() : dispatchManager(std::make_shared<DispatchManager>()) {}

InvasionSide InvasionInfo::GetEnemyAffiliation() const {
    switch (GetAffiliation()) {
    case Affiliation::Drevan: return Affiliation::Human;
    case Affiliation::Human: return Affiliation::Drevan;
    // A player without a side has no enemy either.
    default: return Affiliation::None;
    }
}

bool InvasionInfo::IsPreparation() const {
    return GetInvasionStatus() == InvasionStatus::Preparation;
}

// The pointer leads into forceSetting and is valid only until that list changes. None gets null
// even if the list has an entry for it.
const ForceSetting* InvasionInfo::GetTargetForceSetting(Affiliation side) const {
    const auto found = std::ranges::find(forceSetting, side, &ForceSetting::affliation);
    return side == Affiliation::None || found == forceSetting.end() ? nullptr : &*found;
}

std::string InvasionInfo::GetSymbolVoice(Affiliation side) const {
    const ForceSetting* setting = GetTargetForceSetting(side);
    return setting ? setting->symbolVoiceData : "";
}

BgmId InvasionInfo::GetBgmId() const {
    // The side's music plays only while the event is enabled; during preparation the side is
    // treated as None, which gives the home music.
    switch (GetInvasionStatus() == InvasionStatus::Enable ? GetAffiliation() : Affiliation::None) {
    case Affiliation::Drevan: return BgmId::BGM_INV_DREVAN;
    case Affiliation::Human: return BgmId::BGM_INV_HUMAN;
    default: return BgmId::BGM_HOM_01;
    }
}

TransitMode InvasionInfo::GetHomeInitTransiMode() {
    return transit::Home_HomeTop;
}

bool InvasionInfo::IsInvasionContentsPartyTransitMode(TransitMode mode) {
    return mode == transit::Home_PartySelect || mode == transit::Home_PvPPartySelect ||
           mode == transit::Home_AreaFightParty;
}

// Negative once the time has passed.
int InvasionInfo::SecondsUntil(int time) {
    return ToInt(double(time) - TimeManager::GetNowUtcTime());
}

std::string InvasionInfo::GetConvertedRemainingTime(int time, bool isDigital, bool isPrefix) {
    using TimeUtil::TimeStringFlag;
    if (isDigital) {
        return TimeUtil::GetDigitalTimeHourMinuteSecondString(SecondsUntil(time));
    }
    // In the worded forms a time already past counts as 0 seconds.
    const int seconds = std::max(SecondsUntil(time), 0);
    return isPrefix ? TimeUtil::GetRemainTimeString(seconds, TimeStringFlag::All, true)
                    : TimeUtil::GetTimeString(seconds, TimeStringFlag::DayAndHour, true);
}

// Modes without a row, such as a PvP selection, become Disable.
EventCategory InvasionInfo::ConvertToEventCategory(PartyMode mode) {
    return CategoryOf(mode, {{PartyMode::EventSelect, EventCategory::QuestEvent},
                             {PartyMode::RaidSelect, EventCategory::RaidEvent},
                             {PartyMode::AreaFightSelect, EventCategory::AreaFight}});
}

EventCategory InvasionInfo::ConvertToEventCategory(InvasionListType type) {
    return CategoryOf(type, {{InvasionListType::Event, EventCategory::QuestEvent},
                             {InvasionListType::Raid, EventCategory::RaidEvent},
                             {InvasionListType::AreaFight, EventCategory::AreaFight}});
}

// Pass false for the count actually held; true gives the figure meant for the screen. Kinds other
// than battle plan material and stones count as 0.
int InvasionInfo::GetItemPossessCount(const BoostCostItemData& cost, bool clampForDisplay) {
    switch (cost.costItemCategory) {
    case ItemKind::BattlePlanMaterial: {
        const int count = PlayerHub().GetItemPossess(cost.costItemCategory, cost.costItemId).num;
        return clampForDisplay ? PlayerHub().GetMaxDisplayValue(cost.costItemCategory, count) : count;
    }
    case ItemKind::Stone: return clampForDisplay ? Player().userData.ViewJewel() : Player().userData.jewel;
    default: return 0;
    }
}

std::shared_ptr<CharaParam> InvasionInfo::GetUnitByNumber(int64_t number) {
    return Player().GetCharaParam(number);
}

// Numbers without a unit are left out, so the result can be shorter than the input and its indices
// need not match.
DispatchStatus::Units InvasionInfo::GetUnitsByNumber(const std::vector<int>& numbers) {
    DispatchStatus::Units units;
    for (const int number : numbers) {
        if (auto unit = GetUnitByNumber(number)) {
            units.push_back(std::move(unit));
        }
    }
    return units;
}

// Both parts are fed from the same answer, so the invasion's state and its special effects stay in
// step.
void InvasionHubPart::ApplyGetInvasionInfo(const InvResInvasion& resInvasion) {
    invasionInfo->Initialize(resInvasion);
    specialEffectData->Reload(resInvasion.statusEffect);
}

} // namespace drevan
