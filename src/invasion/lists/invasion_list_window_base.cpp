/*
 * Gathers the wards of one activity list, sorts them by the saved choice, shows them as rows and
 * leads into and out of the page. An entry goes through ToInvasionList to OnEnter, where
 * SetListType fetches the wards; SetWindow then sorts them and builds the rows, so the fetch has
 * to come first. The first rows are made at once and OnFrame adds the others, with _listedRows and
 * _filledRows marking how far that has come. _wayBack and the navigator's screen stack together
 * decide where back leads, also after a visit to another page.
 */
#include "invasion/lists/invasion_list_window_base.h"

#include <cmath>
#include <map>

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/effects/special_effect_window.h"
#include "invasion/lists/invasion_list_sort_dialog.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/server/area_fight_data.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"
#include "invasion/top/affiliation_gauge.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/invasion_screens.h"
#include "lists/sorting/filter_sort_util.h"
#include "ui/animation/color_animations.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/guides/description_popups.h"
#include "ui/lists/scroll_manager.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/modes/raid_boss.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transit_mode.h"
#include "ui/widgets/text_fade_changer.h"
#include "units/abilities/ability_info.h"

namespace drevan {

// A scene may leave out the optional fields, so the row tests them before use; _wardText is
// required and is used without a test.
SCHEMA(InvasionListItemBase, FIELDS(_wardText),
       OPTIONAL_FIELDS(_affiliationGaugeText, _affiliationGauge, _bonusText, _frameObj, _frameAlphaAnim,
                       _recommendedWardImage, _recommendedWardPartObj, _timeLeftText),
       HANDLERS(OnFirstButton, OnSecondButton, OnThirdButton));
SCHEMA(InvasionListWindowBase, FIELDS(_scrollManager, _itemTemplate, _content, _listType),
       OPTIONAL_FIELDS(_invasionBonusTextChanger, _sortText, _blindObj, _blindText),
       HANDLERS(OnFilterButton, OnBattlePlanButton, OnSpecialEffectButton));

namespace {

constexpr Color kRecommendedWardColor = Color::FromBytes(0xff, 0xf6, 0x00);
constexpr Color kHumanMarkColor = Color::FromBytes(0x04, 0x1e, 0xbd);
constexpr Color kDrevanMarkColor = Color::FromBytes(0xa9, 0x00, 0x00);

std::optional<SortedList> SortedListOf(InvasionListType type) {
    switch (type) {
    case InvasionListType::Dispatch: return SortedList::OrderList;
    case InvasionListType::Rescue: return SortedList::RescueList;
    case InvasionListType::Event: return SortedList::EventList;
    case InvasionListType::PvP: return SortedList::PvPList;
    case InvasionListType::Raid: return SortedList::RaidList;
    case InvasionListType::AreaFight: return SortedList::AreaFightList;
    default: return std::nullopt;
    }
}

// Drevan comes before Human and a side without a setting is left out, so the result holds none,
// one or two settings and an index alone does not tell the side.
std::vector<ForceSetting> ForceSettings(const InvasionInfo& info) {
    std::vector<ForceSetting> settings;
    for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
        if (const ForceSetting* setting = info.GetTargetForceSetting(side)) {
            settings.push_back(*setting);
        }
    }
    return settings;
}

// Looks up the ward's first event id alone; a ward without an id, or whose season is not found,
// counts as not open.
bool HasOpenPvP(const WardData& ward) {
    const auto pvp = ward.eventId.empty() ? nullptr : Invasion().GetPVP(ward.eventId.front());
    return pvp && TimeManager::IsOpen(pvp->releaseUtcTime, pvp->expireUtcTime);
}

// A raid whose boss is down to 0 HP drops out even while its time still runs.
bool HasLiveRaid(const WardData& ward) {
    const auto raid = ward.eventId.empty() ? nullptr : Invasion().GetRaid(ward.eventId.front());
    return raid && TimeManager::IsOpen(raid->releaseUtcTime, raid->expireUtcTime) && raid->raidStatus.hp > 0;
}

bool HasOpenAreaFight(const WardData& ward) {
    // Unlike the PvP and raid tests, this one asks for the ids of its own category, so a ward
    // whose first event is of another kind can still count.
    const std::vector<int> ids = ward.GetEventId(EventCategory::AreaFight, true);
    const auto fight = ids.empty() ? nullptr : Invasion().GetAreaFight(ids.front());
    return fight && TimeManager::IsOpen(fight->releaseUtcTime, fight->expireUtcTime);
}

} // namespace

// The row.

void InvasionListItemBase::SetData(std::shared_ptr<WardData> data, InvasionSide affiliation, ListType listType,
                                   Action first, Action second, Action third) {
    _data = std::move(data);
    _affiliation = affiliation;
    _listType = listType;
    _firstCallback = std::move(first);
    _secondCallback = std::move(second);
    _thirdCallback = std::move(third);
    // A row can be filled again for another ward, so the best mark is cleared before Init draws
    // the frame. SetBestItemData therefore has to come after SetData.
    _isBestItem = false;
    Init();
}

void InvasionListItemBase::Init() {
    InitWard();
    InitAffiliationGauge();
    InitFrame();
    InitRecommendedWard();
}

// 0 stands for a row without data, and it is also the number that a button's action then receives.
int InvasionListItemBase::wardNumber() const {
    return _data ? _data->wardNumber : 0;
}

void InvasionListItemBase::InitWard() {
    _wardText->SetText(Localize("HO_INV_HAR_08", wardNumber()));
    SetBonusText(_data ? _data->GetAreaEffectText() : std::string());
}

void InvasionListItemBase::SetBonusText(const std::string& text) {
    if (_bonusText) {
        // The ward's effect text ends each effect with a line break; the row's line ends with its last effect, where
        // the break left below it shrank the line to fit an empty second one.
        std::string_view shown = text;
        // Two effects, each with its break, keep the break between them and lose the last one; a
        // text made of breaks alone becomes empty.
        while (shown.ends_with('\n')) {
            shown.remove_suffix(1);
        }
        _bonusText->SetText(std::string(shown));
    }
}

void InvasionListItemBase::InitAffiliationGauge() {
    if (!_data) {
        return;
    }
    if (_affiliationGaugeText) {
        _affiliationGaugeText->SetText(Localize("HO_DIS_95", _data->condition.GetInvasionPercent()));
    }
    if (_affiliationGauge) {
        _affiliationGauge->Initialize(ForceSettings(Invasion()), AffiliationGauge::SymbolSize);
        _affiliationGauge->SetSymbol(AffiliationGauge::SymbolCharaPos::None);
        _affiliationGauge->SetPoint({_data});
        _affiliationGauge->SetDispSimple();
    }
}

void InvasionListItemBase::InitFrame() {
    if (_frameObj) {
        _frameObj->SetActive(_isBestItem);
    }
    if (_frameAlphaAnim) {
        _frameAlphaAnim->SetEnabled(_isBestItem);
        if (_isBestItem) {
            _frameAlphaAnim->Play(false);
        }
    }
}

// Redraws the frame alone, since the best mark changes nothing else in the row.
void InvasionListItemBase::SetBestItemData(bool isBestItem) {
    _isBestItem = isBestItem;
    InitFrame();
}

bool InvasionListItemBase::IsRecommendedType(ListType listType) {
    switch (listType) {
    case ListType::Dispatch:
    case ListType::Rescue:
    case ListType::Event:
    case ListType::Raid: return true;
    default: return false;
    }
}

// The mark needs both the invasion's best ward number and a list type that takes recommendations,
// so the same ward is unmarked in the PvP and legion battle lists. It is independent of the best
// row's frame, which depends on the chosen sort.
void InvasionListItemBase::InitRecommendedWard() {
    const bool isRecommended =
        _data && _data->wardNumber == Invasion().GetBestWardNumber() && IsRecommendedType(_listType);
    if (_recommendedWardPartObj) {
        _recommendedWardPartObj->SetActive(isRecommended);
    }
    if (_recommendedWardImage) {
        _recommendedWardImage->object().SetActive(isRecommended);
        _recommendedWardImage->SetColor(_affiliation == InvasionSide::Human    ? kHumanMarkColor
                                        : _affiliation == InvasionSide::Drevan ? kDrevanMarkColor
                                                                               : kWhite);
    }
    // Runs for an ordinary ward too, so that a row filled again loses the recommended colour.
    ChangeWardTextColor(isRecommended);
}

void InvasionListItemBase::ChangeWardTextColor(bool isRecommended) {
    _wardText->SetColor(isRecommended ? kRecommendedWardColor : kWhite);
}

// A permanent date gives an empty text and a past one gives dashes; exactly 0 seconds left still
// counts as time left.
std::string InvasionListItemBase::TimeLeftText(int expireUtcTime) {
    if (TimeManager::IsPermanentDate(expireUtcTime)) {
        return "";
    }
    const int remaining = expireUtcTime - TimeManager::GetNowUtcTime();
    if (remaining < 0) {
        return "--:--:--";
    }
    // The clock format starts again after 24 hours, so a day or more takes the other form: 86399
    // seconds read 23:59:59, but 90000 would read 01:00:00 instead of 25 hours.
    if (remaining > TimeUtil::SecondForDay - 1) {
        return TimeUtil::GetRemainTimeString(remaining, TimeUtil::TimeStringFlag::All, true);
    }
    return Localize("HO_TIME_10", Format("{0:HH:mm:ss}", TimeManager::ConvertToDateTime(remaining)));
}

// Works from the expiry time alone, so a row counts down without being filled again. The base
// SetData leaves _expireUtcTime as it is.
void InvasionListItemBase::UpdateTimeText() {
    if (_timeLeftText) {
        _timeLeftText->SetText(TimeLeftText(_expireUtcTime));
    }
}

void InvasionListItemBase::OnFrame() {
    Super::OnFrame();
    UpdateTimeText();
}

void InvasionListItemBase::OnButton(const Action& action) {
    Sound().PlaySeOk();
    // A true result here means that the tap resets the list and the action does not run.
    if (CheckOpen()) {
        ResetList();
        return;
    }
    // The copy keeps the action alive while it runs, since it may lead to this row being filled
    // again, which replaces the stored callbacks.
    if (const Action run = action) {
        run(wardNumber());
    }
}

// The page.

InvasionListSortType InvasionListWindowBase::StoredSort(ListType type) {
    // The sort dialog takes its starting state from here as well, so the list and the dialog agree
    // on what is saved.
    const auto list = SortedListOf(type);
    return list ? SortType(SaveData::Get().GetSort(*list)) : SortType::None;
}

int InvasionListWindowBase::StoredSortOrder(ListType type) {
    const auto list = SortedListOf(type);
    return list ? SaveData::Get().GetSortOrder(*list) : 0;
}

// Orders, rescues and the battle plan share the dispatch boosts through the default.
BoostCategory InvasionListWindowBase::BoostCategoryOf(ListType type) {
    switch (type) {
    case ListType::Event: return BoostCategory::EventQuest;
    case ListType::PvP: return BoostCategory::Pvp;
    case ListType::Raid: return BoostCategory::Raid;
    case ListType::AreaFight: return BoostCategory::AreaFight;
    default: return BoostCategory::Dispatch;
    }
}

// A row takes these callbacks when it is filled, so a change reaches the rows already made only at
// their next fill.
void InvasionListWindowBase::SetItemCallback(Action first, Action second, Action third) {
    _firstCallback = std::move(first);
    _secondCallback = std::move(second);
    _thirdCallback = std::move(third);
}

// Fetches the wards but leaves the rows on the screen as they are; SetWindow brings those up to
// date.
void InvasionListWindowBase::SetListType(ListType type) {
    _listType = type;
    GetWardData();
}

// During the preparation the lists other than the event and legion battle ones get no wards.
// Without invasion info this returns false, so a caller that needs the info has to test for it
// separately.
bool InvasionListWindowBase::IsNotListCreate() const {
    return invasionInfo && invasionInfo->IsPreparation() && _listType != ListType::AreaFight &&
           _listType != ListType::Event;
}

void InvasionListWindowBase::GetWardData() {
    // The rows still to come were of the wards before: the next fill makes them anew.
    _listedRows = _filledRows;
    // Had _listedRows kept its old value, FillRows would index _wardDatas past its new end. With
    // 20 rows listed and 9 made, both counts are now 9, and OnFrame adds nothing until
    // CreateListItems sets them again.
    _wardDatas.clear();
    if (!invasionInfo || IsNotListCreate()) {
        return;
    }
    const InvasionInfo& info = *invasionInfo;
    const auto append = [this](const WardList& wards) {
        _wardDatas.insert(_wardDatas.end(), wards.begin(), wards.end());
    };
    const auto appendIf = [this](const WardList& wards, bool (*keep)(const WardData&)) {
        std::ranges::copy_if(wards, std::back_inserter(_wardDatas), [&](const auto& ward) { return keep(*ward); });
    };
    switch (_listType) {
    case ListType::Dispatch:
        if (!info.IsPreparation()) {
            // The three states follow one another here, which is the order of the wards only until
            // UpdateWardSort runs.
            append(info.GetWardDatas(InvasionUnitState::None));
            append(info.GetWardDatas(InvasionUnitState::Dispatch));
            append(info.GetWardDatas(InvasionUnitState::FinishDipatch));
        }
        break;
    case ListType::Rescue: append(info.GetWardDatas(InvasionUnitState::Capture)); break;
    case ListType::Event: append(info.GetWardDatas(EventCategory::QuestEvent, true)); break;
    // These filters look at the clock once, at the fetch; a season, raid or battle that ends later
    // stays in _wardDatas until the next fetch.
    case ListType::PvP: appendIf(info.GetWardDatas(EventCategory::PvPEvent, false), HasOpenPvP); break;
    case ListType::Raid: appendIf(info.GetWardDatas(EventCategory::RaidEvent, false), HasLiveRaid); break;
    case ListType::AreaFight: appendIf(info.GetWardDatas(EventCategory::AreaFight, true), HasOpenAreaFight); break;
    default: break;
    }
}

// The blind is decided from the wards already fetched. UpdateWardSort has to come before
// CreateListItems, which takes the order of the wards and the best sort flag from it, and
// OnFinishSetWindow comes last, when the first rows exist.
void InvasionListWindowBase::SetWindow() {
    isOpenDialog = false;
    isInitialized = true;
    InitBonusText();
    EnableBlind(CheckOpenWard());
    UpdateWardSort();
    CreateListItems();
    OnFinishSetWindow();
}

// Returns true when there is nothing to open, and SetWindow shows the blind for it. The PvP, raid
// and legion battle cases test the clock again, so wards that were open at the fetch but have
// ended since count as none. The event case goes by the invasion's event quests, not by
// _wardDatas.
bool InvasionListWindowBase::CheckOpenWard() const {
    if (IsNotListCreate()) {
        return true;
    }
    const auto none = [this](bool (*has)(const WardData&)) {
        return std::ranges::none_of(_wardDatas, [&](const auto& ward) { return ward && has(*ward); });
    };
    switch (_listType) {
    case ListType::Dispatch:
    case ListType::Rescue: return _wardDatas.empty();
    case ListType::Event: return !invasionInfo || invasionInfo->GetEventQuests().empty();
    case ListType::PvP: return none(HasOpenPvP);
    case ListType::Raid: return none(HasLiveRaid);
    case ListType::AreaFight: return none(HasOpenAreaFight);
    default: return false;
    }
}

// The text is chosen only while the blind is shown, and a type without a key keeps the text it
// had. The preparation is tested first, so its message goes before the one for an empty list.
void InvasionListWindowBase::EnableBlind(bool isEnable) {
    if (_blindObj) {
        _blindObj->SetActive(isEnable);
    }
    if (!isEnable || !_blindText) {
        return;
    }
    const char* key = nullptr;
    if (IsNotListCreate()) {
        key = "HO_INV_COM_52";
    } else {
        switch (_listType) {
        case ListType::Dispatch: key = "HO_INV_COM_52"; break;
        case ListType::Rescue: key = "HO_DIS_105"; break;
        case ListType::Event: key = "HO_DIS_106"; break;
        case ListType::PvP: key = "HO_PVP_78"; break;
        case ListType::Raid: key = "HO_RAID_33"; break;
        case ListType::AreaFight: key = "HO_CONFLICT_12"; break;
        default: break;
        }
    }
    if (key) {
        _blindText->SetText(Localize(key));
    }
}

void InvasionListWindowBase::UpdateWardSort() {
    const SortType kind = StoredSort(_listType);
    const int order = StoredSortOrder(_listType);
    if (_sortText) {
        _sortText->SetText(FilterSortUtil::GetSortTypeName(kind));
    }
    _isBestSort = kind == SortType::Best;
    // The sort dialog stores an order above 0 for its descending toggle, and that is what sets
    // this flag; CreateListItems then takes the first row for the best.
    _isAscendingOrder = order > 0;
    _wardDatas = FilterSortUtil::SetWardSort(_wardDatas, kind, order > 0, _listType);
}

// While a guide's sequence runs, a list of two or more wards is cut to one row: 5 wards give 1,
// and none still give 0. _wardDatas keeps them all.
int InvasionListWindowBase::GetListCount() const {
    const int count = int(_wardDatas.size());
    const bool guided =
        DescriptionPopups::IsExist() && DescriptionPopups::Instance().IsTutorialFromSequenceDescription();
    return guided && count >= 2 ? 1 : count;
}

// Hides the existing rows first, so that those beyond the new count stay out of sight when the
// list has become shorter.
void InvasionListWindowBase::CreateListItems() {
    for (const Ref<InvasionListItemBase>& item : _items) {
        item->object().SetActive(false);
    }
    _listedRows = GetListCount();
    _filledRows = 0;
    // The best sort puts the best ward at one end: of 8 rows it is row 0 when the order is above 0
    // and row 7 otherwise, while -1 matches no row. The flag is cleared right after, so building
    // again without UpdateWardSort marks none.
    _bestRow = _listedRows > 0 && _isBestSort ? (_isAscendingOrder ? 0 : _listedRows - 1) : -1;
    _isBestSort = false;
    // A row costs its objects and their texts; only those that the view shows are needed for the list's first frame.
    FillRows(RowsInView());
    _scrollManager->SetData(0, {}, true, {});
}

// Rounds up and adds a spare row: a view 900 high with rows of 200 gives 5 + 1 = 6. Without usable
// heights it returns the length of the whole list, so that no row is left for later frames.
int InvasionListWindowBase::RowsInView() const {
    const Ref<UiRect> view = _scrollManager->object().rect();
    const Ref<UiRect> row = _itemTemplate->object().rect();
    const float pitch = row ? row->height() : 0;
    if (!view || view->height() <= 0 || pitch <= 0) {
        return _listedRows;
    }
    return int(std::ceil(view->height() / pitch)) + 1;
}

// Carries on from _filledRows, so a later call does not make a row again. With 20 rows and 6 made
// at first, 3 a frame lead to 9, 12, 15, 18 and 20.
void InvasionListWindowBase::FillRows(int most) {
    const int end = std::min(_listedRows, _filledRows + most);
    while (_filledRows < end) {
        FillRow(_filledRows++);
    }
}

void InvasionListWindowBase::FillRow(int index) {
    const Ref<InvasionListItemBase> item = _scrollManager->ShownRow(_items, size_t(index), _itemTemplate, _content);
    const InvasionSide side = invasionInfo ? invasionInfo->GetAffiliation() : InvasionSide::None;
    item->SetData(_wardDatas[size_t(index)], side, _listType, _firstCallback, _secondCallback, _thirdCallback);
    if (index == _bestRow) {
        item->SetBestItemData(true);
    }
    // Runs as each row is made, which may be frames after OnFinishSetWindow, so work that a row
    // needs belongs here and not there.
    OnRowFilled(*item, index);
}

std::vector<Ref<InvasionListItemBase>> InvasionListWindowBase::shownItems() {
    // Makes the rows still to come at once; otherwise the caller would get only those that the
    // frames so far have filled.
    FillRows(_listedRows);
    std::vector<Ref<InvasionListItemBase>> shown;
    std::ranges::copy_if(_items, std::back_inserter(shown), [](const auto& item) { return item->object().active(); });
    return shown;
}

// Builds the lines for the text changer: the bonuses first, or one fallback line, then the boosts
// that are enabled. _effectItemData, _effectTextList and _effectTextIndex run in parallel, with
// one entry for each boost, and must be filled and cleared together.
void InvasionListWindowBase::InitBonusText() {
    _bonusTextList.clear();
    // An ability that the master table lacks has no name to show, and is left out.
    if (invasionInfo) {
        for (const auto& ability : invasionInfo->GetInvasionBonus()) {
            if (ability) {
                _bonusTextList.push_back(Localize("HO_INV_HED_01", Localize(ability->nameTag)));
            }
        }
    }
    if (_bonusTextList.empty()) {
        _bonusTextList.push_back(Localize("HO_INV_HED_04"));
    }
    _effectItemData.clear();
    _effectTextList.clear();
    _effectTextIndex.clear();
    if (invasionInfo) {
        for (const auto& boost : invasionInfo->GetUsedBoostDatas(BoostCategoryOf(_listType))) {
            if (!boost || !boost->abilityInfo || !boost->IsEnable()) {
                continue;
            }
            _effectItemData.push_back(boost);
            // The time left stays open, to be filled every frame.
            const std::string line = Localize("HO_INV_HED_09", Localize(boost->GetNameTag()), "{0}");
            _effectTextList.push_back(line);
            // Taken before the line is added, so it is the line's own place: after two bonuses the
            // first boost gets 2, and with no bonus it gets 1, behind the fallback line.
            _effectTextIndex.push_back(int(_bonusTextList.size()));
            _bonusTextList.push_back(
                Format(line, InvasionInfo::GetConvertedRemainingTime(boost->expireTime, true, true)));
        }
    }
    if (_invasionBonusTextChanger) {
        _invasionBonusTextChanger->SetDate(_bonusTextList);
        _invasionBonusTextChanger->UpdateText();
    }
}

void InvasionListWindowBase::UpdateEffectItem() {
    for (size_t k = 0; k < _effectItemData.size(); ++k) {
        const auto& boost = _effectItemData[k];
        if (!boost->IsEnable()) {
            // The rebuild clears the lists that this loop walks and leaves out the lapsed boost.
            // The loop has to end here, since boost refers to an entry that is gone.
            InitBonusText();
            return;
        }
        if (_invasionBonusTextChanger) {
            _invasionBonusTextChanger->UpdateData(
                _effectTextIndex[k],
                Format(_effectTextList[k], InvasionInfo::GetConvertedRemainingTime(boost->expireTime, true, true)));
        }
    }
}

void InvasionListWindowBase::OnFrame() {
    Super::OnFrame();
    // The rows below the view, a few a frame, all made long before a drag could bring them in.
    constexpr int kRowsPerFrame = 3;
    FillRows(kRowsPerFrame);
    UpdateEffectItem();
}

void InvasionListWindowBase::OnFilterButton() {
    Sound().PlaySeOk();
    if (const Ref<InvasionListSortDialog> dialog = DialogManager::CreateInvasionListSortDialog()) {
        // The dialog saves the choices itself, so nothing has to be handed back: CloseSortDialog
        // reads them from the save data.
        dialog->SetData(_listType, Bind([this] { CloseSortDialog(); }));
        dialog->Open();
    }
}

void InvasionListWindowBase::OnBattlePlanButton() {
    Sound().PlaySeOk();
    if (uiPartsManager) {
        // Marks the list as left before the page changes, so that on the return ToInvasionList
        // keeps the old way back instead of taking the boost page for it.
        LeaveForPage();
        uiPartsManager->TransitBoostWindow(BoostCategoryOf(_listType));
    }
}

// PvP has a boost category of its own but no special effect category, so it passes Disable like
// the order and rescue lists.
EventCategory InvasionListWindowBase::SpecialEffectCategoryOf(ListType type) {
    switch (type) {
    case ListType::Event: return EventCategory::QuestEvent;
    case ListType::Raid: return EventCategory::RaidEvent;
    case ListType::AreaFight: return EventCategory::AreaFight;
    default: return EventCategory::Disable;
    }
}

void InvasionListWindowBase::OnSpecialEffectButton() {
    Sound().PlaySeOk();
    if (const Ref<SpecialEffectWindow> window = FeatureDialogs::CreateSpecialEffectDialog()) {
        window->Initialize(SpecialEffectCategoryOf(_listType), Bind([this] { CloseSpecialEffectDaialog(); }),
                           Bind([this] { OpenSpecialEffectDaialog(); }), 0);
    }
}

// Sorts the wards already held without fetching them again, then builds the rows in the new order.
void InvasionListWindowBase::CloseSortDialog() {
    UpdateWardSort();
    CreateListItems();
}

TransitMode InvasionListWindowBase::ModeOf(ListType type) {
    switch (type) {
    case ListType::Dispatch: return transit::Home_InvasionList_Dispatch;
    case ListType::Rescue: return transit::Home_InvasionList_Rescue;
    case ListType::Event: return transit::Home_InvasionList_Event;
    case ListType::PvP: return transit::Home_InvasionList_PvP;
    case ListType::Raid: return transit::Home_InvasionList_Raid;
    case ListType::AreaFight: return transit::Home_InvasionList_AreaFight;
    default: return transit::Home_InvasionTop;
    }
}

namespace {

/// A page of the order, rescue and result flows, or the list itself: a list opened from one goes back to the map.
bool IsFlowStep(TransitMode from, TransitMode list) {
    // Compares the numbers of the modes, so it depends on the pages of the flows standing together
    // between these two constants; a mode added among them counts as a step too. The list itself
    // is included because it would otherwise become its own way back.
    const int mode = int(from);
    return from == list ||
           (mode >= int(transit::Home_DispatchWardSelect) && mode <= int(transit::Home_DispatchRescueFailedExp)) ||
           from == transit::Home_DispatchMultiResult;
}

} // namespace

// The inverse of ModeOf. BattlePlan is left out, since ModeOf gives the map for it; a page that
// shows none of the six lists gives an empty reference.
Ref<InvasionListWindowBase> InvasionListWindowBase::ShownList(TransitMode shown) {
    for (const ListType type :
         {ListType::Dispatch, ListType::Rescue, ListType::Event, ListType::PvP, ListType::Raid, ListType::AreaFight}) {
        if (ModeOf(type) == shown) {
            return Of(type);
        }
    }
    return {};
}

Ref<InvasionListWindowBase> InvasionListWindowBase::Of(ListType type) {
    static std::map<ListType, Ref<InvasionListWindowBase>> kept;
    // This refers to the slot in the map, so filling the slot below fills it too; a std::map keeps
    // such references valid when other entries are added. A type that is not found stays empty and
    // is searched for again at the next call.
    Ref<InvasionListWindowBase>& list = kept[type];
    if (!list) {
        // The scene that held the lists kept is gone: one walk of the new one finds them all, since a walk of the home
        // scene for each list on its way in made it slow to load.
        for (const Ref<InvasionListWindowBase>& found :
             Scenes::FindComponents<InvasionListWindowBase>(Include::Inactive)) {
            if (Ref<InvasionListWindowBase>& slot = kept[found->listType()]; !slot) {
                slot = found;
            }
        }
    }
    return list;
}

// Returns true only when the list is opened, not when a warning or the past seasons take its
// place. Without a page navigator the list is set up directly and its way back is left as it was.
bool InvasionListWindowBase::ToInvasionList(ListType type, Slide slide, const Screen* from) {
    const Ref<InvasionListWindowBase> list = Of(type);
    // The event and legion battle lists stay open during the preparation, the same exception as in
    // IsNotListCreate; the two have to agree.
    const bool checked = type != ListType::Event && type != ListType::AreaFight;
    // The preparation keeps these lists shut, whether or not their window is built.
    const bool shut = checked && (list ? list->IsNotListCreate() : SharedInvasion()->IsPreparation());
    if (shut) {
        if (type != ListType::PvP) {
            InvasionContents::OpenWarrningDialog(type);
        } else if (InvasionNavigator::IsExist()) {
            // Between two events the PvP list gives way to the past seasons, and back leads to the map.
            InvasionNavigator::Instance().TransitToPvPHistory(
                [] { InvasionNavigator::Instance().TransitToInvasion(true); });
        }
        return false;
    }
    if (!list) {
        return false;
    }
    if (!PageNavigator::IsExist()) {
        list->SetOpenType(IsBackIn(slide));
        list->SetListType(type);
        return true;
    }
    PageNavigator& home = PageNavigator::Instance();
    // Suppose page A opened the list and the player went on to the boost page. On the return this
    // is the boost page, but TakeDetour reports the visit and _wayBack still holds A.
    const TransitMode shown = home.transitMode();
    const TransitMode mode = ModeOf(type);
    // Back from the list leads to the page it is opened from, or to the map when the steps of an order behind it are
    // spent; coming back from a page it was left for, it keeps the way back it had.
    const TransitMode back = home.Screens().TakeDetour(*list) ? list->_wayBack
                             : IsFlowStep(shown, mode)        ? transit::Home_InvasionTop
                                                              : shown;
    if (!EnterAlone(*list, InvasionListEntry{type, back}, slide, from)) {
        return false;
    }
    if (type == ListType::Rescue && PageFooter::Existing()) {
        PageFooter::Existing()->SetScrollPos(TopSceneMode::HomeTop);
    }
    return true;
}

bool InvasionListWindowBase::ToInvasionListFromMenu(ListType type) {
    if (!PageNavigator::IsExist()) {
        return ToInvasionList(type, Slide::Forward);
    }
    PageNavigator& home = PageNavigator::Instance();
    const Ref<InvasionListWindowBase> shown = ShownList(home.transitMode());
    // A list is marked as left only when another one is asked for; asking for the shown list again
    // goes straight to ToInvasionList.
    const bool leaves = shown && shown != Of(type) && home.Screens().Contains(*shown);
    if (leaves) {
        shown->LeaveForPage();
    }
    // This can fail after the mark is set, as for the raid list during the preparation. The mark
    // then has to be taken back, or the next opening of the shown list would reuse its old way
    // back.
    const bool opened = ToInvasionList(type, Slide::Forward);
    if (leaves && !opened) {
        // The list stays as it was, with no page to come back from.
        home.Screens().TakeDetour(*shown);
    }
    return opened;
}

// Takes over the type and the way back in any case, then moves the page. While Open adopts a page
// that the host already shows, _adopting ends the method before the transit.
void InvasionListWindowBase::OnEnter(const InvasionListEntry& entry, Slide slide) {
    SetOpenType(IsBackIn(slide));
    SetListType(entry.type);
    _wayBack = entry.back;
    if (_adopting || !PageNavigator::IsExist()) {
        return;
    }
    PageNavigator& home = PageNavigator::Instance();
    const TransitMode mode = ModeOf(entry.type);
    // Read before TransitForScreen moves the navigator to the list's own mode; read later, it
    // would no longer tell which page the list was opened from.
    const TransitMode from = home.transitMode();
    if (TransitForScreen(*this, mode) && IsFlowStep(from, mode)) {
        // The steps of an order behind it are spent: back from the list leads to the map, not into them.
        home.SetBackTransitMode(transit::Home_InvasionTop);
    }
}

void InvasionListWindowBase::Open() {
    Super::Open();
    if (!PageNavigator::IsExist()) {
        return;
    }
    PageNavigator& home = PageNavigator::Instance();
    home.SetFooterActive(true);
    // A list that is not on the stack was shown by the host without ToInvasionList, so it is
    // entered here with the host's own back mode. _adopting must hold only around Start, or later
    // entries would skip their transit.
    if (ScreenStack& screens = home.Screens(); !screens.Contains(*this)) {
        // Its back leads to the page that the host left for it.
        _adopting = true;
        screens.Start(*this, InvasionListEntry{_listType, home.backTransitMode()});
        _adopting = false;
    } else {
        // Back from a page it was left for, it waited here with its way back.
        screens.TakeDetour(*this);
    }
}

// Needs an existing PageNavigator; BackTransit and BackKeyClose test for one before they ask.
bool InvasionListWindowBase::IsWayBackSpent() const {
    // A list reached at the end of an order's steps or results goes back to the map: those pages are done with,
    // and one shown again would offer a spent preview or a result already collected. So does one reached back from
    // the top of a raid, a PvP season or a legion battle that its row opened, which would lead into that top again,
    // and from an event's quests or chapters, whose page the host no longer shows by itself.
    const TransitMode before = PageNavigator::Instance().previousTransitMode();
    const bool afterSteps =
        (before >= transit::Home_DispatchWardSelect && before <= transit::Home_DispatchRescueFailedExp) ||
        before == transit::Home_DispatchMultiResult;
    const bool backFromTop = before == transit::RaidBoss_Top || before == transit::PvP_PvPTop ||
                             before == transit::Home_AreaFightTop || before == transit::Home_QuestEvent ||
                             before == transit::Home_QuestEventChapter || before == transit::Home_QuestEventEpisode;
    return afterSteps || backFromTop;
}

// With a dialog open nothing happens, so the page does not change beneath it. A spent way back
// leads to the map whatever _wayBack holds.
void InvasionListWindowBase::BackTransit() {
    if (uiPartsManager && uiPartsManager->CheckOpenDialog()) {
        return;
    }
    if (!PageNavigator::IsExist()) {
        return;
    }
    if (IsWayBackSpent()) {
        InvasionTop::ToInvasionTop();
        return;
    }
    PageNavigator& home = PageNavigator::Instance();
    home.TransitTo(_wayBack);
    home.SetFooterActive(true);
}

// Does nothing for a list that is not on the navigator's stack, so it can be called without
// testing for that first.
void InvasionListWindowBase::LeaveForPage() {
    if (!PageNavigator::IsExist()) {
        return;
    }
    if (ScreenStack& screens = PageNavigator::Instance().Screens(); screens.Contains(*this)) {
        screens.LeaveForDetour(*this);
    }
}

// The list is marked at this call, not when the returned callback runs, so call it at the moment
// of leaving. The callback itself comes back unchanged.
Callback<void()> InvasionListWindowBase::ReturnAction(Callback<void()> reopen) {
    LeaveForPage();
    return reopen;
}

// During an animation the key does nothing at all; with a dialog open it plays the sound but
// leaves the page alone.
void InvasionListWindowBase::BackKeyClose() {
    if (uiPartsManager && uiPartsManager->IsAnimPlay()) {
        return;
    }
    Sound().PlaySeCancel();
    if (uiPartsManager && uiPartsManager->CheckOpenDialog()) {
        return;
    }
    // The key leads where the back button does; back to the map, it fetches the map afresh on the way.
    if (PageNavigator::IsExist() && !IsWayBackSpent() && _wayBack != transit::Transit_None &&
        _wayBack != transit::Home_InvasionTop) {
        BackTransit();
        return;
    }
    // Reached for a spent way back, for the map or no page as the way back, and without a page
    // navigator, where IsWayBackSpent cannot be asked.
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToInvasion(true);
    }
}

} // namespace drevan
