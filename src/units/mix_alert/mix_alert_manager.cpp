/*
 * Compares the serials marked in the save with the player's units and materials, and tracks
 * whether that result may be out of date. The queries resolve marks to units, take one snapshot of
 * the materials held and test each unit against it. Freshness rests on two pieces of state, a
 * change flag and the latest time seen, which the check methods consume as they report. Cleanup
 * deletes marks and raises the flag, so the next check reports a change.
 */
#include "units/mix_alert/mix_alert_manager.h"

#include "data/save/save_data.h"
#include "units/items/item_data.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

#include <algorithm>

namespace drevan {

void MixAlertList::Append(MixAlert::Status status, std::shared_ptr<CharaParam> cp) {
    // The id is read before the next line moves the pointer away.
    m_CharaStatusList[cp->id] = status;
    m_AlertList[status].push_back(std::move(cp));
}

const MixAlertList::Units* MixAlertList::TryGetList(MixAlert::Status status) const {
    const auto found = m_AlertList.find(status);
    return found == m_AlertList.end() ? nullptr : &found->second;
}

MixAlertList::Units MixAlertManager::GetTargets() {
    MixAlertList::Units targets;
    // A mark whose unit isn't found is skipped here but stays in the save.
    for (const int64_t no : SaveData::Get().GetMixAlert()) {
        if (auto unit = Player().GetCharaParam(no)) {
            targets.push_back(std::move(unit));
        }
    }
    return targets;
}

MixAlertManager::Possess MixAlertManager::GetPossess() {
    Possess possess;
    for (const ItemData& item : Player().GetItemsFromCategory(ItemKind::EquipMaterial)) {
        possess.emplace(item.id, item.GetNum(true));
    }
    return possess;
}

// Needing 5 and 3 while holding 5 and 2 fails on the second material. An id without an amount
// needs 0 yet must still be among the held items, and an empty material list passes.
bool MixAlertManager::CheckPossess(const EquipMaterialInfo& material, const Possess& possess) {
    for (size_t i = 0; i < material.materialIds.size(); ++i) {
        const auto held = possess.find(material.materialIds[i]);
        const int needed = i < material.materialAmounts.size() ? material.materialAmounts[i] : 0;
        if (held == possess.end() || held->second < needed) {
            return false;
        }
    }
    return true;
}

bool MixAlertManager::CheckMixAlert(const CharaParam& cp, const Possess& possess) {
    // Only the last level stops a mark: a level that waits on resonance can still be bought.
    const auto material = cp.weapon.GetNextLevelMaterialInfo();
    return material && CheckPossess(*material, possess);
}

bool MixAlertManager::CheckMixAlert() const {
    const auto targets = GetTargets();
    if (targets.empty()) {
        return false;
    }
    const Possess possess = GetPossess();
    return std::ranges::any_of(targets, [&](const auto& unit) { return CheckMixAlert(*unit, possess); });
}

MixAlertList MixAlertManager::GetMixAlertList() const {
    MixAlertList list;
    const Possess possess = GetPossess();
    for (auto& unit : GetTargets()) {
        const auto status = CheckMixAlert(*unit, possess) ? MixAlert::Status::OnAndPossible : MixAlert::Status::On;
        list.Append(status, std::move(unit));
    }
    return list;
}

int MixAlertManager::GetUpdateTime() {
    return Player().GetUpdateLatestTime();
}

bool MixAlertManager::IsNeedUpdate() {
    const int time = GetUpdateTime();
    // With 100 as the latest time, a time of 100 reports nothing unless the flag is up; 101
    // reports once and is then remembered.
    if (!IsChangeUpdate && time <= m_LatestUpdateTime) {
        return false;
    }
    IsChangeUpdate = false;
    m_LatestUpdateTime = time;
    return true;
}

// Leaves the latest time alone, so newer player data is still reported by the other checks.
bool MixAlertManager::CheckChangeUpdate() {
    if (!IsChangeUpdate) {
        return false;
    }
    IsChangeUpdate = false;
    return true;
}

// The flag doesn't affect the answer, but a newer time clears it too.
bool MixAlertManager::CheckUpdateTime() {
    const int time = GetUpdateTime();
    if (time <= m_LatestUpdateTime) {
        return false;
    }
    IsChangeUpdate = false;
    m_LatestUpdateTime = time;
    return true;
}

void MixAlertManager::SetLatestTime(int time) {
    m_LatestUpdateTime = time;
    IsChangeUpdate = false;
}

bool MixAlertManager::IsGarbage(const CharaParam* cp) {
    return !cp || !cp->weapon.GetNextLevelMaterialInfo();
}

bool MixAlertManager::CleanupGarbage(int64_t no) {
    const auto unit = Player().GetCharaParam(no);
    if (!IsGarbage(unit.get())) {
        return false;
    }
    SaveData::Get().DeleteMixAlert(no);
    IsChangeUpdate = true;
    return true;
}

bool MixAlertManager::CleanupGarbage() {
    bool any = false;
    for (const int64_t no : SaveData::Get().GetMixAlert()) {
        // The call stands left of the || so that an earlier success doesn't short-circuit it and
        // leave later marks unchecked.
        any = CleanupGarbage(no) || any;
    }
    return any;
}

} // namespace drevan
