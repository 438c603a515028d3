/*
 * Keeps the "new" marks as text lists in the save and compares units with them. The two lists work
 * in opposite ways: one holds the units already opened, so being listed ends the mark, while the
 * other holds the drawn units that still have it. Apart from the time check, each query parses its
 * list anew, so a change to the save counts at once.
 */
#include "units/params/chara_utill.h"

#include "data/save/save_data.h"
#include "engine/core/strings.h"
#include "units/params/chara_param_base.h"

namespace drevan {

namespace {

/// An entry of the list of drawn units, "unit id,serial". What does not parse matches nothing.
struct DrawnUnit {
    explicit DrawnUnit(const std::string& entry) {
        const std::vector<std::string> fields = Split(entry, ',');
        // "101,5" gives unit 101 with serial 5, and "101" gives no serial. An empty optional never
        // equals a plain number, so a bad field cannot match a unit.
        unitId = ParseInt(fields[0]);
        no = fields.size() > 1 ? ParseInt64(fields[1]) : std::nullopt;
    }

    std::optional<int> unitId;
    std::optional<int64_t> no;
};

std::vector<std::string> Entries(const std::string& list) {
    return SplitWords(list, ":");
}

std::string Appended(const std::string& list, const std::string& entry) {
    // The first entry gets no separator in front: "" and "101,5" give "101,5", and adding "102,9"
    // gives "101,5:102,9".
    return list.empty() ? entry : list + ":" + entry;
}

bool IsOfLastReward(int getUtcTime) {
    return getUtcTime == SaveData::Get().GetNewUnit();
}

template <class Test>
bool AnyDrawn(Test test) {
    return std::ranges::any_of(Entries(SaveData::Get().GetNewGashaUnit()),
                               [&test](const std::string& entry) { return test(DrawnUnit(entry)); });
}

} // namespace

void CharaUtill::DeleteKeyFlg() {
    SaveData& save = SaveData::Get();
    save.slotData._newUnit = {};
    save.SaveSlot();
}

bool CharaUtill::IsNewChara(const CharaParamBase& chara) {
    return IsOfLastReward(chara.getUtcTime) &&
           std::ranges::none_of(Entries(SaveData::Get().GetNewOpenUnit()),
                                [&chara](const std::string& entry) { return ParseInt64(entry) == chara.id; });
}

void CharaUtill::OpenNewChara(const CharaParamBase& chara) {
    // Also keeps the list short: a unit from another time, or one already listed, is not appended.
    if (IsNewChara(chara)) {
        SaveData::Get().SetNewOpenUnit(Appended(SaveData::Get().GetNewOpenUnit(), std::to_string(chara.id)));
    }
}

void CharaUtill::GashaNewChara(const PlayerUnitInfo& chara) {
    // The first drawn copy of a character keeps the mark, and the list holds one entry per character whatever the
    // copies' times: a copy marked again after a later draw must not add a second one.
    if (!AnyDrawn([&chara](const DrawnUnit& drawn) { return drawn.unitId == chara.unitId; })) {
        const std::string entry = std::to_string(chara.unitId) + "," + std::to_string(chara.no);
        SaveData::Get().SetNewGashaUnit(Appended(SaveData::Get().GetNewGashaUnit(), entry));
    }
}

bool CharaUtill::IsGashaNewChara(const PlayerUnitInfo& chara) {
    // The serial must match too, so of several copies only the one that was entered shows the
    // mark.
    return IsOfLastReward(chara.getUtcTime) &&
           AnyDrawn([&chara](const DrawnUnit& drawn) { return drawn.unitId == chara.unitId && drawn.no == chara.no; });
}

void CharaUtill::OpenGashaNewChara(const PlayerUnitInfo& chara) {
    // A copy obtained at another time leaves the list alone, even if its character has an entry.
    if (!IsOfLastReward(chara.getUtcTime)) {
        return;
    }
    std::vector<std::string> entries = Entries(SaveData::Get().GetNewGashaUnit());
    const size_t removed = std::erase_if(entries, [&chara](const std::string& entry) {
        const DrawnUnit drawn(entry);
        // The unit id is enough for a match, so opening copy 9 of unit 101 also removes the entry
        // "101,5".
        return drawn.unitId == chara.unitId || drawn.no == chara.no;
    });
    // The save is written only if an entry really went.
    if (removed > 0) {
        SaveData::Get().SetNewGashaUnit(Join(entries, ":"));
    }
}

std::string CharaUtill::CheckSkill(const CharaParamBase& chara, const std::string& text) {
    return chara.masterInfo->IsOrder() ? "―" : text;
}

bool CharaUtill::IsMaxBuildup(const CharaParamBase& chara) {
    const WeaponParam& weapon = chara.weapon;
    // Reaching or passing a cap both count. Only the base weapon is looked at, not the awake one.
    return chara.level >= chara.maxLevel && weapon.IsMaxResonance() && weapon.Level >= weapon.MaxBuildLevel();
}

} // namespace drevan
