/*
 * Shows the chosen leader in one view and a list of order units in the other, and sends the choice
 * to the server on request. Two ids drive it: the stored leader and the current choice, which
 * differ only while there is something to save. Init and Reload open the dialog, load the units
 * and set both ids before ChangeMode draws a view from them. Picking a unit changes just the local
 * choice; the stored leader follows once the server has accepted it.
 */
#include "party/leader/leader_select_dialog.h"

#include "api/login/login.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "lists/catalog/unit_infinite_scroll.h"
#include "lists/sorting/filter_sort_util.h"
#include "party/leader/leader_calls.h"
#include "shell/shared_objects_user_info.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/detail/unit_detail_mode.h"
#include "units/detail/unit_pages.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(Request_party_leaderChange, FIELDS(leaderUnitNo));
SCHEMA(Response_party_leaderChange, FIELDS(leaderUnitNo));
SCHEMA(LeaderSelectDialog,
       FIELDS(_leaderArea, _leaderStatus, _equipStaus, _equipAttachment, _bonusText, _changeButton, _connectButton,
              _selectArea, _unitScroll),
       OPTIONAL_FIELDS(_noUnitText), HANDLERS(OnClickChangeUnit, OnClickConnect, onClickClose));

namespace {

/// Every kind of unit, as the filter dialog counts them.
constexpr int kUnitAll = 54590;

} // namespace

bool LeaderSelectDialog::IsOpen() const {
    return object().active();
}

void LeaderSelectDialog::Open() {
    Sound().PlaySeWindowOpen();
    object().SetActive(true);
    Initiate();
    if (const auto rect = object().rect()) {
        rect->SetSizeDelta(Vec2(0));
    }
    _buttonMode = ButtonMode::Close;
}

void LeaderSelectDialog::Close() {
    Sound().PlaySeCancel();
    object().SetActive(false);
    Release();
}

// Keeps units of every kind, not just order units, because ShowLeader looks up the current leader
// in this same list. Candidates narrows it down for the selection view.
void LeaderSelectDialog::LoadUnits() {
    _unitList =
        FilterSortUtil::SetUnitFilterSort(Player().CharaParamList(), kUnitAll, UnitSortType::Rarity, true, true);
}

void LeaderSelectDialog::Init() {
    Open();
    LoadUnits();
    // Both ids start equal, so the connect button is disabled until another unit is picked.
    _baseLeaderUnitId = _afterLeaderUnitId = Player().userData.leaderUnitNo;
    ChangeMode(ViewMode::Leader);
}

void LeaderSelectDialog::Reload(int64_t leaderId, ViewMode mode) {
    Open();
    LoadUnits();
    // The stored leader is read afresh while the choice comes from the caller, so an unsaved
    // choice can still be saved after the dialog is reopened.
    _baseLeaderUnitId = Player().userData.leaderUnitNo;
    _afterLeaderUnitId = leaderId;
    ChangeMode(mode);
}

void LeaderSelectDialog::ChangeMode(ViewMode mode) {
    _mode = mode;
    const bool leader = mode == ViewMode::Leader;
    SafeActive(_leaderArea, leader);
    SafeActive(_selectArea, !leader);
    _changeButton->object().SetActive(leader);
    _connectButton->object().SetActive(leader);
    // Set on each change of view, since SelectUnit comes back through here with a new choice. With
    // 12 stored and 30 chosen the button works; choosing 12 again disables it.
    _connectButton->SetInteractable(_afterLeaderUnitId != _baseLeaderUnitId);
    if (leader) {
        ShowLeader();
    } else {
        ShowUnitList();
    }
}

void LeaderSelectDialog::ShowLeader() {
    const auto found =
        std::ranges::find_if(_unitList, [this](const auto& unit) { return unit->id == _afterLeaderUnitId; });
    // An id that matches no unit, such as 0, leaves the status widgets as they were.
    if (found == _unitList.end()) {
        return;
    }
    const std::shared_ptr<CharaParam>& unit = *found;
    _leaderStatus.SetData(unit, nullptr, Bind(&LeaderSelectDialog::OnLongUnit), true, true, true, false);
    _equipStaus.SetData(*unit, true, true, true);
    _equipAttachment->SetData(unit->weapon, nullptr, nullptr);
    const auto ability = MasterData().GetAbilityInfo(unit->masterInfo->friendAbilityId);
    // A unit whose ability has no master entry gets the fixed text for no bonus.
    _bonusText->SetText(ability ? Localize(ability->textTag) : Localize("LEADER_NO_BONUS"));
}

std::vector<std::shared_ptr<CharaParam>> LeaderSelectDialog::Candidates() const {
    std::vector<std::shared_ptr<CharaParam>> candidates;
    for (const auto& unit : _unitList) {
        if (unit->masterInfo->IsOrder()) {
            // The mark is written to the shared unit itself, even though this method is const. It
            // is set anew for each order unit on every call, so the previous choice loses its
            // mark.
            unit->isAssistLeader = unit->id == _afterLeaderUnitId;
            candidates.push_back(unit);
        }
    }
    return candidates;
}

void LeaderSelectDialog::ShowUnitList() {
    const auto candidates = Candidates();
    _unitScroll->object().SetActive(!candidates.empty());
    // A hidden list alone would leave the view blank under its heading.
    SafeActive(_noUnitText, candidates.empty());
    // The scroll is filled only when there are units for it; an empty result ends with the notice
    // shown in its place.
    if (candidates.empty()) {
        return;
    }
    _unitScroll->SetDataLederCatalog({candidates.begin(), candidates.end()}, Bind(&LeaderSelectDialog::SelectUnit),
                                     Bind(&LeaderSelectDialog::OnLongUnit), nullptr, _afterLeaderUnitId);
    _unitScroll->GroupItemUpdateData();
}

void LeaderSelectDialog::OnClickChangeUnit() {
    Sound().PlaySeOk();
    ChangeMode(ViewMode::SelectUnit);
}

void LeaderSelectDialog::SelectUnit(Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase> unit) {
    if (!unit) {
        return;
    }
    Sound().PlaySeOk();
    // Nothing is sent here. The choice is kept and the leader view redrawn, where the connect
    // button can save it.
    _afterLeaderUnitId = unit->id;
    ChangeMode(ViewMode::Leader);
}

// Leaves for the unit's detail page. When that page is left, a new dialog is created and reloaded
// with the same choice and view, so an unsaved pick survives the detour.
void LeaderSelectDialog::OnLongUnit(std::shared_ptr<CharaParamBase> unit) {
    Sound().PlaySeOk();
    if (unit && UnitPages::IsExist()) {
        // The dialog is gone by the time the detail page is left: what the new one needs is copied.
        const int64_t chosen = _afterLeaderUnitId;
        const ViewMode mode = _mode;
        UnitPages::Instance().OpenUnitDetail(*unit, UnitDetailMode::PlayerUnit, [chosen, mode] {
            if (const auto dialog = FeatureDialogs::CreateLeaderSelectDialog()) {
                dialog->Reload(chosen, mode);
            }
        });
    }
    Close();
}

void LeaderSelectDialog::OnClickConnect() {
    Sound().PlaySeOk();
    RequestChangeLeader();
}

void LeaderSelectDialog::RequestChangeLeader() {
    // An unchanged choice needs no request, and an id of 0 or less names no unit to send.
    if (_afterLeaderUnitId == _baseLeaderUnitId || _afterLeaderUnitId <= 0) {
        return;
    }
    Request_party_leaderChange request;
    // Going through unsigned types keeps exactly the low 32 bits: 4294967301, which is 2^32 + 5,
    // is sent as 5.
    request.leaderUnitNo = int(uint32_t(uint64_t(_afterLeaderUnitId)));
    // The change is sent only after a login that ends with Ok. The request is captured by value,
    // so it does not depend on this function still running when the answer comes.
    QvApi::Boot_Login(Bind([this, request](BootLoginResultCode result, const std::vector<std::string>&) {
        if (result != BootLoginResultCode::Ok) {
            return;
        }
        QvApi::Call_party_leaderChange(
            request, Bind([this](bool success, std::shared_ptr<Response_party_leaderChange> response) {
                if (!success) {
                    return;
                }
                // The reply's number becomes the stored leader before Init runs, because Init
                // reads both ids from it. The dialog then returns to the leader view with nothing
                // left to save.
                Player().userData.leaderUnitNo = int64_t{response->leaderUnitNo};
                UserInfoHub().UpdateUserInfo();
                Init();
                if (const auto dialog = DialogManager::CreateDialog(DialogSizeType::S)) {
                    dialog->SetTextAnchor(TextAlign::Center);
                    dialog->CreateCloseDialog("", Localize("HO_ASS_01"), Localize("HO_BTN_03"), {});
                }
            }));
    }));
}

} // namespace drevan
