/*
 * Runs the PvP top page, from settling what is still open with the server to drawing the season
 * and answering the buttons. SetData has to come first: it takes the shared PvP data and the
 * selected ward, and then reports an unfinished fight, fetches new data or goes straight to the
 * rewards. The reward steps call one another as their dialogs close and end in InitUI, which lifts
 * the black cover. Shared one-time flags steer this path and are cleared as they are read. Without
 * a season that matches the ward's event, the page shows its closed state instead.
 */
#include "pvp/top/pvp_top_manager.h"

#include "api/addresses.h"
#include "api/records.h"
#include "api/time/time_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/button.h"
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
#include "invasion/windows/invasion_contents.h"
#include "pvp/master/pvp_master_holder.h"
#include "pvp/master/pvp_master_rows.h"
#include "pvp/pvp_data_info.h"
#include "pvp/result/pvp_cradle_dialogs.h"
#include "pvp/result/pvp_reward_dialogs.h"
#include "pvp/top/pvp_soul_manager.h"
#include "pvp/top/win_count_bonus.h"
#include "results/dialogs/result_dialog.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_notices.h"
#include "shell/shared_objects_pvp.h"
#include "shell/shared_objects_user_info.h"
#include "shell/web/caution_dialog_manager.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/template_create.h"
#include "ui/widgets/text_utility.h"
#include "units/attachments/attachment_dialog.h"
#include "units/detail/unit_pages.h"
#include "units/items/item_create.h"
#include "units/items/item_effect_dialogs.h"
#include "units/items/item_effects.h"
#include "units/items/item_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

// _battlePlanBadge, _battlePlanText and _noCradleNote may be unset and are tested before use; the
// other fields are used without a test, so the scene has to supply them. _pickupObjs,
// _pickupItemCreates and _pickupCountTexts are read with the same index, so the last two must be
// at least as long as the first.
SCHEMA(PvPTopManager,
       FIELDS(_blackCover, _closedSeasonObj, _battleButtonObj, _battleButtonText, _termText, _wardAreaText,
              _wardBonusText, _wardEffectText, _affiliationAreaText, _rankText, _medalText, _cradlePointText,
              _winCountArea, _winCountText, _bannerImage, _soulAreaCreate, _affiliationGaugeCreate, _pickupObjs,
              _pickupItemCreates, _pickupCountTexts, _cradleObjs, _ruleButton, _itemButtonObj, _soulRecoveryButton,
              _itemDialog, _itemDialogContent, _cradleBonusDialog, _cradleBonusContent, _cradleDetailsDialog,
              _cradleDetailsContent, _soulRecoveryDialog),
       OPTIONAL_FIELDS(_battlePlanBadge, _battlePlanText, _noCradleNote),
       HANDLERS(OnClickPvPButton, OnClickSoulRecovery, OnClickAreaSelectButton, OnClickAreaButton, OnClickRankingButton,
                OnClickReward, OnClickArrivalCompensationButton, OnClickPartyEdit, OnClickRuleButton, OnClickRanking,
                OnClickAcceptanceButton, OnClickItemButton, OnClickBattlePlan, OnClickBack,
                OnClickAffiliasionGaugeSwitch, OnClickItem));

namespace {

constexpr int kGaugeSize = 256;

InvasionInfo* InvasionOrNull() {
    return SharedInvasion().get();
}

// The header is absent while there is no navigator, so callers test the result before they use it.
Ref<InvasionHeader> Header() {
    return InvasionNavigator::IsExist() ? InvasionNavigator::Instance().invasionHeader() : nullptr;
}

// Null when the master data is not loaded or has no such row. The pointer is borrowed from the
// master holder.
const CradleRewardInfo* CradleRow(int rewardMasterId) {
    const auto& holder = PvPHub().pvpMasterHolder;
    return holder ? holder->cradleRewardInfos.Find(rewardMasterId).get() : nullptr;
}

} // namespace

// The season check compares this id with the current season's. The ward's first event counts; 0
// stands for no ward or no event.
int PvPTopManager::EventId() const {
    const auto& ward = _pvpData ? _pvpData->wardData : nullptr;
    return ward && !ward->eventId.empty() ? ward->GetEventId(0) : 0;
}

int PvPTopManager::InvasionId() const {
    return InvasionOrNull() ? InvasionOrNull()->GetInvasionId() : 0;
}

void PvPTopManager::Open() {
    InvasionPages::OnOpen();
    Super::Open();
}

void PvPTopManager::Close() {
    // The dialogs are hidden along with the page, so that neither is still showing when the page
    // opens again.
    _itemDialog->object().SetActive(false);
    _soulRecoveryDialog->object().SetActive(false);
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().SetEnableInvasionHeader(false);
    }
    Super::Close();
}

// The back key peels off one layer at a time: the soul recovery dialog first, then the item
// dialog, and only with both closed does it leave the page.
void PvPTopManager::BackKeyClose() {
    if (_soulRecoveryDialog->object().active()) {
        _soulRecoveryDialog->Close();
    } else if (_itemDialog->IsShown()) {
        _itemDialog->onClickClose();
    } else {
        OnClickBack();
    }
}

void PvPTopManager::SetData(Callback<void(Status)> pvpButton, Callback<void()> onAreaSelectButtonCallback,
                            Callback<void(int)> onAreaButtonCallback, Callback<void(int)> onRankingButtonCallback,
                            Callback<void(int, RewardType)> onRewardButtonCallback,
                            Callback<void(bool)> onHistoryCallback) {
    BattleHub().battleInfo->isMilestone = false;
    _onPvPButtonCallback = std::move(pvpButton);
    _onAreaSelectButtonCallback = std::move(onAreaSelectButtonCallback);
    _onAreaButtonCallback = std::move(onAreaButtonCallback);
    _onRankingButtonCallback = std::move(onRankingButtonCallback);
    _onRewardCallback = std::move(onRewardButtonCallback);
    _onHistoryCallback = std::move(onHistoryCallback);
    _onBackCallback = Bind(&PvPTopManager::OnClickBack);
    // SharedPvP must already hold its data, because the rest of this method and the later
    // callbacks read through this pointer without a test.
    _pvpData = SharedPvP().get();
    // Flags left from an earlier showing would open old rewards again.
    _isOpenCounterRewardDialog = _isOpenMedalRewardDialog = false;
    _isOpenRankingRewardDialog = _isOpenRateBonusRewardDialog = false;

    Marquee::Set(Localize("HO_DIS_TIT_23"));
    // Covers the page while requests and reward dialogs run; InitUI or ClosePvPUI takes it away.
    _blackCover->SetActive(true);
    SetBackTransitMode();
    if (_battlePlanBadge && _battlePlanText && InvasionOrNull()) {
        FooterInvasionSubMenu::EnableBattlePlanBadge(*InvasionOrNull(), &*_battlePlanBadge, &*_battlePlanText);
    }

    InvasionBattleInfo& battle = BattleHub().battleInfo->invasionBattleInfo;
    // The reward and cradle requests later read the invasion id from here and not from the
    // invasion model.
    battle.invasionId = InvasionId();
    battle.wardNumber = InvasionOrNull() ? InvasionOrNull()->GetSelectedWardNumber() : 0;
    _pvpData->SetCurrentPvPInfo();
    // EventId reads the ward stored here, so this must come before the season check below.
    _pvpData->wardData = InvasionOrNull() ? InvasionOrNull()->GetSelectedWardData() : nullptr;

    const auto season = _pvpData->CurrentPvP();
    // With no season, or a ward whose event is a different one, there is nothing to ask the server
    // for. InitUI repeats this test and shows the closed page.
    if (!season || season->pvpId != EventId()) {
        InitUI();
        return;
    }
    // The unfinished fight goes first. In that case isRequestPvPTop is not even read, so a pending
    // refresh stays pending for the next opening.
    if (std::exchange(_pvpData->isRequestPvPBattleAfter, false)) {
        ReportUnfinishedBattle();
    } else if (std::exchange(_pvpData->isRequestPvPTop, false)) {
        RequestPvPGetDataApiCall(Bind(&PvPTopManager::RequestRecieveReward));
    } else {
        // The data at hand is used as it is. The flag is cleared so that a later fetch does not
        // take itself for the one after a result.
        _pvpData->isRequestPvPResultAfter = false;
        RequestRecieveReward();
    }
}

// Stores the player's season data and the ranking and rate notices, applies changes to the
// player's belongings, and then brings the ward on the page and the one on the server into
// agreement. endCallback may be empty; it runs once at the end, or not at all when a fight still
// has to be reported.
void PvPTopManager::RequestPvPGetDataApiCall(Callback<void()> endCallback) {
    PvPDataInfo::RequestPvPGetData(
        EventId(), InvasionId(), Bind([this, endCallback](std::shared_ptr<Response_pvp_getdata> response) {
            _pvpData->userData = response;
            _pvpData->SetStatus(Status(response->player.pvpStatus));
            _isOpenRankingRewardDialog = response->rankingReward.HasMessage();
            _rankingReward = response->rankingReward;
            _isOpenRateBonusRewardDialog = response->rateBonusReward.HasMessage();
            _rateBonusReward = response->rateBonusReward;
            // The update is applied as a whole only when it lists units; with an empty unit list
            // its player and items are passed over too. An empty item list is never handed on, so
            // the current items stay.
            if (response->updateInfo && !response->updateInfo->units.empty()) {
                const PvpUpdateInfo& update = *response->updateInfo;
                if (update.player) {
                    UserData& user = Player().userData;
                    user.jewel = update.player->jewel;
                    user.coin = update.player->coin;
                    user.friendPoint = update.player->friendPoint;
                    UserInfoHub().UpdateUserInfo();
                }
                if (!update.items.empty()) {
                    Player().SetItemList(update.items);
                }
                Player().SetUnitList(update.units);
            }
            _pvpData->_isPlayedAnimRateChange = false;
            const int ward = _pvpData->wardData ? _pvpData->wardData->wardNumber : 0;
            if (_pvpData->isRequestPvPBattleAfter) {
                // The unreported fight is settled first; its report leads on.
                return;
            }
            // Right after a result the server's area wins; otherwise the ward chosen here does. If
            // the server says 3 and the page shows 5, the first case makes 3 the last selected
            // ward and goes on at once, while the second saves 5 to the server.
            if (std::exchange(_pvpData->isRequestPvPResultAfter, false)) {
                if (InvasionOrNull()) {
                    InvasionOrNull()->SetLastSelectWard(response->player.areaNumber);
                }
            } else if (response->player.areaNumber != ward) {
                PvPDataInfo::RequestPvPSaveArea(ward, [endCallback](std::shared_ptr<Response_pvp_save_area>) {
                    if (endCallback) {
                        endCallback();
                    }
                });
                // The save's own callback runs endCallback, so leaving here keeps it from running
                // twice, and from running before the area is saved.
                return;
            }
            if (endCallback) {
                endCallback();
            }
        }));
}

// Closes a fight that was never reported by recording it as a loss. An end token must be fetched
// first, because the result request carries it. Both requests use the category, hash and opponent
// copied here, so a change to the shared data between them cannot mix two fights.
void PvPTopManager::ReportUnfinishedBattle() {
    const PvPDataInfo::PvPBattleCategory category = _pvpData->pvpBattleCategory;
    const std::string hash = _pvpData->pvpHash;
    const std::string opponent = std::to_string(_pvpData->pvpOpponentData.userId);
    PvPDataInfo::RequestPvPTokenCreate(
        category, PvPDataInfo::PvPTokenType::End, hash,
        Bind([this, category, hash, opponent](std::shared_ptr<Response_pvp_token_create> token) {
            _pvpData->pvpToken = token->pvpBattleToken;
            PvPDataInfo::RequestPvPResult(
                InvasionId(), EventId(), _pvpData->pvpToken, int(PvPDataInfo::PvPBattleResult::Lose), opponent, hash,
                Bind([this, category](std::shared_ptr<Response_pvp_battleresult>) {
                    // Only an escape battle gets this extra step: the player is set back to
                    // joined, and a retire record is made for the medals lost. With 1200 medals
                    // before and 1150 now, the record says 50.
                    if (category == PvPDataInfo::PvPBattleCategory::Escape) {
                        _pvpData->SetStatus(Status::Join);
                        _pvpData->isPlayRebootAnim = true;
                        auto retire = std::make_shared<Response_pvp_escape_retire>();
                        const int before = _pvpData->pastUserData ? _pvpData->pastUserData->player.pvpMedal : 0;
                        retire->losePvPMedal = before - _pvpData->userData->player.pvpMedal;
                        _pvpData->ResEscapeRetire = std::move(retire);
                    }
                    // Leads into the same reward chain as the other ways through SetData.
                    RequestRecieveReward();
                }));
        }));
}

// The reward chain.

void PvPTopManager::RequestRecieveReward() {
    // Starts the reward chain: the counter notice, then the medal rewards one by one, then a check
    // for further rewards, then the cradle, and last InitUI. The index is reset along with the new
    // list, as this request can run more than once in a showing.
    PvPDataInfo::RequestPvPRecieveReward(BattleHub().battleInfo->invasionBattleInfo.invasionId, EventId(),
                                         Bind([this](std::shared_ptr<Response_pvp_getreward> response) {
                                             _isOpenCounterRewardDialog = response->counterReward.HasMessage();
                                             _counterRewardInfo = response->counterReward;
                                             _isOpenMedalRewardDialog = !response->reachedReward.empty();
                                             _medalRewardInfo = response->reachedReward;
                                             _medalRewardInfoCount = 0;
                                             OpenCounterRewardDialog();
                                         }));
}

// Returns whether a dialog was opened. onClose runs only when that dialog is closed, so after a
// false result nothing follows from here.
bool PvPTopManager::OpenRewardNotice(const CounterReward& reward, bool withJingle, Callback<void()> onClose) {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::S);
    if (!dialog) {
        return false;
    }
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->SetSize(DialogSizeType::M);
    dialog->CreateCloseDialog(reward.subject, reward.body, Localize("HO_BTN_04"), [onClose](int) {
        if (onClose) {
            onClose();
        }
    });
    if (withJingle) {
        Sound().PlayJingle(JingleInfoId::GashaNoraml);
    }
    return true;
}

void PvPTopManager::OpenCounterRewardDialog() {
    // The flag is taken as it is read, so the notice is shown once for each response that brings
    // one.
    if (!std::exchange(_isOpenCounterRewardDialog, false)) {
        OpenMedalRewardDialog();
        return;
    }
    OpenRewardNotice(_counterRewardInfo, true, Bind(&PvPTopManager::OpenMedalRewardDialog));
}

// Shows one reward for each call and passes itself as the closing action. With three rewards the
// calls show entries 0, 1 and 2, and the fourth finds the index at 3 and moves on. If a dialog
// cannot be made, the remaining rewards are skipped and the chain goes on.
void PvPTopManager::OpenMedalRewardDialog() {
    if (_isOpenMedalRewardDialog && _medalRewardInfoCount < int(_medalRewardInfo.size())) {
        const Ref<PvPArrivalCompensationDialog> dialog = DialogManager::CreatePvPGetRewardDialog();
        if (dialog) {
            dialog->CreatDialog(_medalRewardInfo[size_t(_medalRewardInfoCount)], _pvpData->userData->player.pvpMedal,
                                Bind(&PvPTopManager::OpenMedalRewardDialog));
            Sound().PlayJingle(JingleInfoId::GashaNoraml);
            ++_medalRewardInfoCount;
            return;
        }
    }
    _isOpenMedalRewardDialog = false;
    CheckGetReward();
}

void PvPTopManager::CheckGetReward() {
    const auto& notice = NoticeHub().updateNotice;
    // While the notice says that more can be collected, the chain starts again from the request;
    // only then does the cradle get its turn.
    if (notice && notice->canGetPvPReward) {
        RequestRecieveReward();
    } else {
        CheckCradleGauge();
    }
}

void PvPTopManager::CheckCradleGauge() {
    const auto& treasures = _pvpData->userData->pvpTreasures;
    if (!treasures.empty() && _pvpData->Status() != Status::NonJoin) {
        const CradleRewardInfo* row = CradleRow(treasures.front().rewardMasterId);
        // A cradle opens once its points reach the row's key: with a key of 100, 99 points are not
        // enough and 100 are. A missing row or a key of 0 means there is no threshold to reach,
        // and the page is drawn at once.
        if (row && row->key != 0 && treasures.front().point >= row->key) {
            OpenCradleBonusDialog();
            return;
        }
    }
    InitUI();
}

// The list of treasures must not be empty, as its first entry is read here; CheckCradleGauge has
// made sure of that before it calls.
void PvPTopManager::OpenCradleBonusDialog() {
    Sound().PlaySeWindowOpen();
    PvPDataInfo::RequestPvPCradleOpen(
        BattleHub().battleInfo->invasionBattleInfo.invasionId, EventId(), _pvpData->userData->pvpTreasures.front().no,
        Bind([this](std::shared_ptr<Response_pvp_treasure_open> response) {
            // Closing this dialog is what leads on to InitUI, so the black cover stays until then.
            _cradleBonusDialog->Open(Bind(&PvPTopManager::InitUI));
            // The details are opened by a later click, after this response handler has returned,
            // so the click handler keeps its own copy of the opened treasures.
            const auto opened = response->openTreasures;
            _cradleBonusContent->SetData(response->subject, response->body, response->itemIcons, Bind([this, opened] {
                                             _cradleDetailsDialog->Open();
                                             _cradleDetailsContent->SetData(opened);
                                         }));
            Sound().PlayJingle(JingleInfoId::GashaNoraml);
            if (InvasionOrNull() && response->player) {
                // The count and the spend time are passed together, because CountSouls works out
                // the souls owned from that pair.
                InvasionOrNull()->UpdateInvasionSoul(response->player->pvpTicket,
                                                     response->player->pvpTicketSpendUtcTime);
            }
        }));
}

void PvPTopManager::OpenRankingRewardDialog() {
    // If the ranking notice opens, its closing leads to the rate bonus. If there is none, or the
    // dialog cannot be made, the rate bonus comes straight away, so it is never dropped or shown
    // twice.
    if (std::exchange(_isOpenRankingRewardDialog, false) &&
        OpenRewardNotice(_rankingReward, false, Bind(&PvPTopManager::OpenRateBonusRewardDialog))) {
        return;
    }
    OpenRateBonusRewardDialog();
}

void PvPTopManager::OpenRateBonusRewardDialog() {
    if (std::exchange(_isOpenRateBonusRewardDialog, false)) {
        // The last of these notices, so nothing follows when it closes.
        OpenRewardNotice(_rateBonusReward, false, {});
    }
}

// The page.

void PvPTopManager::InitUI() {
    // Draws the whole page from the shared data. It can run more than once in a showing, so the
    // gauge and the soul area are kept once made, and the pickup icons are replaced. The userData
    // read below must be present by then.
    const auto season = _pvpData->CurrentPvP();
    if (!season || season->pvpId != EventId()) {
        ClosePvPUI();
        return;
    }
    _blackCover->SetActive(false);
    _closedSeasonObj->SetActive(false);
    if (const Ref<InvasionHeader> header = Header()) {
        header->SetEnablePvPData(*season, Bind(&PvPTopManager::OnClickRuleButton), [] {});
    }

    const int ward = _pvpData->wardData ? _pvpData->wardData->wardNumber : 0;
    _wardAreaText->SetText(Localize("HO_INV_COM_07", ward));
    // The event's bar above names the same bonuses, one at a time, in its rotating line; both are kept, as the bar
    // tells the event's effects on every content page and this strip gathers the ward's all at once.
    // Each bonus name ends its line; kept, the last break would shrink the two names to fit a third, empty line.
    _wardBonusText->SetText(
        Localize("HO_INV_COM_08", InvasionOrNull() ? TrimEnd(InvasionOrNull()->GetInvasionBonusText()) : ""));
    const auto area = PvPHub().pvpMasterHolder ? PvPHub().pvpMasterHolder->GetAreaInfo(season->pvpId, ward) : nullptr;
    _wardEffectText->SetText(Localize("HO_INV_COM_09", area ? Localize(area->textTag) : std::string()));
    // Hidden until the new texture has arrived, so that an earlier banner does not stand in for
    // this season's.
    _bannerImage->object().SetActive(false);
    LoaderHub().PutImageFromUrl(season->bannerURL, Bind([this](std::shared_ptr<Texture> texture) {
                                    _bannerImage->SetTexture(texture);
                                    _bannerImage->object().SetActive(true);
                                }),
                                [] {});

    AffiliationGaugeCreate();
    if (_affiliationGauge) {
        _affiliationGauge->object().SetActive(true);
        _affiliationGauge->SetSymbol(AffiliationGauge::SymbolCharaPos::None);
        // Each drawing starts with the gauge for all areas, whichever view the player had switched
        // to before.
        _affiliasionGaugeAllArea = true;
        AffiliasionGaugeChange();
    }

    const PvpPlayerData& player = _pvpData->userData->player;
    const bool joined = player.pvpStatus != 0;
    // Until the player's first match of the season they have no place and no medals to tell: a dash stands for each.
    _rankText->SetText(Localize("HO_PVP_71", joined ? Format("{0:#,0}", player.pvpRanking) : std::string("-")));
    _medalText->SetText(Localize("HO_PVP_72", joined ? Format("{0:#,0}", player.pvpMedal) : std::string("-")));

    const auto& treasures = _pvpData->userData->pvpTreasures;
    const bool hasCradle = !treasures.empty() && joined;
    // A player who has no cradle yet reads how one comes, in place of an empty gauge.
    if (_noCradleNote) {
        _noCradleNote->SetActive(!hasCradle);
    }
    if (hasCradle) {
        const PvpTreasureData& cradle = treasures.front();
        for (std::size_t i = 0; i < _cradleObjs.size(); ++i) {
            // Treasure ids count from 1 and the objects from 0: id 2 lights the object at index 1
            // and hides the others.
            _cradleObjs[i]->SetActive(int(i) == cradle.treasureId - 1);
        }
        const CradleRewardInfo* row = CradleRow(cradle.rewardMasterId);
        // Reads as points over the points needed, such as "30/100"; a missing row shows 0 as the
        // goal.
        _cradlePointText->SetText(Format("{0}/{1}", cradle.point, row ? row->key : 0));

        const auto& pickups = season->treasureIdPickups;
        const auto found = std::ranges::find(pickups, cradle.treasureId, &PvpData::TreasureIdPickups::treasureId);
        // The pickup list of this very cradle is preferred, then the first list of the season.
        // With no lists at all the pointer is null, the count is 0 and the slots stay hidden.
        const auto* pickup = found != pickups.end() ? &*found : pickups.empty() ? nullptr : &pickups.front();
        const std::size_t count = pickup ? pickup->rewards.size() : 0;
        // The items are sized by the rewards and the icons by the slots. With 2 rewards and 4
        // slots, the last 2 slots are hidden and have no item; rewards beyond the slots are not
        // shown.
        _pickupItem.assign(count, ItemData());
        _pickupIcons.resize(_pickupObjs.size());
        for (std::size_t i = 0; i < _pickupObjs.size(); ++i) {
            _pickupObjs[i]->SetActive(i < count);
            if (i >= count) {
                continue;
            }
            const auto& reward = pickup->rewards[i];
            _pickupItem[i] = ItemData(reward.itemCategory, reward.itemId, reward.amount, reward.itemLevel);
            if (_pickupIcons[i]) {
                // An icon from an earlier drawing is removed before a new one takes its slot;
                // otherwise both would lie on top of each other.
                Destroy(_pickupIcons[i]);
            }
            _pickupIcons[i] = _pickupItemCreates[i]->Create();
            if (const Ref<ItemCreate> icon = _pickupIcons[i]->GetComponentInTree<ItemCreate>()) {
                // The handlers hold a reference to the page that they test at the click, and a
                // copy of the slot number, since the loop's counter is gone by then. The three
                // forms differ only in what the icon passes; they all lead to OnClickItem.
                const Ref<PvPTopManager> page = this;
                const int slot = int(i);
                icon->SetOnClickCallback(
                    [page, slot](Ref<HomeUnitIcon>, HomeUnitIcon::Unit) {
                        if (page) {
                            page->OnClickItem(slot);
                        }
                    },
                    [page, slot](HomeUnitIcon::Unit) {
                        if (page) {
                            page->OnClickItem(slot);
                        }
                    },
                    [page, slot](const ItemData&) {
                        if (page) {
                            page->OnClickItem(slot);
                        }
                    },
                    {});
                icon->SetData(_pickupItem[i], false);
            }
            _pickupCountTexts[i]->SetText(TextUtility::GetxNum(reward.amount));
        }
    } else {
        for (const Ref<SceneObject>& cradle : _cradleObjs) {
            cradle->SetActive(false);
        }
        for (const Ref<SceneObject>& slot : _pickupObjs) {
            slot->SetActive(false);
        }
        _cradlePointText->SetText("");
    }

    _battleButtonObj->SetActive(true);
    const auto& chain = player.chainBattleStatus;
    // The chain record may be missing, which counts as no run. A run needs at least one win, and
    // it decides both the win count area and the battle button's text.
    const bool inRun = chain && chain->winCount > 0;
    _winCountArea->SetActive(inRun);
    if (inRun) {
        _winCountText->SetText(std::to_string(chain->winCount));
    }
    _battleButtonText->SetText(Localize(inRun ? "PVP_030" : "PVP_029"));

    _termText->SetText("");
    _ruleButton->SetInteractable(true);
    SetEnableItemButton(true);
    // PvPItemDialog::OnClickToStore sets this flag before its transit. It is cleared as it is
    // read, so the dialog opens by itself only once.
    if (std::exchange(_pvpData->isOpenItemDialog, false)) {
        OnClickItemButton();
    }

    if (!_soulManager) {
        _soulManager = _soulAreaCreate->Create()->GetComponentInTree<PvPSoulManager>();
    }
    if (_soulManager) {
        // Init runs on each drawing, even with the soul area already made, and so takes up the
        // stored choice and the souls owned anew.
        _soulManager->Init(Bind(&PvPTopManager::SetWinCountBonusText));
        _soulManager->SetRecoveryButton(_soulRecoveryButton);
    }
    // Needs the choice that Init has just settled, and Init does not run its callback.
    SetWinCountBonusText();
    BoostItemUI();
}

// Shows the page without a season. It reads nothing from userData, because SetData comes here
// without having fetched any.
void PvPTopManager::ClosePvPUI() {
    _blackCover->SetActive(false);
    _rankText->SetText(Localize("HO_PVP_CSO_OPY_RNK_01", "-"));
    _medalText->SetText(Localize("HO_PVP_06", "-"));
    for (const Ref<SceneObject>& cradle : _cradleObjs) {
        cradle->SetActive(false);
    }
    _cradlePointText->SetText("- / -");
    if (_noCradleNote) {
        _noCradleNote->SetActive(false);
    }
    for (const Ref<SceneObject>& slot : _pickupObjs) {
        slot->SetActive(false);
    }
    _winCountArea->SetActive(false);
    if (const Ref<InvasionHeader> header = Header()) {
        header->SetNotPvPData(Bind(&PvPTopManager::OnClickRuleButton));
    }
    // The gauge is made, if it can be, and then hidden at once; a later InitUI with a season shows
    // the same one.
    AffiliationGaugeCreate();
    if (_affiliationGauge) {
        _affiliationGauge->object().SetActive(false);
    }
    _battleButtonObj->SetActive(false);
    _ruleButton->SetInteractable(false);
    SetEnableItemButton(false);
    _closedSeasonObj->SetActive(true);
}

// Both values give a hidden button. The item dialog can still open through isOpenItemDialog in
// InitUI.
void PvPTopManager::SetEnableItemButton(bool) const {
    _itemButtonObj->SetActive(false);
}

void PvPTopManager::AffiliationGaugeCreate() {
    // Made only once, and not before the invasion data is there, since the settings of the two
    // sides come from it.
    if (_affiliationGauge || !InvasionOrNull()) {
        return;
    }
    const Ref<SceneObject> made = _affiliationGaugeCreate->Create();
    _affiliationGauge = made ? made->GetComponentInTree<AffiliationGauge>() : nullptr;
    if (!_affiliationGauge) {
        return;
    }
    std::vector<ForceSetting> settings;
    for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
        // A side without a setting is left out, so the gauge may get fewer than two entries, with
        // Drevan ahead of Human.
        if (const ForceSetting* setting = InvasionOrNull()->GetTargetForceSetting(side)) {
            settings.push_back(*setting);
        }
    }
    _affiliationGauge->Initialize(settings, kGaugeSize);
}

void PvPTopManager::AffiliasionGaugeChange() {
    if (!_affiliationGauge || !InvasionOrNull()) {
        return;
    }
    if (_affiliasionGaugeAllArea) {
        _affiliationAreaText->SetText(Localize("HO_PVP_75"));
        const auto season = _pvpData->CurrentPvP();
        // The gauge takes all wards of the season's event here, and only the selected ward in the
        // other view.
        _affiliationGauge->SetPoint(InvasionOrNull()->GetPvPWardDatas(season ? season->pvpId : 0));
    } else {
        const int ward = _pvpData->wardData ? _pvpData->wardData->wardNumber : 0;
        _affiliationAreaText->SetText(Localize("HO_INV_COM_07", ward));
        // Without a ward the label still changes, but the gauge keeps the points it had.
        if (_pvpData->wardData) {
            _affiliationGauge->SetPoint({_pvpData->wardData});
        }
    }
    _affiliationGauge->SetDisp("");
}

void PvPTopManager::OnClickAffiliasionGaugeSwitch() {
    _affiliasionGaugeAllArea = !_affiliasionGaugeAllArea;
    Sound().PlaySeWindowOpen();
    AffiliasionGaugeChange();
}

// Also bound as the soul manager's callback, so that the header follows the plus and minus
// buttons.
void PvPTopManager::SetWinCountBonusText() {
    const auto& chain = _pvpData->userData->player.chainBattleStatus;
    const int wins = chain ? chain->winCount : 0;
    const int souls = _soulManager ? _soulManager->nowRateSoul() : 0;
    // The souls chosen count on top of the wins so far: a run of 3 wins with 2 souls chosen asks
    // for the bonus at 5. Without a chain record or a soul manager, that part is 0.
    const std::vector<std::string> lines = SetWinCountBonus(wins + souls);
    if (const Ref<InvasionHeader> header = Header()) {
        header->SetPvPWinCountBonusData(lines);
    }
}

void PvPTopManager::BoostItemUI() {
    _boostDataList.clear();
    const int now = TimeManager::GetNowUtcTime();
    for (const ItemKind kind : {ItemKind::CradleAppearanceRate, ItemKind::CradleOpenRate}) {
        for (const BoostData& effect : PlayerItemEffects().GetEffectItems(kind)) {
            // A boost that ends at this very second is already over, the same rule as in
            // PvPItemListItem::OnClickUseButton.
            if (effect.endUtcTime > now) {
                _boostDataList.push_back(effect);
            }
        }
    }
}

// Where the page goes back to.

void PvPTopManager::SetBackTransitMode() {
    // The page that opened this one.
    const TransitMode previous =
        PageNavigator::IsExist() ? PageNavigator::Instance().previousTransitMode() : transit::Home_InvasionTop;
    OpenWayBack([previous](TransitMode kept) {
        return InvasionPages::BackMode(previous, transit::Home_InvasionList_PvP, kept);
    });
}

// Buttons.

void PvPTopManager::OnClickPvPButton() {
    const InvasionSoul* souls = InvasionOrNull() ? &InvasionOrNull()->invasionSoul : nullptr;
    const int chosen = std::atoi(_pvpData->pvpAssultLevel.c_str());
    // The plus and minus buttons can choose up to the most souls one can hold, so the choice may
    // exceed those owned: with 2 owned and 4 chosen, recovery is offered instead of a battle. Zero
    // is tested by itself because text that is no number turns into a choice of 0, which would
    // pass the comparison.
    if (!souls || souls->nowPvPTicket == 0 || souls->nowPvPTicket < chosen) {
        OnClickSoulRecovery();
        return;
    }
    if (_onPvPButtonCallback) {
        _onPvPButtonCallback(_pvpData->Status());
    }
}

void PvPTopManager::OnClickSoulRecovery() {
    _soulRecoveryDialog->object().SetActive(true);
    _soulRecoveryDialog->SetData(
        Localize("PVP_015"),
        [] {
            // The shop is looked up when the player agrees, not when the dialog opens, and without
            // it nothing happens.
            if (ShopPages::IsExist()) {
                if (const Ref<ShopManager> shop = ShopPages::Instance().GetShopInstance()) {
                    shop->RecoverSoul();
                }
            }
        },
        Bind([this] { _soulRecoveryDialog->Close(); }), [] { InvasionContents::OpenCautionDialog(); });
}

void PvPTopManager::OnClickAreaSelectButton() {
    if (_onAreaSelectButtonCallback) {
        _onAreaSelectButtonCallback();
    }
}

void PvPTopManager::OnClickAreaButton() {
    if (_onAreaButtonCallback) {
        // Passes the area in the player's fetched data, which need not be the ward shown on the
        // page.
        _onAreaButtonCallback(_pvpData->userData->player.areaNumber);
    }
}

void PvPTopManager::OnClickRankingButton() {
    // Reset before the callback runs, so that an earlier pick from the history does not linger
    // beside this event's id. The two reward buttons below do the same.
    _pvpData->CurrentSelectHistoryPvPId = -1;
    if (_onRankingButtonCallback) {
        _onRankingButtonCallback(EventId());
    }
}

void PvPTopManager::OnClickReward() {
    _pvpData->CurrentSelectHistoryPvPId = -1;
    if (_onRewardCallback) {
        // Shares its callback with the arrival button; only the reward type tells the two apart.
        _onRewardCallback(EventId(), RewardType::Ranking);
    }
}

void PvPTopManager::OnClickArrivalCompensationButton() {
    _pvpData->CurrentSelectHistoryPvPId = -1;
    if (_onRewardCallback) {
        _onRewardCallback(EventId(), RewardType::Arrival);
    }
}

void PvPTopManager::OnClickPartyEdit() {
    // Runs the history callback given to SetData, with true.
    if (_onHistoryCallback) {
        _onHistoryCallback(true);
    }
}

void PvPTopManager::OnClickRuleButton() {
    WebViewDialogManager::CreateCloseDialog(
        QvApi::MakeWebViewURL("info/pvp/pvprule", QvApi::WebViewArgs{{"pvpId", std::to_string(EventId())}}),
        DialogSizeType::L, Localize("PVP_026"));
}

void PvPTopManager::OnClickRanking() {
    CreateRankingDialog();
}

void PvPTopManager::CreateRankingDialog() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog("PvPランキング", "WebViewで表示する");
}

void PvPTopManager::OnClickItemButton() {
    _itemDialog->Open([] {});
    // Both actions are bound anew each time the rows are filled, since the rows store them.
    _itemDialogContent->SetData(Bind(&PvPTopManager::OnUseItem), Bind(&PvPTopManager::OnReuseItem));
}

void PvPTopManager::OnClickBattlePlan() {
    Sound().PlaySeOk();
    LeaveForDetour();
    InvasionNavigator::Instance().TransitToInvasionForBoost(BoostCategory::Pvp);
}

void PvPTopManager::OnClickBack() {
    // Reached from the back button and from BackKeyClose once both dialogs are closed.
    InvasionPages::GoBack(wayBack());
}

void PvPTopManager::OnClickItem(int slot) {
    // The slot number was fixed when the icon was made, while InitUI may since have filled the
    // list with fewer items.
    if (slot < 0 || slot >= int(_pickupItem.size())) {
        return;
    }
    const ItemData& item = _pickupItem[size_t(slot)];
    using enum ItemKind;
    switch (item.category) {
    case Unit:
        Sound().PlaySeWindowOpen();
        // The unit detail is optional: without its page, or without data for the unit, the click
        // only plays its sound.
        if (UnitPages::IsExist() && UnitPages::Instance().GetUnitDetailInstance()) {
            if (const auto unit = item.GetCharaParam()) {
                UnitPages::Instance().OpenUnitDetail(*unit, UnitDetailMode::PointShop, [] {});
            }
        }
        break;
    case Attachment:
        if (const auto attachment = item.GetAttachment()) {
            DialogManager::OpenAttachmentDialog(attachment, [] {}, AttachmentDialog::DetailMode::PlayerAttachment);
        }
        break;
    case Ticket:
    case Expendable:
    case StatusUpeer:
    case ZoPoint:
    case ResonanceMaterial:
    case CradleAppearanceRate:
    case CradleOpenRate:
    case EquipMaterial:
    case BattlePlanMaterial:
    case Promotor:
    case BuildupMaterial:
    case Instant:
    case AreaFightTicket:
    // These kinds share one dialog, which is given the item itself; units and attachments have
    // their own above.
    case Various: DialogManager::OpenAttachmentDialog(std::optional<ItemData>(item), true); break;
    default: break;
    }
}

void PvPTopManager::OnUseItem(const ItemData& item) {
    if (const Ref<ItemUseResultDialog> dialog = DialogManager::CreateItemUseResultDialog()) {
        // Must come before the rows are refilled: item refers to the data held by the row that was
        // used, and SetData below overwrites it.
        dialog->SetData(item, 1);
    }
    _itemDialogContent->SetData(Bind(&PvPTopManager::OnUseItem), Bind(&PvPTopManager::OnReuseItem));
    // The boost just started has to join the list of running ones.
    BoostItemUI();
}

void PvPTopManager::OnReuseItem(const BoostData& boost, const ItemInfo& info, Callback<void()> done) {
    if (const Ref<ItemOverWriteDialog> dialog = DialogManager::CreateItemOverWriteDialog()) {
        // done is the row's RequestUseItem. It is only passed on, so the item is not used until
        // the dialog calls it, and not at all if no dialog could be made.
        dialog->SetData(boost, info, std::move(done));
    }
}

} // namespace drevan
