/*
 * Runs the page of the current legion battle: banner, term, the player's standing, entry cost,
 * affiliation gauge and countdown, with the ways on to the fight, the practice list, the ranking
 * and the history. SetData stores the callbacks and calls Init, which picks the current battle
 * and, when isRequestAreaFightTop is set, fetches the player's data before ShowPage draws. Coming
 * back from a subpage goes through OnBackToTop, which sets that flag again, while OnFrame renews
 * just the countdown. The page reads the battle through _areaFightInfo, which Init sets, so
 * SetData must come before any button is used.
 */
#include "areafight/lobby/top/area_fight_top_manager.h"

#include "api/addresses.h"
#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/lobby/practice/area_fight_practice_match_top.h"
#include "areafight/server/area_fight_calls.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "gacha/shop/dialogs/purchase_confirm_dialog.h"
#include "invasion/footer/footer_invasion_sub_menu.h"
#include "invasion/header/invasion_header.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/scene/invasion_pages.h"
#include "invasion/top/affiliation_gauge.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_login.h"
#include "shell/shared_objects_user_info.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/template_create.h"
#include "units/detail/unit_pages.h"
#include "units/icons/icon_array_folder.h"
#include "units/items/item_create.h"
#include "units/params/area_fight_chara_param.h"
#include "units/player/player_data.h"

#include <fmt/format.h>

namespace drevan {

// The three optional fields can be empty, and each use tests them first.
SCHEMA(AreaFightTopManager,
       FIELDS(_mainBannerImage, _affiliationCreate, _affiliasionDispAreaText, _termText, _rankText, _ratePointText,
              _recordText, _rateRankImage, _statusText, _possessItemCreate, _spendItemCreate, _spendItemText,
              _spendItemTotalText, _startBtn),
       OPTIONAL_FIELDS(_battlePlanBadge, _battlePlanText, _practiceMatchTop),
       HANDLERS(OnBattleStart, OnPracticeMatchButton, OnCurrentRankingButton, OnHistoryButton, OnClickReward,
                OnClickBattlePlan, OnAffiliasionGaugeSwitch, OnClickBack));

namespace {

constexpr int kDay = 86'400;

// Null without a navigator and also when the navigator has no header, so callers test the result
// once for both.
Ref<InvasionHeader> Header() {
    return InvasionNavigator::IsExist() ? InvasionNavigator::Instance().invasionHeader() : nullptr;
}

// A term's times keep their fixed form, "2027/01/13 15:00(UTC)": the device's own time with its zone's name.
std::string LocalTime(int utc) {
    return DateTimeExtensions::ParseYMD(TimeManager::CalcTimeDifference(utc));
}

} // namespace

AreaFightTopManager::AreaFightTopManager() : WayBack(transit::Home_AreaFightTop, transit::Home_InvasionTop) {}

bool AreaFightTopManager::isOnTransitMode(TransitMode transitMode) const {
    return transitMode == transit::Home_AreaFightTop;
}

void AreaFightTopManager::SetData(Callback<void()> onClickBattleStart, PracticeCallback onClickPracticeMatch,
                                  RankingCallback onClickRanking, HistoryCallback onClickHistory) {
    _onClickBattleStart = std::move(onClickBattleStart);
    _onClickPracticeMatch = std::move(onClickPracticeMatch);
    _onClickRanking = std::move(onClickRanking);
    _onClickHistory = std::move(onClickHistory);
    // Comes last because Init may draw the page at once, when no request is due.
    Init();
}

void AreaFightTopManager::Open() {
    InvasionPages::OnOpen();
    Super::Open();
}

void AreaFightTopManager::Close() {
    InvasionPages::OnClose();
    Super::Close();
}

// The back key takes the same way as the page's button, sound included.
void AreaFightTopManager::BackKeyClose() {
    OnClickBack();
}

void AreaFightTopManager::OnFrame() {
    Super::OnFrame();
    UpdateStatus();
}

void AreaFightTopManager::Init() {
    // Picks the battle before anything reads it. There may be none, so the parts drawn from
    // CurrentAreaFight each deal with null.
    AreaFightHub().areaFightData->SetCurrentAreaFightData();
    // A plain pointer into data that the hub owns; the page must not delete it.
    _areaFightInfo = AreaFightHub().areaFightData.get();
    Marquee::Set(Localize("HO_CONFLICT_MARKER_04"));
    if (const Ref<InvasionHeader> header = Header()) {
        header->SetAreaFightData(_areaFightInfo->CurrentAreaFight().get(), Bind(&AreaFightTopManager::OnRuleButton));
    }
    // Without a pending request the page is drawn from the standing, costs and phase end that the
    // last answer left in the fields.
    if (!_areaFightInfo->isRequestAreaFightTop) {
        ShowPage();
        return;
    }
    // Cleared when the request is sent and not when it is answered, so one setting of the flag
    // leads to one request.
    _areaFightInfo->isRequestAreaFightTop = false;
    AreaFightDataInfo::RequestAreaFightGetUserData(Invasion().GetInvasionId(), _areaFightInfo->CurrentAreaFightId(),
                                                   Bind([this](std::shared_ptr<Response_areafight_getdata> response) {
                                                       // These fields are filled before ShowPage, which
                                                       // draws the standing and the costs and starts the
                                                       // countdown from them.
                                                       _areaFightUserData = response->player;
                                                       _areaFightSpendItem = response->GetSpendItemData();
                                                       _areaFightSubSpendItem = response->GetSubSpendItemData();
                                                       _phaseExpireUtcTime = response->phaseExpireUtcTime;
                                                       ShowPage();
                                                   }));
}

// The transit comes first, since SetBackTransitMode at the end reads the navigator's mode. Without
// a navigator the page is still filled, but no way back is set.
void AreaFightTopManager::ShowPage() {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(transit::Home_AreaFightTop);
    }
    InitAreaFightUI();
    InitInvasionInfo();
    SetBackTransitMode();
}

// The battle may have closed while the ranking, the history or the practice list was open: with none left, back
// leads to the invasion's top rather than to the standing of a battle that is not there.
void AreaFightTopManager::OnBackToTop() {
    AreaFightDataInfo& fight = *AreaFightHub().areaFightData;
    fight.SetCurrentAreaFightData();
    if (!fight.CurrentAreaFight()) {
        if (InvasionNavigator::IsExist()) {
            InvasionNavigator::Instance().TransitToInvasion(true);
        }
        return;
    }
    // Makes Init fetch again, so the standing and the costs are not those from before the player
    // left.
    fight.isRequestAreaFightTop = true;
    Init();
}

void AreaFightTopManager::InitAreaFightUI() {
    InitBanner();
    InitSpendItem();
    InitTerm();
    InitRanking();
    // Done here as well as on each frame, so the countdown is right from the moment the page is
    // drawn.
    UpdateStatus();
}

void AreaFightTopManager::InitBanner() {
    const auto fight = _areaFightInfo->CurrentAreaFight();
    // Hidden until this battle's banner has come, even when one is already held: it may be another battle's.
    _mainBannerImage->object().SetActive(false);
    if (!fight) {
        return;
    }
    // The image is switched on last, after the new texture and its size are set, so the old banner
    // is not seen in between.
    LoaderHub().PutImageFromUrl(fight->bannerURL, Bind([this](std::shared_ptr<Texture> texture) {
                                    _mainBannerImage->SetTexture(texture);
                                    _mainBannerImage->SetNativeSize();
                                    _mainBannerImage->object().SetActive(true);
                                }),
                                [] {}); // A banner that does not come stays hidden.
}

// Keeps one widget per slot, found by the slot's address. The reference into the map is empty on
// the first call, and assigning to it stores the new widget there. The press handler is set only
// at that moment; later calls just change the item shown.
void AreaFightTopManager::SetItem(const Ref<TemplateCreate>& slot, const ItemData& item) {
    Ref<ItemCreate>& widget = _spendItemList[&*slot];
    if (!widget) {
        widget = slot->Create()->GetComponentInTree<ItemCreate>(Include::Inactive);
        widget->SetOnPressItem(Bind([this](const ItemData& pressed) { OnItem(pressed); }));
    }
    widget->SetData(item, false);
}

// Shows what the player holds and what a start costs. If a fight takes 3 of the first item and 2
// are held, the cost shown is the second item with its own number, and the start button stays on
// because that item can be used to recover. With no second item, the cost stays at 3 of the first
// and the button is off.
void AreaFightTopManager::InitSpendItem() {
    SetItem(_possessItemCreate, _areaFightSpendItem);
    // Kept in a field because OnBattleStart decides by the same count that is shown here.
    _possessionItemNum = Player().GetItemPossessionFromId(_areaFightSpendItem.id);
    _spendItemTotalText->SetText(Localize("HO_GSA_12") + std::to_string(_possessionItemNum));
    const bool enough = _possessionItemNum >= _areaFightSpendItem.num;
    const ItemData& cost = !enough && _areaFightSubSpendItem ? *_areaFightSubSpendItem : _areaFightSpendItem;
    SetItem(_spendItemCreate, cost);
    _spendItemText->SetText(Localize("HO_GSA_12") + std::to_string(cost.num));
    _startBtn->SetInteractable(enough || _areaFightSubSpendItem.has_value());
}

void AreaFightTopManager::InitTerm() {
    const auto fight = _areaFightInfo->CurrentAreaFight();
    // Without a battle the text is emptied, so no earlier term stays on the page.
    _termText->SetText(fight ? Localize("HO_DIS_104", LocalTime(fight->releaseUtcTime), LocalTime(fight->expireUtcTime))
                             : "");
}

// With no battle, the three texts get the placeholder and the rank image is emptied and switched
// off, so nothing of an earlier standing remains.
void AreaFightTopManager::InitRanking() {
    if (!_areaFightInfo->CurrentAreaFight()) {
        const std::string none = Localize("HO_TEA_STR_CHA_INFO02");
        _rankText->SetText(none);
        _ratePointText->SetText(none);
        _recordText->SetText(none);
        _rateRankImage->SetSprite(nullptr);
        _rateRankImage->SetEnabled(false);
        return;
    }
    const AreaFightUserData& user = _areaFightUserData;
    // A player who has not fought in this battle has no place yet: the place's form then holds the placeholder.
    _rankText->SetText(Localize("HO_RNK_22", user.ToPlaceString()));
    std::string rate = std::to_string(user.ratePoint);
    // The points still missing are added only when there are some: 1520 points with 80 to go shows
    // both numbers, while 0 to go shows 1520 alone.
    if (user.nextRateRankPoint > 0) {
        rate += Localize("HO_CONFLICT_RESULT_07", user.nextRateRankPoint);
    }
    _ratePointText->SetText(rate);
    const auto sprite = IconArrayFolder::GetAreaFightRateRankSprite(user.rateRank).Load();
    _rateRankImage->SetSprite(sprite);
    // If no sprite comes for this rank, the image is switched off instead of staying on without
    // one.
    _rateRankImage->SetEnabled(bool(sprite));
    std::string record = Localize("HO_CONFLICT_19", user.totalBattleCount, user.winCount);
    // A run of wins is mentioned from the second win on; a single win adds nothing.
    if (user.chainWinCount >= 2) {
        record += Localize("HO_CONFLICT_48", user.chainWinCount);
    }
    _recordText->SetText(record);
}

// Gives the time left in the text named by key. With 86400 seconds left it still uses the form of
// GetRemainTimeString; with 86399 it shows the clock 23:59:59, and with 3725 it shows 01:02:05. At
// the very end second it shows 00:00:00, and after that bare dashes without the key's text.
std::string AreaFightTopManager::CountDownText(int endUtcTime, int now, const std::string& key) {
    // Tested before the others, because an end this far off stands for no end and gets no
    // countdown.
    if (endUtcTime >= kPermanentUtcTime) {
        return "";
    }
    if (endUtcTime < now) {
        return "--:--:--";
    }
    const int left = endUtcTime - now;
    if (left >= kDay) {
        return Localize(key, TimeUtil::GetRemainTimeString(left, TimeUtil::TimeStringFlag::All, true));
    }
    // Whole days have returned above, so the hours are at most 23 and two digits are enough.
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
    return Localize(key, Localize("HO_TIME_10", clock));
}

void AreaFightTopManager::UpdateStatus() {
    // A frame can come before SetData has run, when there is no battle data to read yet.
    if (!_areaFightInfo) {
        return;
    }
    const auto fight = _areaFightInfo->CurrentAreaFight();
    if (!fight) {
        _statusText->SetText("");
        return;
    }
    const int now = TimeManager::GetNowUtcTime();
    // Counts down to the end of the phase first and, from that second on, to the end of the
    // battle. Because of the strict comparison, the dashes for a time gone by can appear just for
    // the battle's end.
    _statusText->SetText(now < _phaseExpireUtcTime ? CountDownText(_phaseExpireUtcTime, now, "HO_CONFLICT_39")
                                                   : CountDownText(fight->expireUtcTime, now, "HO_CONFLICT_40"));
}

void AreaFightTopManager::InitInvasionInfo() {
    if (const Ref<InvasionHeader> header = Header()) {
        header->SetAreaFightData(_areaFightInfo->CurrentAreaFight().get(), Bind(&AreaFightTopManager::OnRuleButton));
    }
    // The badge and its text are used together, so both must be present, along with an invasion to
    // read from.
    if (_battlePlanBadge && _battlePlanText && SharedInvasion()) {
        FooterInvasionSubMenu::EnableBattlePlanBadge(Invasion(), &*_battlePlanBadge, &*_battlePlanText);
    }
    // Each time the page is shown, the gauge starts with all areas, whatever the player had
    // switched to before.
    _affiliasionGaugeAllArea = true;
    InitAffiliationGauge();
}

void AreaFightTopManager::InitAffiliationGauge() {
    // Stands before the call of Invasion(), which the rest of the method depends on.
    if (!SharedInvasion()) {
        return;
    }
    const InvasionInfo& invasion = Invasion();
    // The gauge is made and initialised once; later calls, such as those from the switch button,
    // just change its points and text.
    if (!_affiliationGauge) {
        _affiliationGauge = _affiliationCreate->Create()->GetComponentInTree<AffiliationGauge>(Include::Inactive);
        std::vector<ForceSetting> settings;
        for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
            // A side without a setting is left out, so the gauge may get fewer than two. The order
            // of the loop, Drevan before Human, is the order of the settings it receives.
            if (const ForceSetting* setting = invasion.GetTargetForceSetting(side)) {
                settings.push_back(*setting);
            }
        }
        _affiliationGauge->Initialize(settings, AffiliationGauge::SymbolSize);
    }
    _affiliationGauge->SetSymbol(AffiliationGauge::SymbolCharaPos::None);
    // Shows either the wards of the whole battle or the one ward selected in the invasion, with
    // the text above changed to match.
    if (_affiliasionGaugeAllArea) {
        _affiliasionDispAreaText->SetText(Localize("HO_CONFLICT_10"));
        _affiliationGauge->SetPoint(invasion.GetAreaFightWardDatas(_areaFightInfo->CurrentAreaFightId()));
    } else if (const auto ward = invasion.GetSelectedWardData()) {
        _affiliasionDispAreaText->SetText(Localize("HO_INV_COM_07", ward->wardNumber));
        _affiliationGauge->SetPoint({ward});
    }
    _affiliationGauge->SetDisp("");
}

void AreaFightTopManager::SetBackTransitMode() {
    if (!PageNavigator::IsExist()) {
        return;
    }
    // The mode shown now: this page's, unless the host held its transit back.
    const TransitMode mode = PageNavigator::Instance().transitMode();
    // Chooses where back leads from the mode shown now. The invasion's top and the battle list
    // lead back to themselves. The three party pages keep the way already held, unless that mode
    // is also the home's initial one. Anything else gives the invasion's top: after a normal
    // transit the mode is Home_AreaFightTop, which falls under this last case.
    OpenWayBack([mode](TransitMode kept) {
        if (mode == transit::Home_InvasionTop || mode == transit::Home_InvasionList_AreaFight) {
            return mode;
        }
        if (mode == InvasionInfo::GetHomeInitTransiMode() ||
            (mode != transit::Home_PartySelect && mode != transit::Home_PvPPartySelect &&
             mode != transit::Home_AreaFightParty)) {
            return transit::Home_InvasionTop;
        }
        return kept;
    });
}

// Starts the fight when the count from InitSpendItem covers the cost. Otherwise it offers to
// recover with the second item, and the fight then starts from Recover.
void AreaFightTopManager::OnBattleStart() {
    Sound().PlaySeOk();
    if (_possessionItemNum >= _areaFightSpendItem.num) {
        if (_onClickBattleStart) {
            _onClickBattleStart();
        }
        return;
    }
    // InitSpendItem switches the button off in this case; the test also protects the dereference
    // below.
    if (!_areaFightSubSpendItem) {
        return;
    }
    const auto dialog = DialogManager::CreatePurchaseConfirmDialog();
    // The dialog asks for the second item and names the first, the one that has run short. Recover
    // runs from the dialog's callback and not on opening it.
    dialog->Open(*_areaFightSubSpendItem, Localize("HO_GSA_11", _areaFightSpendItem.GetProductName()),
                 Localize("HO_SHP_PNT_10"), Bind([this](ItemData) { Recover(); }));
}

// The answer is applied to the player's data before the notice opens, and the fight starts when
// the notice is closed. It calls the start callback directly and not OnBattleStart:
// _possessionItemNum is not counted again here, so that method would still find too few items and
// offer the purchase once more.
void AreaFightTopManager::Recover() {
    QvApi::Call_areafight_recover(
        Request_areafight_recover(Invasion().GetInvasionId(), _areaFightInfo->CurrentAreaFightId()),
        QvApi::OnSuccess<Response_areafight_recover>(Bind([this](std::shared_ptr<Response_areafight_recover> data) {
            LoginHub().ApplyGetPlayerData(*data);
            DialogManager::CreateDialog(DialogSizeType::S)
                ->CreateCloseDialog("", Localize("HO_GSA_25"), Bind([this](int) {
                                        if (_onClickBattleStart) {
                                            _onClickBattleStart();
                                        }
                                    }));
        })));
}

void AreaFightTopManager::OnPracticeMatchButton() {
    Sound().PlaySeOk();
    if (_practiceMatchTop) {
        // The callback is passed on without a move, so it is still there for the next press.
        _practiceMatchTop->SetData(Bind(&AreaFightTopManager::OnBackPracticeMatch), _onClickPracticeMatch);
    }
}

void AreaFightTopManager::OnCurrentRankingButton() {
    Sound().PlaySeOk();
    if (_onClickRanking) {
        // The way back is this page's own, so returning from the ranking comes through here and
        // not through the navigator's history.
        _onClickRanking(_areaFightInfo->CurrentAreaFightId(), Bind(&AreaFightTopManager::OnBackRanking));
    }
}

void AreaFightTopManager::OnHistoryButton() {
    Sound().PlaySeOk();
    if (_onClickHistory) {
        _onClickHistory(Bind(&AreaFightTopManager::OnBackHistory));
    }
}

void AreaFightTopManager::OnClickReward() {
    Sound().PlaySeOk();
    const std::string url = QvApi::MakeWebViewURL("info/areafight/areafightdropreward",
                                                  {{"areaFightId", std::to_string(_areaFightInfo->areaFightId)}});
    WebViewDialogManager::CreateCloseDialog(url, DialogSizeType::L, Localize("HO_CONFLICT_47"), "");
}

// Reached through the invasion's header, which is given it along with the battle's data, and so
// not listed among the schema's handlers.
void AreaFightTopManager::OnRuleButton() {
    const std::string url = QvApi::MakeWebViewURL("info/areafight/areafightrule", std::string());
    WebViewDialogManager::CreateCloseDialog(url, DialogSizeType::L, Localize("PVP_026"), "");
}

void AreaFightTopManager::OnClickBattlePlan() {
    Sound().PlaySeOk();
    LeaveForDetour();
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToInvasionForBoost(BoostCategory::AreaFight);
    }
}

void AreaFightTopManager::OnAffiliasionGaugeSwitch() {
    Sound().PlaySeWindowOpen();
    // Switches between all areas and the selected ward and draws at once; the choice lasts until
    // ShowPage runs again.
    _affiliasionGaugeAllArea = !_affiliasionGaugeAllArea;
    InitAffiliationGauge();
}

void AreaFightTopManager::OnClickBack() {
    Sound().PlaySeCancel();
    if (!InvasionNavigator::IsExist()) {
        return;
    }
    // The invasion's top is entered through the invasion's own navigator, as in OnBackToTop; any
    // other page is a plain transit.
    if (wayBack() == transit::Home_InvasionTop) {
        InvasionNavigator::Instance().TransitToInvasion(true);
    } else {
        PageNavigator::Instance().TransitTo(wayBack());
    }
}

void AreaFightTopManager::OnItem(const ItemData& item) {
    // For a unit the item's id is the unit's id, which is enough to open its detail page. When the
    // unit pages do not exist, a unit falls through to the general item view like everything else.
    if (item.category == ItemKind::Unit && UnitPages::IsExist()) {
        Sound().PlaySeWindowOpen();
        UnitPages::Instance().OpenUnitDetail(AreaFightLeaderParam(item.id), UnitDetailMode::PicutreBook, {});
        return;
    }
    ItemData::ShowItemData(item, true, false);
}

} // namespace drevan
