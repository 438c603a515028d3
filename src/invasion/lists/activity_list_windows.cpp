/*
 * Fills the invasion's lists of raids, rescues, event quests, PvP and legion battles on top of
 * shared row and window bases. A window sets the marquee, lets the base build the list from
 * `_wardDatas` and then adds what its own kind needs; the raid and legion windows pair rows with
 * wards by position and do so again after a sort. Raid, PvP and legion rows report through
 * CheckOpen that their activity is closed, and their ResetList asks the navigator for the list
 * again. The raid and rescue windows also watch the time every frame and put up a notice when
 * something is due.
 */
#include "invasion/lists/activity_list_windows.h"
#include "invasion/model/event_mode_links.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/server/area_fight_data.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"
#include "invasion/windows/invasion_contents.h"
#include "shell/header/marquee.h"
#include "shell/player/user_data.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_data.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/template_create.h"
#include "units/icons/home_unit_icon.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(InvasionRaidListItem,
       FIELDS(_titleText, _unitCreate, _actionTimeText, _hpStatusText, _hpStatusSlider, _damegeBonusObj));
SCHEMA(InvasionRaidListWindow);
SCHEMA(InvasionRescueListItem, FIELDS(_timeText, _captureNumText));
SCHEMA(InvasionRescueListWindow);
SCHEMA(InvasionEventListItem, FIELDS(_infoText, _guerillaObj));
SCHEMA(InvasionEventListWindow);
SCHEMA(InvasionPvPListItem);
SCHEMA(InvasionPvPListWindow, FIELDS(_sessionText, _timeText, _histroyButtonObj), HANDLERS(OnPvPHistroy));
SCHEMA(InvasionAreaFightListItem);
SCHEMA(InvasionAreaFightListWindow, FIELDS(_historyButtonObj), HANDLERS(OnAreaFightHistory));

namespace {

bool IsOpenNow(int release, int expire) {
    return TimeManager::IsOpen(release, expire);
}

void SetMarquee(const char* key) {
    Marquee::Set(std::vector<std::string>{Localize(key)});
}

/// A medium notice with one close button, whose close runs `onClose`.
void OpenNotice(const char* key, Callback<void(int)> onClose) {
    if (const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M)) {
        dialog->CreateCloseDialog("", Localize(key), std::move(onClose), false, true);
    }
}

// Null for a ward without such an event. Where a ward has several, the first id counts.
std::shared_ptr<AreaFightData> AreaFightOf(const WardData& ward) {
    const std::vector<int> ids = ward.GetEventId(EventCategory::AreaFight, true);
    return ids.empty() ? nullptr : Invasion().GetAreaFight(ids.front());
}

} // namespace

// Raids.

void InvasionRaidListItem::SetRaidData(std::shared_ptr<RaidData> raid) {
    // The raid is stored before anything else because the Init methods read `_raid` without a
    // test. A null raid is stored too: CheckOpen then reports the row as closed and OnFrame leaves
    // the time alone.
    _raid = std::move(raid);
    if (!_raid) {
        return;
    }
    InitTitle();
    InitBossUnit();
    SetTime(_raid->expireUtcTime);
}

void InvasionRaidListItem::InitBossUnit() {
    CreateUnitIcon();
    InitBossHp();
    InitDamageBonus();
}

void InvasionRaidListItem::InitTitle() {
    _titleText->SetText(Localize(QuestInfo::GetNameTag(_raid->raidId)));
}

// The id of the raid's last quest, with which CreateUnitIcon looks up the boss, or 0 for a raid
// without quests.
int InvasionRaidListItem::GetQuestIndex() const {
    const auto quests = QuestMasters().GetQuestInfos(_raid->raidId);
    return quests.empty() ? 0 : quests.back()->id;
}

void InvasionRaidListItem::CreateUnitIcon() {
    // The icon is made once and reused, since the row gets a raid again after each sort. If none
    // can be made, the row goes without a face and the next call tries again.
    if (!_unitIcon) {
        if (const Ref<SceneObject> created = _unitCreate->Create()) {
            _unitIcon = created->GetComponentInTree<HomeUnitIcon>();
        }
    }
    if (!_unitIcon) {
        return;
    }
    // A raid whose last quest has no boss shows no face.
    const auto bosses = QuestMasters().GetQuestBossUnits(GetQuestIndex());
    // Set both ways, because a reused icon may have been hidden for the raid before.
    _unitIcon->object().SetActive(!bosses.empty());
    if (!bosses.empty()) {
        const auto boss = std::make_shared<CharaParam>(*bosses.front(), 0, 0, PartyPosType::Leader);
        _unitIcon->SetData(boss, HomeUnitIcon::UnitCallback{}, false, HomeUnitIcon::IconMode::RaidList);
    }
}

void InvasionRaidListItem::InitBossHp() {
    // The number shown never falls below 1: hp 0 reads as 1, while hp 250 stays 250. The slider
    // takes its own percentage and is not raised with it.
    _hpStatusText->SetText(Localize("HO_DIS_103", std::max<int64_t>(_raid->raidStatus.hp, 1)));
    _hpStatusSlider->SetValue(_raid->GetHpPercent());
}

void InvasionRaidListItem::InitDamageBonus() {
    _damegeBonusObj->SetActive(_raid->isDamageBonus == 1);
}

void InvasionRaidListItem::OnFrame() {
    if (_raid) {
        // Without the raid link the time text keeps what it last showed.
        if (const InvasionRaidLink* raids = InvasionRaidLink::Get()) {
            raids->UpdateTimeText(*_actionTimeText, _raid->actionUtcTime, _raid->actionId);
        }
    }
    InvasionListItemBase::OnFrame();
}

// True means closed: the raid is missing, or now lies outside its release and expiry times.
bool InvasionRaidListItem::CheckOpen() {
    return !_raid || !IsOpenNow(_raid->releaseUtcTime, _raid->expireUtcTime);
}

void InvasionRaidListItem::ResetList() {
    InvasionNavigator::Instance().TransitToInvasionForSubMenu(transit::Home_InvasionList_Raid, true);
}

void InvasionRaidListWindow::SetWindow() {
    SetMarquee("HO_DIS_TIT_18");
    InvasionListWindowBase::SetWindow();
    // The rows and wards have to be in place first, so this follows the base's SetWindow.
    InitRaidItems();
}

void InvasionRaidListWindow::InitRaidItems() {
    const auto rows = shownItems();
    // Row i belongs to ward i, and the shorter list ends the loop: with 5 rows and 3 wards only
    // rows 0 to 2 get a raid. A ward with several events gives its first.
    for (size_t i = 0; i < rows.size() && i < _wardDatas.size(); ++i) {
        if (const auto row = rows[i].As<InvasionRaidListItem>(); row && !_wardDatas[i]->eventId.empty()) {
            row->SetRaidData(invasionInfo->GetRaid(_wardDatas[i]->eventId.front()));
        }
    }
}

// Sorting can change which ward stands at which row, so the raids are dealt out again.
void InvasionRaidListWindow::CloseSortDialog() {
    InvasionListWindowBase::CloseSortDialog();
    InitRaidItems();
}

void InvasionRaidListWindow::OnFrame() {
    InvasionListWindowBase::OnFrame();
    // No notice interrupts the tutorial.
    if (!IsTutorialPlay()) {
        UpdateRaidTime();
    }
}

void InvasionRaidListWindow::UpdateRaidTime() {
    // The frames may begin before the model is set, and one open notice is enough.
    if (isOpenDialog || !invasionInfo) {
        return;
    }
    if (const auto isAction = DueNotice(invasionInfo->GetRaid(), TimeManager::GetNowUtcTime())) {
        CreateDialog(*isAction);
    }
}

// No value means nothing is due, true that a raid has made its move, false that one has expired.
// The first raid in the list with something due decides, and within a raid the move comes before
// the expiry. At now 1000, action 900 with expiry 950 gives true, action 0 with expiry 900 gives
// false, and action 1000 with expiry 2000 gives nothing yet, as both tests are strict.
std::optional<bool> InvasionRaidListWindow::DueNotice(const RaidList& raids, int now) {
    for (const auto& raid : raids) {
        if (!raid) {
            continue;
        }
        // A raid with no move ahead has no action time; it never counts as a move that has happened.
        if (raid->actionUtcTime > 0 && raid->actionUtcTime < now) {
            return true;
        }
        if (raid->expireUtcTime < now) {
            return false;
        }
    }
    return std::nullopt;
}

void InvasionRaidListWindow::CreateDialog(bool isAction) {
    if (isOpenDialog) {
        return;
    }
    OpenNotice(isAction ? "HO_DIS_108" : "HO_EVE_10", Bind([this](int choice) { OnClickCreateDialog(choice); }));
    // A due raid stays due, so UpdateRaidTime would ask for another notice on every frame without
    // this flag.
    isOpenDialog = true;
}

// The choice does not matter: closing the notice asks for the raid list again, the same request
// that a row's ResetList makes.
void InvasionRaidListWindow::OnClickCreateDialog(int) {
    InvasionNavigator::Instance().TransitToInvasionForSubMenu(transit::Home_InvasionList_Raid, true);
}

// Rescues.

void InvasionRescueListItem::SetData(std::shared_ptr<WardData> data, InvasionSide affiliation, ListType listType,
                                     Action first, Action second, Action third) {
    InvasionListItemBase::SetData(std::move(data), affiliation, listType, std::move(first), std::move(second),
                                  std::move(third));
    // `data` has been moved into the base by now, so Init must read `_data`, and only after the
    // base's call.
    Init();
}

void InvasionRescueListItem::Init() {
    // The count is taken once, when the row gets its ward; only the time text is renewed by
    // OnFrame.
    _captureNumText->SetText(Localize("HO_DIS_10", _data->dispatchStatus.jailedUnits.size()));
}

void InvasionRescueListItem::OnFrame() {
    InvasionListItemBase::OnFrame();
    // A row may get frames before it has a ward.
    if (_data) {
        _timeText->SetText(Localize("HO_DIS_96", _data->dispatchStatus.GetJailedEndDateTime()));
    }
}

void InvasionRescueListWindow::SetWindow() {
    // When MaxSearchPossession() holds, neither the marquee nor the base's list is set up.
    if (Player().userData.MaxSearchPossession()) {
        return;
    }
    SetMarquee("HO_DIS_TIT_15");
    InvasionListWindowBase::SetWindow();
}

void InvasionRescueListWindow::OnFrame() {
    InvasionListWindowBase::OnFrame();
    // A ward counts once its remaining time is 0 or less; at 1 it does not yet. The IsJailed test
    // keeps out wards that hold nobody, whatever remaining time they report. Unlike the raid
    // window, which goes through the model's raids, this looks only at the wards of the list.
    const bool escaped = std::ranges::any_of(_wardDatas, [](const auto& ward) {
        return ward->dispatchStatus.IsJailed() && ward->dispatchStatus.GetRemainingJailedTime() < 1;
    });
    if (escaped) {
        CreateDialog();
    }
}

void InvasionRescueListWindow::CreateDialog() {
    // OnFrame calls this on every frame while a ward is overdue, so the flag keeps the notices
    // from piling up.
    if (isOpenDialog) {
        return;
    }
    OpenNotice("HO_DIS_107", Bind([this](int choice) { OnClickCreateDialog(choice); }));
    isOpenDialog = true;
}

void InvasionRescueListWindow::OnClickCreateDialog(int) {
    if (uiPartsManager) {
        // The list comes back in from the side a back step takes, with its wards collected again.
        ToInvasionList(ListType::Rescue, Slide::Back, this);
    }
}

// Event quests.

void InvasionEventListItem::SetData(std::shared_ptr<WardData> data, InvasionSide affiliation, ListType listType,
                                    Action first, Action second, Action third) {
    InvasionListItemBase::SetData(std::move(data), affiliation, listType, std::move(first), std::move(second),
                                  std::move(third));
    // Init works on `_data`, which the base's SetData has to store first; `data` itself has been
    // moved away.
    Init();
}

void InvasionEventListItem::Init() {
    // The count and the mark come from the same list of groups, so they always agree. Three groups
    // with one open sudden event give the number 3 and show the mark.
    const auto groups = _data->GetEventGroup(true);
    _infoText->SetText(Localize("HO_DIS_101", groups.size()));
    _guerillaObj->SetActive(std::ranges::any_of(groups, [](const auto& group) { return group->IsOpenSuddenEvent(); }));
}

void InvasionEventListWindow::SetWindow() {
    SetMarquee("HO_DIS_TIT_16");
    InvasionListWindowBase::SetWindow();
}

// PvP.

void InvasionPvPListItem::SetData(std::shared_ptr<WardData> data, InvasionSide affiliation, ListType listType,
                                  Action first, Action second, Action third) {
    InvasionListItemBase::SetData(std::move(data), affiliation, listType, std::move(first), std::move(second),
                                  std::move(third));
    InvasionPvPLink* pvp = InvasionPvPLink::Get();
    const auto season = pvp ? pvp->CurrentSeason() : nullptr;
    // `season` is set only when the link exists, so the link needs no second test here. With no
    // link, no season or no name for this ward, the bonus text is left as it was.
    if (const auto area = season ? pvp->AreaNameTag(season->pvpId, wardNumber()) : std::nullopt) {
        SetBonusText(Localize(*area));
    }
}

// True means closed. The season is looked up in the model by the ward's first event id on each
// call, so one that has left the model also counts as closed.
bool InvasionPvPListItem::CheckOpen() {
    const auto pvp = _data && !_data->eventId.empty() ? Invasion().GetPVP(_data->eventId.front()) : nullptr;
    return !pvp || !IsOpenNow(pvp->releaseUtcTime, pvp->expireUtcTime);
}

void InvasionPvPListItem::ResetList() {
    InvasionNavigator::Instance().TransitToInvasionForSubMenu(transit::Home_InvasionList_PvP, false);
}

void InvasionPvPListWindow::SetWindow() {
    SetMarquee("HO_DIS_TIT_17");
    InvasionListWindowBase::SetWindow();
    SetSession();
    HistroyButtonEnable();
}

// The first season open now becomes `_pvpData`, which SetTimeText counts down. With no list or no
// open season, both `_pvpData` and the session text stay as they are.
void InvasionPvPListWindow::SetSession() {
    const auto& seasons = invasionInfo->GetPVP();
    if (!seasons) {
        return;
    }
    const auto open = std::ranges::find_if(*seasons, [](const auto& season) {
        return season && IsOpenNow(season->releaseUtcTime, season->expireUtcTime);
    });
    if (open == seasons->end()) {
        return;
    }
    _pvpData = *open;
    // The season's times are in UTC, so both ends are shifted by the time difference before they
    // are written as dates.
    const auto local = [](int utc) { return DateTimeExtensions::ParseYMD(TimeManager::CalcTimeDifference(utc)); };
    _sessionText->SetText(Localize("HO_DIS_104", local(_pvpData->releaseUtcTime), local(_pvpData->expireUtcTime)));
}

void InvasionPvPListWindow::HistroyButtonEnable() {
    _histroyButtonObj->SetActive(invasionInfo->IsPreparation());
}

void InvasionPvPListWindow::OnPvPHistroy() {
    // The button shows only between two events, when asking for this list again would open the history in its
    // place: back goes straight to the list the player left.
    InvasionNavigator::Instance().TransitToPvPHistory(ReturnAction(Bind([this] {
        SetOpenType(true);
        PageNavigator::Instance().TransitTo(transit::Home_InvasionList_PvP);
    })));
}

void InvasionPvPListWindow::OnFrame() {
    InvasionListWindowBase::OnFrame();
    SetTimeText();
}

void InvasionPvPListWindow::SetTimeText() {
    if (!_pvpData) {
        return;
    }
    // With expiry 1000 and now 940 the text shows 60 seconds. From now 1001 on the difference is
    // negative, and the text stays at the last value written.
    const int left = _pvpData->expireUtcTime - TimeManager::GetNowUtcTime();
    if (left >= 0) {
        _timeText->SetText(TimeUtil::GetRemainTimeString(left, TimeUtil::TimeStringFlag::All, true));
    }
}

// Legion battles.

void InvasionAreaFightListItem::SetAreaFightData(std::shared_ptr<AreaFightData> data) {
    // A null battle is stored as well, so the row then counts as closed in CheckOpen; only its
    // time is left unset.
    _areaFightData = std::move(data);
    if (_areaFightData) {
        SetTime(_areaFightData->expireUtcTime);
    }
}

// True means closed, as for the raid rows.
bool InvasionAreaFightListItem::CheckOpen() {
    return !_areaFightData || !IsOpenNow(_areaFightData->releaseUtcTime, _areaFightData->expireUtcTime);
}

void InvasionAreaFightListItem::ResetList() {
    InvasionNavigator::Instance().TransitToInvasionForSubMenu(transit::Home_InvasionList_AreaFight, false);
}

void InvasionAreaFightListWindow::SetWindow() {
    SetMarquee("HO_CONFLICT_MARKER_04");
    InvasionListWindowBase::SetWindow();
    // Needs the base's rows and wards, so it comes last.
    InitAraFightItems();
}

void InvasionAreaFightListWindow::InitAraFightItems() {
    const auto rows = shownItems();
    for (size_t i = 0; i < rows.size() && i < _wardDatas.size(); ++i) {
        if (const auto row = rows[i].As<InvasionAreaFightListItem>()) {
            // A ward without a legion battle passes null, which clears the battle the row may have
            // held before the sort.
            row->SetAreaFightData(AreaFightOf(*_wardDatas[i]));
        }
    }
}

void InvasionAreaFightListWindow::CloseSortDialog() {
    // The base finishes the sort first; the battles are then matched to the new order of the
    // wards.
    InvasionListWindowBase::CloseSortDialog();
    InitAraFightItems();
}

void InvasionAreaFightListWindow::EnableBlind(bool isEnable) {
    InvasionListWindowBase::EnableBlind(isEnable);
    // The history button follows the blind: it shows while the blind is on and goes with it.
    _historyButtonObj->SetActive(isEnable);
}

void InvasionAreaFightListWindow::OnAreaFightHistory() {
    Sound().PlaySeOk();
    // The way back asks the navigator for the list, unlike the PvP history, whose way back goes to
    // its page directly.
    InvasionNavigator::Instance().TransitToAreaFightHistory(ReturnAction([] {
        InvasionNavigator::Instance().TransitToInvasionForSubMenu(transit::Home_InvasionList_AreaFight, false);
    }));
}

// The ward's number when the list holds exactly one, otherwise 0: a single ward 12 gives 12, while
// an empty list or two wards give 0.
int InvasionAreaFightListWindow::GetOnlyWardNumber() const {
    return _wardDatas.size() == 1 ? _wardDatas.front()->wardNumber : 0;
}

} // namespace drevan
