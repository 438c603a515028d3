/*
 * Keeps the player's save slot in memory and answers for its settings: sorting, favorites, marks,
 * party names, flags and agreements. `Load` fills `slotData`, the getters read it, and the
 * changing methods alter it there first. Where `SaveSlot` does the writing, a refused write is
 * reported and the change stays in memory. `CheckVersion` brings an older slot up to the present
 * format step by step. Records kept elsewhere for a slot register an eraser, which `Delete` runs
 * along with removing the slot itself.
 */
#include "data/save/save_data.h"

#include <algorithm>
#include <vector>

#include "data/run/launch_options.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace drevan {

namespace {

/// What `SaveData::SlotRecord` registered.
std::vector<void (*)(int slot)>& SlotRecordErasers() {
    // Created on first use, so a `SlotRecord` that registers during static initialization finds a
    // list already constructed, whichever source file comes first.
    static std::vector<void (*)(int slot)> erasers;
    return erasers;
}

// One row per sorted list. The member pointer lets the same row serve for reading, writing and
// resetting.
struct SortSetting {
    SortFilterInfo SlotData::* member;
    int defaultKey;
    int lastKey;
};

// Keys of the unit lists' sort dialog, and of the invasion lists'.
constexpr int kByAp = 2, kByRarity = 8, kByNumber = 13, kByOrder = 14, kLastUnitKey = 20;
constexpr int kByBest = 0, kByDifficulty = 4, kLastInvasionKey = 4;

/// In the order of `SortedList`.
constexpr std::array<SortSetting, 21> kSortSettings{{
    {&SlotData::_friendSortFilter, kByAp, kLastUnitKey},
    {&SlotData::_unitBuildupSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_unitOrderBuildupSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_unitBuildupMaterialSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_unitCatalogSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_orderCatalogSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_unitPartyEditSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_areaFightLeaderPartyEditSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_areaFightSupportPartyEditSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_unitSellSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_orderSellSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_unitPictureBookSortFilter, kByNumber, kLastUnitKey},
    {&SlotData::_orderPictureBookSortFilter, kByNumber, kLastUnitKey},
    {&SlotData::_orderSelectOrderSortFilter, kByOrder, kLastUnitKey},
    {&SlotData::_orderPracticeMatchFriendSortFilter, kByRarity, kLastUnitKey},
    {&SlotData::_invasionOrderListSortFilter, kByDifficulty, kLastInvasionKey},
    {&SlotData::_invasionRescueListSortFilter, kByBest, kLastInvasionKey},
    {&SlotData::_invasionEventListSortFilter, kByBest, kLastInvasionKey},
    {&SlotData::_invasionPvPListSortFilter, kByBest, kLastInvasionKey},
    {&SlotData::_invasionRaidListSortFilter, kByBest, kLastInvasionKey},
    {&SlotData::_invasionAreaFightListSortFilter, kByBest, kLastInvasionKey},
}};

// The list's number is the row's index, so a new `SortedList` value needs its row at the same
// place. `at` throws for a number beyond the table.
const SortSetting& SettingOf(SortedList list) {
    return kSortSettings.at(size_t(list));
}

/// The first entry whose `key` member has that value, or null.
template <class List, class Key, class Value>
auto* FindBy(List& list, Key key, const Value& value) {
    // `key` may be a member pointer or, for lists of plain numbers, `std::identity`.
    const auto found = std::ranges::find(list, value, key);
    return found == list.end() ? nullptr : &*found;
}

// Gives a member pointer rather than a reference, so that it works on both a const and a
// changeable slot.
auto PartyNamesOf(PartyMode mode) {
    return IsAreaFightMode(mode) ? &SlotData::_areaFightPartyNames : &SlotData::_partyNames;
}

} // namespace

// Returns whether a stored slot was found; without one, the slot is initialized and can be used
// all the same.
bool SaveData::Load(int slotInfo) {
    const std::optional<SlotData> stored = SlotData::Load(slotInfo);
    slotData = stored.value_or(SlotData());
    if (!stored) {
        slotData.Initialize();
    }
    // A language from the command line wins over the stored one. The default is taken only when
    // none was asked for and the stored value is not a known language.
    if (const auto asked = ParseEnum<LocalizedDefine::Language>(LaunchOptions::Current().language)) {
        SetLanguage(*asked);
    } else if (!IsEnumerator(Language())) {
        SetLanguage(SlotData::GetDefaultLanguage());
    }
    return stored.has_value();
}

SaveData::SlotRecord::SlotRecord(void (*erase)(int slot)) {
    SlotRecordErasers().push_back(erase);
}

void SaveData::Delete(int slotInfo) {
    // The next account must not be offered this one's fight.
    for (const int slot : {slotInfo, SlotData::LoadSlotInfo()}) {
        for (const auto erase : SlotRecordErasers()) {
            // When both slots are the same one, each eraser runs twice for it, so an eraser must
            // accept a record that is already gone.
            erase(slot);
        }
    }
    SlotData::Delete(slotInfo);
    // Reloads, so that the deleted account does not linger in memory.
    LoadSlot();
}

void SaveData::CheckVersion() {
    // A slot at version 0 starts with step 1, and one at version 1 with step 2. For a version
    // above `NowVersion` the loop does nothing, and the number is just set back.
    if (Version() == NowVersion) {
        return;
    }
    // Formats below 1 have no step of their own, so a very negative number costs nothing.
    for (int format = std::max(Version() + 1, 1); format <= NowVersion; ++format) {
        Reset(format);
    }
    // Set after the steps, so that a run broken off midway repeats them at the next check.
    SetVersion(NowVersion);
    SaveSlot();
}

void SaveData::Reset(int resetVersionId) {
    // Each case is the step that leads to that format, so a new one also needs `NowVersion` raised
    // to be reached.
    switch (resetVersionId) {
    case 1:
        ResetSortFilter();
        ResetDescriptionPopup();
        break;
    case 2: ResetFriendSort(); break;
    default: break;
    }
}

// Turns a refusal by the device into false, after a warning and the `onRefused` call. Other
// exceptions pass through to the caller.
bool SaveData::SaveSlot() const {
    try {
        Save(kSlotInfo);
        return true;
    } catch (const Preferences::Refused& refusal) {
        Log::Warning("The save slot is kept as it was: {}", refusal.what());
        onRefused();
        return false;
    }
}

int SaveData::GetSort(SortedList list) const {
    const SortSetting& setting = SettingOf(list);
    const int stored = (slotData.*setting.member)._sort;
    // A key outside the list's range gives the default and leaves the stored value alone. A stored
    // 7 is valid for a unit list, whose last key is 20, but an invasion list ends at 4 and falls
    // back.
    return stored >= 0 && stored <= setting.lastKey ? stored : setting.defaultKey;
}

void SaveData::SetSort(SortedList list, int sort) {
    // The key is taken as given, since `GetSort` checks the range on reading.
    Store((slotData.*SettingOf(list).member)._sort, sort);
}

int SaveData::GetSortOrder(SortedList list) const {
    return (slotData.*SettingOf(list).member)._sortOrder;
}

void SaveData::SetSortOrder(SortedList list, int sortOrder) {
    Store((slotData.*SettingOf(list).member)._sortOrder, sortOrder);
}

void SaveData::ResetSortFilter() {
    using enum SortedList;
    // The friend list is not among these; it has its own step, `ResetFriendSort`.
    ResetSorts({UnitCatalog, OrderCatalog, Buildup, UnitPartyEdit, AreaFightLeaderPartyEdit, AreaFightSupportPartyEdit,
                UnitSell, OrderSell, UnitPictureBook, OrderPictureBook, PracticeMatchFriend});
}

void SaveData::ResetFriendSort() {
    ResetSorts({SortedList::Friend});
}

void SaveData::ResetSorts(std::initializer_list<SortedList> lists) {
    const SlotData defaults;
    for (const SortedList list : lists) {
        // The whole entry is replaced, so the sort order returns to its default along with the
        // key. The slot is saved once, after the last list.
        slotData.*SettingOf(list).member = defaults.*SettingOf(list).member;
    }
    SaveSlot();
}

// Returns a copy, which stays valid when the list later grows or shrinks.
std::optional<FavoriteInfo> SaveData::GetFavorite(const std::vector<FavoriteInfo>& list, int64_t no) {
    const auto* entry = FindBy(list, &FavoriteInfo::_no, no);
    return entry ? std::optional(*entry) : std::nullopt;
}

void SaveData::SetFavorite(std::vector<FavoriteInfo>& list, int64_t no, int state) {
    auto* entry = FindBy(list, &FavoriteInfo::_no, no);
    // Overwrites the entry with this number, or a blank one appended for it, so a number is not
    // entered twice.
    Store(entry ? *entry : list.emplace_back(), FavoriteInfo{no, state});
}

void SaveData::DeleteFavorite(std::vector<FavoriteInfo>& list, int64_t no) {
    // Removes every entry with the number; the slot is saved even when there was none.
    std::erase_if(list, [no](const FavoriteInfo& entry) { return entry._no == no; });
    SaveSlot();
}

std::vector<int64_t> SaveData::GetMixAlert() const {
    std::vector<int64_t> numbers;
    for (const MixAlertInfo& mark : slotData._charaMixAlert) {
        numbers.push_back(mark._no);
    }
    return numbers;
}

bool SaveData::IsMixAlert(int64_t no) const {
    return FindBy(slotData._charaMixAlert, &MixAlertInfo::_no, no);
}

void SaveData::AddMixAlert(int64_t no) {
    // Keeps each number in the list once, and spares the save when it is already marked.
    if (!IsMixAlert(no)) {
        slotData._charaMixAlert.push_back({no});
        SaveSlot();
    }
}

void SaveData::DeleteMixAlert(int64_t no) {
    std::erase_if(slotData._charaMixAlert, [no](const MixAlertInfo& mark) { return mark._no == no; });
    SaveSlot();
}

void SaveData::ClampMixAlert(std::span<const int64_t> ownedUnits) {
    // A mark is gone when its unit is no longer owned: with marks 5, 7 and 9 and units 5 and 9,
    // only 7 is removed. An empty span removes them all, so pass the units only once they are
    // loaded.
    const auto isGone = [&](const MixAlertInfo& mark) { return !FindBy(ownedUnits, std::identity(), mark._no); };
    if (std::erase_if(slotData._charaMixAlert, isGone) > 0) {
        SaveSlot();
    }
}

std::string SaveData::GetPartyName(int partyIndex, PartyMode partyMode) const {
    const auto& names = slotData.*PartyNamesOf(partyMode);
    // The stored list may be shorter than the number of parties until a name is first set, so an
    // index past its end gives the empty name.
    return partyIndex >= 0 && partyIndex < std::ssize(names) ? names[partyIndex] : "";
}

void SaveData::SetPartyName(int partyIndex, const std::string& partyName, PartyMode partyMode) {
    // An empty name is ignored, so a stored name can be replaced but not cleared here.
    if (partyName.empty()) {
        return;
    }
    auto& names = slotData.*PartyNamesOf(partyMode);
    // Brought to full length first, so that any valid party has an entry. `at` then throws for an
    // index outside it, a negative one included.
    names.resize(IsAreaFightMode(partyMode) ? SlotData::kAreaFightPartyCount : SlotData::kPartyCount);
    Store(names.at(partyIndex), partyName);
}

SaveData::PartyNameType SaveData::GetPartyNameType(PartyMode partyMode) {
    // Catches a number cast to the enumeration that matches no mode, which would otherwise count
    // as `Battle`.
    if (!IsEnumerator(partyMode)) {
        return PartyNameType::None;
    }
    return IsAreaFightMode(partyMode) ? PartyNameType::AreaFight : PartyNameType::Battle;
}

bool SaveData::GetDescriptionPopup(int id) const {
    return FindBy(slotData._descriptionPopup, std::identity(), id);
}

bool SaveData::GetAchievementPopup(int id) const {
    return FindBy(slotData._achievementPopup, std::identity(), id);
}

void SaveData::Remember(std::vector<int>& ids, int id) {
    // Treats the list as a set, so an id already there costs no save.
    if (!FindBy(ids, std::identity(), id)) {
        ids.push_back(id);
        SaveSlot();
    }
}

void SaveData::SaveFlag(SaveFlagType flag) {
    // Flags are bits of one number: with 3 stored, setting 4 gives 7, and `ResetFlag` of 4 gives 3
    // again.
    Store(slotData._saveFlags.saveFlag, slotData._saveFlags.saveFlag | int(flag));
}

void SaveData::ResetFlag(SaveFlagType flag) {
    Store(slotData._saveFlags.saveFlag, slotData._saveFlags.saveFlag & ~int(flag));
}

std::optional<GDPRMarkRead> SaveData::GetGDPR(int category) const {
    const auto* mark = FindBy(slotData._gdprMarkRead, &GDPRMarkRead::category, category);
    return mark ? std::optional(*mark) : std::nullopt;
}

bool SaveData::IsUpdateGDPR(GDPRMarkRead agreement) const {
    const auto mark = GetGDPR(agreement.category);
    // A category without a mark counts as updated. With 2 marked, agreement 3 is new; with 3
    // marked, it is not.
    return !mark || mark->agreementNo < agreement.agreementNo;
}

void SaveData::SetGDPR(std::span<const GDPRMarkRead> agreements) {
    for (const GDPRMarkRead& agreement : agreements) {
        // Keeps one mark per category; if the span names a category twice, the later entry stays.
        auto* mark = FindBy(slotData._gdprMarkRead, &GDPRMarkRead::category, agreement.category);
        (mark ? *mark : slotData._gdprMarkRead.emplace_back()) = agreement;
    }
    SaveSlot();
}

void SaveData::UpdateInvasionTimeStamp(int stamp) {
    // The stored stamp moves only when `IsNewInvasionTimeStamp` accepts the new one.
    if (IsNewInvasionTimeStamp(stamp)) {
        Store(slotData._invasionTimeStamp, stamp);
    }
}

} // namespace drevan
