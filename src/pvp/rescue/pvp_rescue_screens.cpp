/*
 * Fills the screens shown around a held player: the player's own menus, the list of others who
 * asked for rescue, and the dialog on one of them. Each screen gets its content or callbacks
 * through SetData, and the button handlers run what was stored there. Countdowns are recomputed
 * from an expiry time on a repeating routine started in OnBegin, so no remaining time is stored
 * that could drift. The player's own menus read the shared PvP user data, while the row and the
 * dialog keep a copy of their user and share the PvPRescueUser helpers.
 */
#include "pvp/rescue/pvp_rescue_screens.h"

#include "api/addresses.h"
#include "api/time/time_manager.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/core/routine.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "pvp/opponents/pvp_enemy_player_select.h"
#include "pvp/pvp_data_info.h"
#include "shell/web/web_view_dialog_manager.h"
#include "units/icons/home_unit_icon.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(PvPRestraintMenu, FIELDS(_rescueButton),
       HANDLERS(OnClickBackButton, OnClickRescueButton, OnClickEscapeButton, OnClickSpecialEscapeButton,
                OnClickRebootButton));
SCHEMA(PvPRescueMenu, FIELDS(_timeText, _friendRescueCountText),
       HANDLERS(OnClickBackButton, OnClickCancelRescue, OnClickExercisesBattle, OnClickDetailButton));
SCHEMA(PvPRescuePlayerListItem,
       FIELDS(_userNameText, _rankText, _detailText, _timeText, _unitIconRoot, _unitIconTemplate), HANDLERS(OnClick));
SCHEMA(PvPRescueList, FIELDS(_itemTemplate, _contentRoot), HANDLERS(OnClickUpdate, OnClickRule, OnClickBack));
SCHEMA(PvPRescueDialog,
       FIELDS(_userNameText, _rankText, _sideText, _gradeText, _timeText, _unitIconRoot, _unitIconTemplate));
SCHEMA(PvPRescueHistory, FIELDS(_historyText));
SCHEMA(PvPSpecialEscapeDialog, FIELDS(_messageText));

namespace {

constexpr float kTick = 0.1f;

/// Runs the action every tenth of a second, the first time after one.
Routine EveryTick(Callback<void()> action) {
    // The wait comes before the action, so a screen must also set its time text itself when it is
    // filled, or the old text would stand until the first tick.
    for (;;) {
        co_await Seconds(kTick);
        action();
    }
}

// Reads through userData on every call, so the PvP user data must be loaded before a menu is
// filled or its countdown ticks.
const PvpPlayerData& Player() {
    return PvP().userData->player;
}

std::string TimeLeftUntil(int expireUtcTime) {
    // An expired call stays at zero: with expiry 1000 and now 1010 the difference is -10, and 0 is
    // formatted.
    return PvPDataInfo::GetDigitalTimeHourMinuteSecondString(std::max(0, expireUtcTime - TimeManager::GetNowUtcTime()));
}

/// Puts a fresh icon of the unit under the root, in place of the last.
Ref<SceneObject> ReplaceIcon(Ref<SceneObject> previous, const Ref<SceneObject>& iconTemplate,
                             const Ref<SceneObject>& root, const std::shared_ptr<CharaParam>& unit,
                             HomeUnitIcon::IconMode mode) {
    // The old icon goes before the unit is checked, so a reused row whose new user has no known
    // leader ends up empty instead of showing the previous one.
    if (previous) {
        Destroy(previous);
    }
    if (!unit) {
        return nullptr;
    }
    Ref<SceneObject> icon = Instantiate(iconTemplate, root);
    icon->SetActive(true);
    // Position and scale are reset so that the copy sits on the root wherever the template was
    // placed.
    if (const Ref<UiRect> rect = icon->rect()) {
        rect->SetAnchoredPosition(Vec2(0));
    }
    icon->SetLocalScale(Vec3(1));
    if (const Ref<HomeUnitIcon> face = icon->GetComponentInTree<HomeUnitIcon>()) {
        face->SetData(unit, false, false, mode);
    }
    return icon;
}

} // namespace

// The held player's menus.

void PvPRestraintMenu::SetData(Callback<void()> onBack, Callback<void()> onRescue, Callback<void()> onEscape,
                               Callback<void()> onSpecialEscape, Callback<void()> onReboot) {
    _onBackCallback = std::move(onBack);
    _onRescue = std::move(onRescue);
    _onEscape = std::move(onEscape);
    _onSpecialEscape = std::move(onSpecialEscape);
    _onReboot = std::move(onReboot);
    // Asking is possible only while no request is counted. This is read once here, so a later
    // change of the count needs another SetData.
    _rescueButton->SetInteractable(Player().rescueRequestNum == 0);
}

void PvPRescueMenu::OnBegin() {
    Super::OnBegin();
    StartRoutine(EveryTick(Bind(&PvPRescueMenu::SetResetTime)));
}

void PvPRescueMenu::SetData(Callback<void()> onBack, Callback<void()> onCancelRescue,
                            Callback<void()> onExercisesBattle, Callback<void()> onDetail) {
    _onBackCallback = std::move(onBack);
    _onCancelRescue = std::move(onCancelRescue);
    _onExercisesBattle = std::move(onExercisesBattle);
    _onDetail = std::move(onDetail);
    InitUI();
}

void PvPRescueMenu::InitUI() {
    SetResetTime();
    // The tick renews only the time; the number of friends who tried changes on screen only when
    // InitUI runs again.
    _friendRescueCountText->SetText(Format("{0}回", Player().friendTryRescueNum));
}

void PvPRescueMenu::SetResetTime() {
    _timeText->SetText(TimeLeftUntil(Player().rescueRequestExpireUtcTime));
}

// Held players.

int PvPRescueUser::Grade(const WreckedUser& user) {
    // Turns a rate counted from 1 into an index counted from 0: rate 1 gives 0 and rate 6 gives 5.
    // Zero and negative rates pass unchanged, so rate 0 shares index 0 with rate 1.
    return user.pvpRate > 0 ? user.pvpRate - 1 : user.pvpRate;
}

std::shared_ptr<CharaParam> PvPRescueUser::GetCharaParam(int unitId, int level) {
    // A player without a leader the game data knows shows no icon.
    if (!MasterData().masterUnitInfos.Find(unitId)) {
        return nullptr;
    }
    const auto owned = PlayerUnitInfo::CreatePreviewUnit(unitId, level, MasterData());
    return owned ? std::make_shared<CharaParam>(owned) : nullptr;
}

std::string PvPRescueUser::TimeLeft(const WreckedUser& user) {
    return TimeLeftUntil(user.rescueRequestExpireUtcTime);
}

// The side names are indexed by the leader's kind minus one, the other two tables by Grade. Their
// six entries cover rates 1 to 6, and their order must follow the rates.
PvPRescuePlayerListItem::PvPRescuePlayerListItem()
    : _sideNames{"ドレヴァン", "ペルム"},
      _drevanGrades{"C級", "B級", "A級", "S級", "SS級", "SSS級"},
      _pelmTitles{"巡査", "巡査部長", "警部補", "警部", "警視", "警視長"} {}

void PvPRescuePlayerListItem::OnBegin() {
    Super::OnBegin();
    StartRoutine(EveryTick(Bind(&PvPRescuePlayerListItem::SetResetTime)));
}

void PvPRescuePlayerListItem::SetData(Callback<void(const WreckedUser&)> onClick, const WreckedUser& user) {
    _onClick = std::move(onClick);
    // The row keeps its own copy, which both the countdown and the click read after this call has
    // returned.
    _user = user;
    const DeckUnitDetail& leader = user.leaderUnit;
    _userNameText->SetText(user.name);
    _rankText->SetText(Format("Rank<size=32>{0}</size>", user.rank));
    const int side = leader.kind - 1;
    const int grade = PvPRescueUser::Grade(user);
    // An index outside the table gives an empty text, so rate 7, which becomes grade 6, shows no
    // grade.
    const auto pick = [](const std::vector<std::string>& texts, int index) {
        return index >= 0 && index < int(texts.size()) ? texts[size_t(index)] : std::string();
    };
    const std::string sideName = side == 0 || side == 1 ? pick(_sideNames, side) : std::string();
    // Kind 1 takes its grade from the first table and any other kind from the second. Kind 2 with
    // rate 3 gives side 1 and grade 2, hence 【ペルム】/警部補.
    _detailText->SetText(Format("【{0}】/{1}", sideName, pick(leader.kind == 1 ? _drevanGrades : _pelmTitles, grade)));
    SetResetTime();
    _unitIcon =
        ReplaceIcon(_unitIcon, _unitIconTemplate, _unitIconRoot,
                    PvPRescueUser::GetCharaParam(leader.unitId, leader.level), HomeUnitIcon::IconMode::BattleResult);
}

void PvPRescuePlayerListItem::SetResetTime() {
    // The routine starts in OnBegin and may tick before SetData has supplied a user.
    if (_user) {
        _timeText->SetText(Format("<color=red>【残り時間】</color>/{0}", PvPRescueUser::TimeLeft(*_user)));
    }
}

void PvPRescuePlayerListItem::OnClick() {
    if (_onClick && _user) {
        _onClick(*_user);
    }
}

void PvPRescueList::SetData(Callback<void(const WreckedUser&)> onClickItem, Callback<void()> onBack) {
    _onClickItem = std::move(onClickItem);
    _onBackCallback = std::move(onBack);
    // The request follows the storing of the callbacks, because the rows built from its response
    // are given _onClickItem.
    OnClickUpdate();
}

void PvPRescueList::OnClickUpdate() {
    // Rows already on screen stay as they are until the response arrives.
    PvPDataInfo::RequestPvPRescueGetList(
        Bind([this](std::shared_ptr<Response_pvp_rescue_getlist> response) { CreateItems(response->users); }));
}

// Rows are pooled: all are hidden, then as many as needed are refilled and shown. Going from five
// users to three reuses rows 0 to 2 and leaves 3 and 4 hidden; seven users later reuse all five
// and create two more.
void PvPRescueList::CreateItems(const std::vector<WreckedUser>& users) {
    for (const Ref<PvPRescuePlayerListItem>& row : _items) {
        row->object().SetActive(false);
    }
    for (std::size_t i = 0; i < users.size(); ++i) {
        // The pool grows by one as soon as the index reaches its end, so the index never passes
        // the size and the access below is always valid.
        if (i == _items.size()) {
            const Ref<PvPRescuePlayerListItem> row = Instantiate(_itemTemplate, _contentRoot);
            row->object().SetName(row->object().name() + std::to_string(i));
            _items.push_back(row);
        }
        // Filled before it is shown, so a reused row does not appear with its previous user.
        _items[i]->SetData(_onClickItem, users[i]);
        _items[i]->object().SetActive(true);
    }
}

void PvPRescueList::OnClickRule() {
    // Without a current season the rules page is asked for with id 0.
    const int pvpId = PvP().CurrentPvP() ? PvP().pvpId : 0;
    WebViewDialogManager::CreateCloseDialog(
        QvApi::MakeWebViewURL("info/pvp/pvprule", QvApi::WebViewArgs{{"pvpId", std::to_string(pvpId)}}),
        DialogSizeType::L, Localize("PVP_026"));
}

void PvPRescueList::OnClickBack() {
    if (_onBackCallback) {
        _onBackCallback();
    }
}

// The rescue dialog.

void PvPRescueDialog::OnBegin() {
    Super::OnBegin();
    StartRoutine(EveryTick(Bind(&PvPRescueDialog::SetResetTime)));
}

std::string PvPRescueDialog::GetUserType(int type) {
    return PvPEnemyPlayerListItem::GetUserType(type);
}

// Grades 0 to 2 are named here and 3 to 5 by the opponent row; anything else is empty. Rate 2
// becomes grade 1 and reads Bレート, while rate 4 becomes grade 3 and is passed on.
std::string PvPRescueDialog::GetDrevanRank(int grade) {
    static const std::array kRates = {"Cレート", "Bレート", "Aレート"};
    if (grade >= 0 && grade < int(kRates.size())) {
        return kRates[size_t(grade)];
    }
    return grade >= 3 && grade <= 5 ? PvPEnemyPlayerListItem::GetDrevanRank(grade) : std::string();
}

std::string PvPRescueDialog::GetPelmRank(int grade) {
    return PvPEnemyPlayerListItem::GetPelmRank(grade);
}

void PvPRescueDialog::SetData(const WreckedUser& user) {
    // Stored before SetResetTime runs below, which does nothing without a user.
    _user = user;
    const DeckUnitDetail& leader = user.leaderUnit;
    _userNameText->SetText(user.name);
    _rankText->SetText(Localize("HO_PVP_CSO_OPY_PRK_01", user.rank));
    _sideText->SetText(GetUserType(leader.kind - 1));
    const int grade = PvPRescueUser::Grade(user);
    _gradeText->SetText(leader.kind == 1 ? GetDrevanRank(grade) : GetPelmRank(grade));
    SetResetTime();
    _unitIcon = ReplaceIcon(_unitIcon, _unitIconTemplate, _unitIconRoot,
                            PvPRescueUser::GetCharaParam(leader.unitId, leader.level), HomeUnitIcon::IconMode::Reward);
}

void PvPRescueDialog::SetResetTime() {
    if (_user) {
        _timeText->SetText(PvPRescueUser::TimeLeft(*_user));
    }
}

void PvPRescueHistory::SetData(const std::string& text) {
    _historyText->SetText(text);
}

void PvPSpecialEscapeDialog::SetData() {
    _messageText->SetText(Localize("HO_PVP_RTI_RSC_TXT_03", Localize("ITM_001"), 0));
}

} // namespace drevan
