/*
 * Shows the raid boss of the selected ward and keeps it current while the page is open. SetData is
 * the way in: it chooses the current raid again, asks the server first when a flag calls for it,
 * and ends in InitUI, or in CloseRaidBossUI when there is no raid. From then on OnFrame drives the
 * countdown and the soul count, and a timer that runs out sends a request whose answer passes
 * through OnRefreshed. The chosen difficulty lives in the shared battle info as well as here, so a
 * later opening can find it again through GetQuestIndex.
 */
#include "raid/raid_boss_top_manager.h"

#include "api/addresses.h"
#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "gacha/shop/dialogs/soul_recovert_dialog.h"
#include "gacha/shop/hub/shop_manager.h"
#include "gacha/shop/hub/shop_pages.h"
#include "invasion/footer/footer_invasion_sub_menu.h"
#include "invasion/header/invasion_header.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/scene/invasion_pages.h"
#include "invasion/top/affiliation_gauge.h"
#include "raid/raid_boss_dialogs.h"
#include "raid/raid_data_info.h"
#include "shell/header/marquee.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_raid.h"
#include "shell/shared_objects_user_info.h"
#include "shell/web/caution_dialog_manager.h"
#include "shell/web/web_view_dialog_manager.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/pages/quest_boss_type.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/modes/raid_boss.h"
#include "ui/pages/page_navigator.h"

#include <algorithm>
#include <fmt/format.h>

namespace drevan {

SCHEMA(RaidBossDifficultyButton, FIELDS(_image, _text, _soulText), HANDLERS(OnClickButton));
// The four optional fields may be left unset in a scene, so the code tests each before use; the
// required ones are used without a test.
SCHEMA(RaidBossTopManager,
       FIELDS(_mainBannerImage, _difficultyArea, _difficultyButton, _difficultyToggle, _hpStatusText, _hpStatusSlider,
              _soulText, _soulButtonObj, _bossType, _battleTurnText, _damageText, _actionTimeText, _affiliationGauge,
              _weakPointUI, _attachmentDialog, _soulRecoveryDialog, _blackBG),
       OPTIONAL_FIELDS(_soulRecovaryTimeText, _battlePlanBadge, _battlePlanText, _bossNameText),
       HANDLERS(OnClickBackButton, OnClickAttachmentButton, OnClickPartyEdit, OnClickBattleStart, OnClickToStore,
                OnClickOpenNews, OnClickRule, OnClickBack, OnClickRecoverSoul, OnClickBattlePlan));

namespace {

const Color kChosen = Color(1, 1, 1, 1);
const Color kNotChosen = Color(0.55f, 0.58f, 0.66f, 1);

Ref<InvasionHeader> Header() {
    return InvasionNavigator::IsExist() ? InvasionNavigator::Instance().invasionHeader() : nullptr;
}

} // namespace

// The id is the button's index from 0 and comes back unchanged through the callback. The soul
// figure is only displayed here: the cost checked at battle start is the one that SetDifficultyUI
// stores.
void RaidBossDifficultyButton::SetData(int id, int soul, Callback<void(int)> callback) {
    _id = id;
    _callback = std::move(callback);
    _soulText->SetText(std::to_string(soul));
}

// The callback is called untested, so SetData has to come first; InitUI calls it for each button
// that it shows.
void RaidBossDifficultyButton::OnClickButton() {
    _callback(_id);
}

void RaidBossDifficultyButton::ChangeToggle(bool isActive) {
    _image->SetColor(isActive ? kChosen : kNotChosen);
}

void RaidBossDifficultyButton::SetFontSize(int size) {
    _text->SetFontSize(float(size));
}

void RaidBossTopManager::Open() {
    InvasionPages::OnOpen();
    Super::Open();
}

// Both dialogs are hidden along with the page. One left active would take the first back key of
// the next opening, and an active attachment dialog also holds back every refresh.
void RaidBossTopManager::Close() {
    _attachmentDialog->object().SetActive(false);
    _soulRecoveryDialog->object().SetActive(false);
    InvasionPages::OnClose();
    Super::Close();
}

// One press undoes one layer: the soul dialog first, then the attachment dialog, and the page is
// left only when neither is open.
void RaidBossTopManager::BackKeyClose() {
    if (_soulRecoveryDialog->object().active()) {
        _soulRecoveryDialog->Close();
    } else if (_attachmentDialog->object().active()) {
        _attachmentDialog->Close();
    } else {
        OnClickBack();
    }
}

void RaidBossTopManager::OnFrame() {
    Super::OnFrame();
    ActionTimeUpdate();
    UpdateSoul();
}

void RaidBossTopManager::OnCreate() {
    Super::OnCreate();
    // The hub may not exist yet when the component is made. The pointer then stays null until
    // SetData takes it, which is why CurrentRaid and the refresh test it.
    if (HubExists()) {
        _raidInfo = RaidHub().raidInfo.get();
    }
}

std::shared_ptr<RaidData> RaidBossTopManager::CurrentRaid() const {
    return _raidInfo ? _raidInfo->CurrentRaid() : nullptr;
}

void RaidBossTopManager::TransitToPage() {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(transit::RaidBoss_Top);
    }
}

void RaidBossTopManager::SetData(Callback<void()>, Callback<void()> onClickPartyEdit,
                                 Callback<void()> onClickBattleStart) {
    BattleHub().battleInfo->isMilestone = false;
    _onClickPartyEdit = std::move(onClickPartyEdit);
    _onClickBattleStart = std::move(onClickBattleStart);
    _raidInfo = RaidHub().raidInfo.get();
    // The page it is opened from, taken now: with the raid asked for again, the page shows once the answer is in.
    const TransitMode openedFrom =
        PageNavigator::IsExist() ? PageNavigator::Instance().transitMode() : transit::Home_InvasionTop;
    if (_battlePlanBadge && _battlePlanText && SharedInvasion()) {
        FooterInvasionSubMenu::EnableBattlePlanBadge(Invasion(), &*_battlePlanBadge, &*_battlePlanText);
    }
    // With no raid the page still opens, but in its emptied state with a notice that leads back to
    // the invasion.
    if (IsClose()) {
        TransitToPage();
        CloseRaidBossUI();
        return;
    }
    _blackBG->SetActive(true);
    if (_raidInfo->isRequestRaidTop) {
        // The flag is used up before the request goes out, so the next opening draws from the data
        // already held unless something sets it again.
        _raidInfo->isRequestRaidTop = false;
        RaidDataInfo::RequestRaidGetData(_raidInfo->raidId,
                                         Bind([this, openedFrom](std::shared_ptr<Response_raid_getraiddata>) {
                                             TransitToPage();
                                             SetBackTransitMode(openedFrom);
                                             // Checked a second time because the answer may have
                                             // taken away the raid that was there when the request
                                             // was sent.
                                             if (IsClose()) {
                                                 CloseRaidBossUI();
                                             } else {
                                                 InitUI(GetQuestIndex());
                                             }
                                         }));
    } else {
        TransitToPage();
        SetBackTransitMode(openedFrom);
        InitUI(GetQuestIndex());
    }
}

// More than a query: it also stores the result in _isClose, which ActionTimeUpdate reads, so it
// has to run after new raid data arrives and before the page is drawn.
bool RaidBossTopManager::IsClose() {
    _raidInfo->SetCurrentRaidData();
    _isClose = !_raidInfo->CurrentRaid();
    return _isClose;
}

// Quest indices count from 1 and buttons from 0, so a last fight with questIndex 3 gives button 2.
// A last quest that belongs to another raid matches nothing and gives the first button.
int RaidBossTopManager::GetQuestIndex() const {
    const auto& battle = BattleHub().battleInfo;
    if (!battle || !_raidInfo) {
        return 0;
    }
    for (const auto& quest : QuestMasters().GetQuestInfos(_raidInfo->raidId)) {
        if (quest->id == battle->questId) {
            return quest->questIndex - 1;
        }
    }
    return 0;
}

void RaidBossTopManager::InitUI(int currentButtonId) {
    const auto raid = CurrentRaid();
    if (!raid) {
        CloseRaidBossUI();
        return;
    }
    _blackBG->SetActive(false);
    _difficultyArea->SetActive(true);
    Marquee::Set(Localize("HO_RAID_MQ_01"));
    // The boss goes by its raid's name, as in the raid list and on the result.
    if (_bossNameText) {
        _bossNameText->SetText(Localize(QuestInfo::GetNameTag(_raidInfo->raidId)));
    }

    // Hidden until its picture arrives, so that a banner from an earlier raid is not seen under
    // the new boss's name.
    _mainBannerImage->object().SetActive(false);
    LoaderHub().PutImageFromUrl(raid->bannerURL, Bind([this](std::shared_ptr<Texture> texture) {
                                    _mainBannerImage->SetTexture(texture);
                                    _mainBannerImage->SetNativeSize();
                                    _mainBannerImage->object().SetActive(true);
                                }),
                                [] {}); // A banner that does not come stays hidden.
    InitHeader();
    InitAffiliationGauge();

    _questList.clear();
    for (const auto& quest : QuestMasters().GetQuestInfos(_raidInfo->raidId)) {
        _questList.push_back(quest);
    }
    // Sorted so that a quest's place in the list matches its button: the code below pairs place i
    // with difficulty i + 1.
    std::ranges::stable_sort(_questList, {}, [](const auto& quest) { return quest->questIndex; });

    // Soul cost by difficulty number, which counts from 1.
    std::map<int, int> souls;
    for (const auto& info : raid->raidStatus.perDifficultyInfo) {
        souls[info.difficulty] = info.spendPvPTicket;
    }
    for (size_t i = 0; i < _difficultyButton.size(); ++i) {
        const auto cost = souls.find(int(i) + 1);
        // A button needs both a cost from the server and a quest in the master data. With costs
        // for difficulties 1 to 3 but only two quests, the first two buttons show and the third is
        // hidden.
        const bool shown = cost != souls.end() && i < _questList.size();
        _difficultyButton[i]->object().SetActive(shown);
        if (shown) {
            _difficultyButton[i]->SetData(int(i), cost->second, Bind(&RaidBossTopManager::OnClickDifficultyButton));
        }
    }

    // The written figure does not go below 1: a raid with 0 of 1800000 reads "1/1800000". The
    // gauge and the defeat check take the raid's own figures instead.
    const int64_t hp = raid->raidStatus.hp > 0 ? raid->raidStatus.hp : 1;
    // The boss's health is written in plain digits, "1800000/1800000", as the server's figures stand: the raid pages
    // all write it so, unlike the grouped figures of lists.
    _hpStatusText->SetText(fmt::format("{}/{}", hp, raid->raidStatus.maxHp));
    _hpStatusSlider->object().SetActive(true);
    // Set on each draw because CloseRaidBossUI shrinks the range to nothing.
    _hpStatusSlider->SetRange(0, 1);
    _hpStatusSlider->SetValue(raid->GetHpPercent());
    _limitTime = raid->actionUtcTime;
    _refreshTime = raid->refleshUtcTime;
    _battleTurnText->SetText(_raidInfo->stintTurn > 0 ? Localize("HO_RAID_26", _raidInfo->stintTurn) : "");
    // Has to follow the two time fields above: measured against the old times, it could ask for
    // another refresh at once.
    ActionTimeUpdate();
    // Keeps the index inside the list: with three quests, 5 becomes 2. For an empty list the inner
    // max keeps the upper bound at 0 rather than -1, which clamp does not allow, and
    // SetDifficultyUI then returns without choosing anything.
    SetDifficultyUI(std::clamp(currentButtonId, 0, std::max(0, int(_questList.size()) - 1)));
}

void RaidBossTopManager::InitHeader() {
    if (const Ref<InvasionHeader> header = Header()) {
        const auto raid = CurrentRaid();
        header->SetRaidData(raid.get(), Bind(&RaidBossTopManager::OnClickRule), {});
    }
}

void RaidBossTopManager::InitAffiliationGauge() {
    if (!SharedInvasion()) {
        return;
    }
    const InvasionInfo& invasion = Invasion();
    // The sides are set up once per page object, while the points below are renewed on each call.
    // The mark is set only after the invasion is known to exist, so a call without one does not
    // use up the setup.
    if (!std::exchange(_isGaugeInitialized, true)) {
        std::vector<ForceSetting> settings;
        for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
            if (const ForceSetting* setting = invasion.GetTargetForceSetting(side)) {
                settings.push_back(*setting);
            }
        }
        _affiliationGauge->Initialize(settings, AffiliationGauge::SymbolSize);
    }
    _affiliationGauge->SetSymbol(AffiliationGauge::SymbolCharaPos::None);
    if (const auto ward = invasion.GetSelectedWardData()) {
        _affiliationGauge->SetPoint({ward});
    }
    _affiliationGauge->SetDisp("");
}

// Takes a button index and makes it the choice everywhere: the toggles and tints here, the cost
// that OnClickBattleStart checks, and the quest and group in the shared battle info that the
// attachment dialog and GetQuestIndex read. An index outside the list changes nothing.
void RaidBossTopManager::SetDifficultyUI(int id) {
    const auto raid = CurrentRaid();
    if (!raid || id < 0 || id >= int(_questList.size())) {
        return;
    }
    _currentButtonId = id;
    const QuestInfo& quest = *_questList[size_t(id)];
    BattleHub().battleInfo->questId = quest.id;
    BattleHub().battleInfo->questGroupId = quest.questGroup;
    for (const auto& info : raid->raidStatus.perDifficultyInfo) {
        if (info.difficulty == id + 1) {
            _costSoul = info.spendPvPTicket;
            _damageText->SetText(ChangeDamageBonusText(info.addDamageBonus));
        }
    }
    for (size_t i = 0; i < _difficultyToggle.size(); ++i) {
        _difficultyToggle[i]->SetIsOnQuietly(int(i) == id);
    }
    _bossType->SetData(quest);
    for (size_t i = 0; i < _difficultyButton.size(); ++i) {
        _difficultyButton[i]->ChangeToggle(int(i) == id);
    }
    _weakPointUI->SetActive(QuestMasters().HasWeakpointQuestBoss(quest.id));
}

std::string RaidBossTopManager::ChangeDamageBonusText(int damageBonus) {
    // The cast keeps the tenths, which integer division would drop: 155 would give 15.
    return Localize("HO_GSA_12") + fmt::format("{}", float(damageBonus) / MAX_DAMAGE_BONUS_DIGIT);
}

// Works out the souls from the time of the last spending, with no call to the server. With 2 of 5
// souls, a step of 300 seconds and 700 seconds gone, two have come back, so the count is 4 and the
// next is 300 - 100 = 200 seconds away. After 900 seconds the count reaches 5 and the wait is 0.
void RaidBossTopManager::UpdateSoul() {
    if (!HubExists() || !SharedInvasion()) {
        return;
    }
    InvasionSoul& soul = Invasion().invasionSoul;
    const int elapsed = TimeManager::GetNowUtcTime() - soul.pvpTicketSpendUtcTime;
    // A missing or zero recovery time falls back to 1 second, so the divisions below never divide
    // by zero.
    const int step = PlayerHub().gameParams && PlayerHub().gameParams->player.secondPerPvPTicket > 0
                         ? PlayerHub().gameParams->player.secondPerPvPTicket
                         : 1;
    int count = 0;
    int recovery = 0;
    if (soul.pvpTicket + elapsed / step < soul.pvpTicketMax) {
        // Just after a soul comes back the remainder is 0 and the wait is a whole step again. The
        // wait is therefore at least 1 while souls are short, and 0 stands for full, which hides
        // the timer and the recovery button below.
        recovery = step - elapsed % step;
        count = soul.pvpTicket + elapsed / step;
    } else {
        // Souls held above the limit are kept: 7 with a limit of 5 stays 7.
        count = std::max(soul.pvpTicket, soul.pvpTicketMax);
    }
    // Written back to the shared invasion data, where OnClickBattleStart reads the count.
    soul.nowPvPTicket = count;
    soul.pvpTicketRecoveryTime = recovery;
    _soulText->SetText(std::to_string(count));
    if (_soulRecovaryTimeText) {
        _soulRecovaryTimeText->SetText(recovery < 1 ? "" : TimeUtil::GetDigitalRemainTimeString(recovery));
        _soulButtonObj->SetActive(recovery >= 1);
    }
}

void RaidBossTopManager::OnClickDifficultyButton(int id) {
    Sound().PlaySeOk();
    SetDifficultyUI(id);
}

void RaidBossTopManager::OnClickBattleStart() {
    const InvasionInfo* invasion = SharedInvasion().get();
    const bool unlimited = invasion && invasion->IsUseBoostSoulInfinity(BoostCategory(RaidBoostCategory));
    // Too few souls opens the recovery prompt instead of the fight, for example 2 held against a
    // cost of 3. An active boost with unlimited souls skips the check, and so does having no
    // invasion data.
    if (invasion && invasion->invasionSoul.nowPvPTicket < _costSoul && !unlimited) {
        CreateRecoverSoul(true);
        return;
    }
    Sound().PlaySeOk();
    if (_onClickBattleStart) {
        _onClickBattleStart();
    }
}

void RaidBossTopManager::OnClickRecoverSoul() {
    // The prompt sounds its own opening.
    CreateRecoverSoul(false);
}

// The flag only changes the prompt's text: the warning is for a fight that could not be paid for,
// the other for the player's own tap on the recovery button.
void RaidBossTopManager::CreateRecoverSoul(bool isWarning) {
    _soulRecoveryDialog->object().SetActive(true);
    _soulRecoveryDialog->SetData(
        Localize(isWarning ? "HO_RAID_32" : "PVP_015"),
        [] {
            if (ShopPages::IsExist()) {
                if (const Ref<ShopManager> shop = ShopPages::Instance().GetShopInstance()) {
                    shop->RecoverSoul();
                }
            }
        },
        Bind([this] { _soulRecoveryDialog->Close(); }), [] { CautionDialogManager::OpenDialog(); });
}

// Runs every frame. The action countdown is looked at first, and its end asks for a refresh that
// may announce what the boss did; the refresh time only asks for a plain reload.
void RaidBossTopManager::ActionTimeUpdate() {
    if (_isClose) {
        _actionTimeText->SetText("");
        return;
    }
    const auto raid = CurrentRaid();
    if (!raid) {
        return;
    }
    if (RaidDataInfo::UpdateTimeText(*_actionTimeText, _limitTime, raid->actionId)) {
        RequestRefreshData(false);
    } else if (_refreshTime - TimeManager::GetNowUtcTime() < 1) {
        RequestRefreshData(true);
    }
}

void RaidBossTopManager::RequestRefreshData(bool isReload) {
    // A timer that has run out calls this again each frame, so the mark lets only one request be
    // under way. A request held back by another condition here is simply tried again on a later
    // frame.
    if (IsTutorialUser() || _attachmentDialog->object().active() || !IsStable() || _isRefreshing || !_raidInfo) {
        return;
    }
    _isRefreshing = true;
    const auto raid = CurrentRaid();
    // Remembered before the request, since the answer may replace the raid and with it the action
    // that has just ended. 0 stands for no raid.
    const int actionBefore = raid ? raid->actionId : 0;
    // A failed call clears the mark too: the page keeps refreshing on its own once the server answers again.
    RaidDataInfo::RequestRaidGetData(_raidInfo->raidId,
                                     Bind([this, isReload, actionBefore](std::shared_ptr<Response_raid_getraiddata>) {
                                         OnRefreshed(isReload, actionBefore);
                                     }),
                                     Bind([this] { _isRefreshing = false; }));
}

void RaidBossTopManager::OnRefreshed(bool isReload, int actionBefore) {
    // Cleared before the early returns below, since a mark left standing would block every later
    // refresh.
    _isRefreshing = false;
    if (IsClose()) {
        CloseRaidBossUI();
        return;
    }
    // Only the end of an action countdown can lead to the action dialog. When it opens, the page
    // is not redrawn, as the dialog's button takes the player back to the invasion.
    if (!isReload && FinishAction(actionBefore)) {
        return;
    }
    CreateDefeatDialog();
    // Redraws with the difficulty chosen on the page, not the one of the last fight, so a refresh
    // does not undo the player's choice.
    InitUI(_currentButtonId);
}

// Returns true only for a move or a destruct, the two actions after which the player is sent back
// to the invasion; after other actions the caller goes on to redraw the page.
bool RaidBossTopManager::FinishAction(int actionId) {
    if (actionId != int(RaidData::ActionType::Move) && actionId != int(RaidData::ActionType::Destruct)) {
        return false;
    }
    OpenActionConfirmationDialog(actionId);
    return true;
}

void RaidBossTopManager::OpenActionConfirmationDialog(int actionType) {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    const char* message = actionType == int(RaidData::ActionType::Destruct) ? "ER_TXT_133"
                          : actionType == int(RaidData::ActionType::Move)   ? "ER_TXT_115"
                                                                            : "";
    // An empty message marks an action with no text of its own, and is passed on as it is instead
    // of being looked up as a text key.
    dialog->CreateCloseDialog("", *message ? Localize(message) : "", Localize("HO_BTN_03"),
                              Bind(&RaidBossTopManager::OnClickMoveConfirmationDialog));
}

// Serves both the action dialog and the notice of a closed raid, so the button index is not
// needed: either way leads to the invasion.
void RaidBossTopManager::OnClickMoveConfirmationDialog(int) {
    InvasionNavigator::Instance().TransitToInvasion(false);
}

void RaidBossTopManager::CloseRaidBossUI() {
    // Stops the countdown as well: ActionTimeUpdate returns early while this is set, so an emptied
    // page sends no more refreshes. IsClose sets it anew on the next opening.
    _isClose = true;
    if (_bossNameText) {
        _bossNameText->SetText(Localize("HO_RAID_TITLE"));
    }
    _mainBannerImage->object().SetActive(false);
    _blackBG->SetActive(false);
    _difficultyArea->SetActive(false);
    for (const auto& button : _difficultyButton) {
        button->object().SetActive(false);
    }
    _hpStatusText->SetText("");
    _hpStatusSlider->SetRange(0, 0);
    _hpStatusSlider->SetValue(0);
    _hpStatusSlider->object().SetActive(false);
    _limitTime = 0;
    _actionTimeText->SetText("");
    DialogManager::CreateDialog(DialogSizeType::M)
        ->CreateCloseDialog("", Localize("HO_RAID_38"), Bind(&RaidBossTopManager::OnClickMoveConfirmationDialog));
}

void RaidBossTopManager::CreateDefeatDialog() {
    const auto raid = CurrentRaid();
    // Looks at the raid's real health, since the written figure stops at 1. OnRefreshed calls this
    // after IsClose has chosen the raid again, so the health is the refreshed one.
    if (!raid || raid->raidStatus.hp > 0) {
        return;
    }
    const auto ward = SharedInvasion() ? Invasion().GetSelectedWardData() : nullptr;
    // Without a selected ward both sides' points are given as 0, and the defeat is still
    // announced.
    RaidBossDefeatDialog::Open(*raid, ward ? ward->condition.drevanPoint : 0, ward ? ward->condition.humanPoint : 0,
                               [] {
                                   PageNavigator& home = PageNavigator::Instance();
                                   home.ChangeQuestMode(QuestMode::InvasionTop, true);
                                   home.DispHeaderFooter(false);
                               });
}

void RaidBossTopManager::SetBackTransitMode(TransitMode openedFrom) {
    OpenWayBack([openedFrom](TransitMode kept) {
        return InvasionPages::BackMode(openedFrom, transit::Home_InvasionList_Raid, kept);
    });
}

void RaidBossTopManager::OnClickBackButton() {
    OnClickBack();
}

void RaidBossTopManager::OnClickBack() {
    InvasionPages::GoBack(wayBack());
}

void RaidBossTopManager::OnClickAttachmentButton() {
    Sound().PlaySeOk();
    _attachmentDialog->object().SetActive(true);
    // The group is the one that SetDifficultyUI stored last, so the dialog follows the chosen
    // difficulty. While it is open no refresh is sent, and the page does not change beneath it.
    _attachmentDialog->SetData(BattleHub().battleInfo->questGroupId);
}

void RaidBossTopManager::OnClickPartyEdit() {
    Sound().PlaySeOk();
    if (_onClickPartyEdit) {
        _onClickPartyEdit();
    }
}

void RaidBossTopManager::OnClickToStore() {
    Sound().PlaySeOk();
    const auto raid = CurrentRaid();
    const Ref<ShopManager> shop = ShopPages::Instance().GetShopInstance();
    if (raid && shop) {
        // The shop opens on the raid's own exchange tab, and its callback leads back to the raid.
        shop->RequestPointShopCatalog(raid->exchangeTabId, [] { InvasionNavigator::Instance().TransitToRaid(); });
    }
}

void RaidBossTopManager::OnClickOpenNews() {
    Sound().PlaySeOk();
    if (const auto raid = CurrentRaid(); raid && raid->IsOpenNews()) {
        WebViewDialogManager::OpenNewsDetail(raid->infoHash);
    }
}

void RaidBossTopManager::OnClickRule() {
    Sound().PlaySeOk();
    // The rules can be opened without raid data; the page is then asked for with raid id 0.
    const int raidId = _raidInfo ? _raidInfo->raidId : 0;
    WebViewDialogManager::CreateCloseDialog(
        QvApi::MakeWebViewURL("info/raid/raidrule", QvApi::WebViewArgs{{"raidId", std::to_string(raidId)}}),
        DialogSizeType::L, Localize("PVP_026"));
}

void RaidBossTopManager::OnClickBattlePlan() {
    Sound().PlaySeOk();
    // Has to come before the move to the battle plan, so that the page's way back is kept for the
    // return.
    LeaveForDetour();
    InvasionNavigator::Instance().TransitToInvasionForBoost(BoostCategory(RaidBoostCategory));
}

} // namespace drevan
