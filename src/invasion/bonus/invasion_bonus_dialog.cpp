/*
 * Builds and shows the list of bonuses for one kind of invasion battle. SetData keeps the category
 * and opens the dialog; CreateItems then has BonusesFor gather fresh rows from the invasion, ward,
 * PvP, raid and boost data and hands them to the scroll. A row with an expiry counts down by
 * itself in OnFrame, and once its time has passed it calls back into CreateItems, which rebuilds
 * the whole list. The category has to be stored before the first build, and later rebuilds read it
 * again.
 */
#include "invasion/bonus/invasion_bonus_dialog.h"
#include "invasion/model/event_mode_links.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "battle/flow/battle_info.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "invasion/boosts/boost_data.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"
#include "results/bonus/result_bonus_text.h"
#include "shell/shared_objects_battle.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "units/abilities/ability_info.h"

#include <algorithm>

namespace drevan {

SCHEMA(InvasionBonusDialogItem, FIELDS(_titleText, _timeAreaObj, _timeText, _battlePlanTitleText, _effectText));
SCHEMA(InvasionBonusInfiniteScroll);
SCHEMA(InvasionBonusDialog, FIELDS(_scroll), OPTIONAL_FIELDS(_emptyText));

namespace {

using BonusType = InvasionBonusItemData::BonusType;

// The title is passed as a key and looked up here, but the effect and the plan title must already
// be localized. With the default expiry of 0 the row gets no countdown.
InvasionBonusItemData Row(BonusType type, std::string_view titleKey, std::string effect, std::string planTitle = "",
                          int expireTime = 0) {
    return {type, Localize(titleKey), std::move(effect), std::move(planTitle), expireTime};
}

/// The gain of the last entry, in list order, whose threshold is reached.
template <class Entries, class Threshold>
int ReachedGain(const Entries& entries, Threshold threshold, int reached, int none) {
    int gain = none;
    // The loop does not stop at the first match, so the thresholds must rise along the list for
    // the highest one reached to win. With gains of 110 from 3, 120 from 5 and 150 from 10, a
    // value of 7 gives 120, and a value of 2 gives the fallback.
    for (const auto& entry : entries) {
        if (entry.*threshold <= reached) {
            gain = entry.gainPercent;
        }
    }
    return gain;
}

void AddPvPBonuses(std::vector<InvasionBonusItemData>& rows, const WardData* ward) {
    InvasionPvPLink* pvp = InvasionPvPLink::Get();
    const auto season = pvp ? pvp->CurrentSeason() : nullptr;
    if (!season) {
        return;
    }
    const int assaultLevel = SaveData::Get().GetPVPAssaultLevel();
    // Without a ward, or without a tag for its number, there is no area row. A tag that is empty
    // or has an empty text is dropped as well.
    if (const auto area = ward ? pvp->AreaNameTag(season->pvpId, ward->wardNumber) : std::nullopt) {
        if (std::string name = Localize(*area); !area->empty() && !name.empty()) {
            rows.push_back(Row(BonusType::PvPBonus, "HO_INV_BO_06", std::move(name)));
        }
    }
    // The assault level counts like extra wins: a chain of 2 at level 3 is looked up as 5.
    const int count = pvp->ChainWinCount() + assaultLevel;
    // With no threshold reached the medals are multiplied by one.
    const int medalRate = ReachedGain(season->winCountMedalBonus, &PvpData::WinCountBonus::winCount, count, 100);
    // The -1 marks that no point threshold is reached, and the row is then left out. A reached
    // gain of 0 still keeps it.
    const int pointRate = ReachedGain(season->winCountInvasionPointBonus, &PvpData::WinCountBonus::winCount, count, -1);
    if (pointRate >= 0) {
        rows.push_back(Row(BonusType::WinCountBonus, "HO_INV_BO_07",
                           Localize("HO_PVP_77", ResultBonusText::getPercentText(medalRate))));
    }
    // Unlike the row above, this one is added even when no level is reached, and then shows a rate
    // of 0.
    const int assaultRate =
        ReachedGain(season->assaultLevelMedalBonus, &PvpData::AssaultLevelBonus::assaultLevel, assaultLevel, 0);
    rows.push_back(Row(BonusType::WinCountBonus, "HO_INV_BO_08",
                       Localize("HO_PVP_77", ResultBonusText::getPercentText(assaultRate))));
}

/// The raid's bonus to damage at the difficulty of the quest being fought.
void AddRaidBonus(std::vector<InvasionBonusItemData>& rows) {
    const auto& battleInfo = BattleHub().battleInfo;
    // Stays -1 without a battle, or when the quest is not in its own group. The search below then
    // looks for difficulty 0.
    int index = -1;
    if (battleInfo) {
        auto quests = QuestMasters().GetQuestInfos(battleInfo->questGroupId);
        // The difficulty follows from the quest's place in its group when sorted by questIndex,
        // not from its id. With indexes 10, 20 and 30, the quest at 30 lands at position 2, which
        // is difficulty 3.
        std::ranges::stable_sort(quests, {}, [](const auto& quest) { return quest->questIndex; });
        const auto found = std::ranges::find(quests, battleInfo->questId, [](const auto& q) { return q->id; });
        index = found == quests.end() ? -1 : int(found - quests.begin());
    }
    std::string effect;
    InvasionRaidLink* raids = InvasionRaidLink::Get();
    if (const auto raid = raids ? raids->CurrentRaid() : nullptr) {
        for (const RaidData::RaidDifficultyInfo& level : raid->raidStatus.perDifficultyInfo) {
            if (level.difficulty == index + 1) {
                effect = Localize("HO_INV_BO_09", raids->DamageBonusText(level.addDamageBonus));
            }
        }
    }
    // The row is added in any case. Its effect stays empty when there is no raid or no difficulty
    // matches.
    rows.push_back(Row(BonusType::DamageBonus, "HO_RAID_36", std::move(effect)));
}

} // namespace

void InvasionBonusDialogItem::UpdateContent(const InvasionBonusItemData& item, Callback<void(int)> onClick,
                                            Callback<void(InvasionBonusItemData)> onClickData) {
    SetData(item);
    Super::UpdateContent(item, std::move(onClick), std::move(onClickData));
}

void InvasionBonusDialogItem::SetData(const InvasionBonusItemData& bonusData) {
    _titleText->SetText(bonusData.title);
    // Zero and negative times both become 0, the single value that means no countdown.
    _expireTime = bonusData.expireTime < 1 ? 0 : bonusData.expireTime;
    _timeAreaObj->SetActive(_expireTime != 0);
    _battlePlanTitleText->SetText(bonusData.battlePlanTitle);
    _battlePlanTitleText->object().SetActive(!bonusData.battlePlanTitle.empty());
    _effectText->SetText(bonusData.effect);
    if (_expireTime != 0) {
        // Fills in the time at once, so the row does not show an old text until the next frame.
        OnFrame();
    }
}

void InvasionBonusDialogItem::OnFrame() {
    if (_expireTime < 1) {
        return;
    }
    const int remaining = _expireTime - TimeManager::GetNowUtcTime();
    _timeText->SetText(TimeUtil::GetDigitalTimeHourMinuteSecondString(remaining));
    // At exactly 0 the row stays for its last second, and the reload comes at -1. By then
    // BonusesFor leaves out a boost with this expiry, so the new list does not bring it back.
    if (remaining < 0) {
        // Cleared first, so that the next frame does not ask for another reload. The callback is
        // copied because the rebuild can give this row a new one through SetReloadCallback while
        // the old one is still running.
        _expireTime = 0;
        const auto reload = _reloadCallback;
        reload();
    }
}

void InvasionBonusInfiniteScroll::SetData(const std::vector<InvasionBonusItemData>& datas,
                                          Callback<void()> reloadCallback) {
    if (datas.empty()) {
        dataReset();
        return;
    }
    _dataList = datas;
    Init();
    // The callback is given out again on each rebuild, after Init has taken the new data. Items of
    // another type are passed over.
    for (const Ref<Item>& item : itemList()) {
        if (const auto row = item.As<InvasionBonusDialogItem>()) {
            row->SetReloadCallback(reloadCallback);
        }
    }
}

void InvasionBonusDialog::SetData(BoostCategory boostCategory) {
    _boostCategory = boostCategory;
    Open();
    // Belongs to opening only. CreateItems does not do it, so a rebuild after an expiry asks for
    // no reset of the scroll.
    _scroll->Reset();
    CreateItems();
}

void InvasionBonusDialog::CreateItems() {
    InitBonusData();
    _scroll->SetData(_bonusList, Bind(&InvasionBonusDialog::CreateItems));
    if (_emptyText) {
        _emptyText->SetActive(_bonusList.empty());
    }
}

void InvasionBonusDialog::InitBonusData() {
    _bonusList = BonusesFor(_boostCategory);
}

std::vector<InvasionBonusItemData> InvasionBonusDialog::BonusesFor(BoostCategory boostCategory) {
    std::vector<InvasionBonusItemData> rows;
    const auto info = SharedInvasion();
    // Without invasion data the list is empty, and the dialog then shows _emptyText if its layout
    // has one.
    if (!info) {
        return rows;
    }
    for (const auto& ability : info->GetInvasionBonus()) {
        rows.push_back(Row(BonusType::InvasionBonus, "HO_INV_BO_03", Localize(ability->nameTag)));
    }
    const auto ward = info->GetSelectedWardData();
    if (ward) {
        if (std::string area = ward->GetAreaEffectText(); !area.empty()) {
            rows.push_back(
                Row(BonusType::AreaBonus, "HO_INV_BO_04", std::move(area), "", ward->GetAreaEffectExpireTime()));
        }
    }
    if (boostCategory == BoostCategory::Pvp) {
        AddPvPBonuses(rows, ward.get());
    } else if (boostCategory == BoostCategory::Raid) {
        AddRaidBonus(rows);
    }
    // Read once, so that the boosts are all measured against the same moment. One that expires in
    // this very second is already left out.
    const int now = TimeManager::GetNowUtcTime();
    for (const auto& boost : info->GetUsedBoostDatas(boostCategory)) {
        if (now < boost->expireTime) {
            rows.push_back(Row(BonusType::BattlePlanBonus, "HO_INV_BO_05", Localize(boost->GetBodyTag()),
                               Localize(boost->GetNameTag()), boost->expireTime));
        }
    }
    return rows;
}

} // namespace drevan
