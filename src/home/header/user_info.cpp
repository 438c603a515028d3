/*
 * Keeps the header current: the player's name, rank and money, the experience gauge, a scrolling
 * notice, and the info and shop buttons. SetData writes the player's values, while OnFrame
 * refreshes the gauge alone and moves the notice. ChangeUI picks the gauge for the player's side,
 * and ExpUpdate works on the one picked last. InitializeInfoButtonDics has to fill the map of
 * guides before SetInfoButton looks a page up in it. Coming back from a pause asks for fresh user
 * info and checks whether the bonus day has turned.
 */
#include "shell/header/user_info.h"

#include "api/boot_info.h"
#include "api/errors/error_dialogs.h"
#include "api/game_link.h"
#include "api/revisions.h"
#include "api/time/time_manager.h"
#include "assets/loaders/sprites.h"
#include "data/master/user_rank_info.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gacha/shop/hub/shop_pages.h"
#include "home/distribution/distribution_data.h"
#include "invasion/model/invasion_info.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_scenes.h"
#include "shell/shared_objects_user_info.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/guides/description_popups.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transition_manager.h"
#include "units/master/master_data_holder.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

void ReturnToTitle() {
    // Both flags drop before the scene change is asked for, so the title finds them false.
    BootInfo::Get().misc.isStartup = false;
    BootInfo::Get().misc.isLoggedIn = false;
    SceneHub().OnChangeScene(SceneNames::Home, SceneNames::Title);
}

} // namespace

UserInfo::UserInfo() : _targetTransit(transit::Transit_None) {}

SCHEMA(UserInfo,
       FIELDS(_userName, _userRank, _crystalValue, _moneyValue, _expSlider_NotInvasion, _expSlider_InvasionDrevan,
              _expSlider_InvasionHuman, _canvasRect, _marqueeObj, _marqueeText, _titleAreaObj, _titleText, _expAreaObj,
              _expNextText, _expNowText, _expAreaAlpha, _bgImage, _notInvasionObjs, _invasionDrevanObjs,
              _invasionHumanObjs, _infoButton),
       OPTIONAL_FIELDS(_crystalImage, _moneyImage),
       HANDLERS(OnClickInfoButton, OnClickShop, OnDownExpArea, OnReleaseExpArea));

void UserInfo::OnCreate() {
    InitIcon();
    _expAreaObj->SetActive(false);
}

void UserInfo::InitIcon() {
    for (const auto& [image, name] : {std::pair(_moneyImage, "credit001"), {_crystalImage, "jewelry001"}}) {
        LoadItemSprite(name, [image](std::shared_ptr<Sprite> sprite) {
            // The images are optional, and a sprite may arrive after its image has gone.
            if (image) {
                image->SetSprite(sprite);
            }
        });
    }
}

void UserInfo::InitializeInfoButtonDics() {
    infoButtonDic.clear();
    for (const auto& entry : MasterData().Part<DistributionTables>().DistributionAssets().GetInfoDescription()) {
        // If a page comes twice, emplace keeps the first id.
        infoButtonDic.emplace(entry.GetTransitMode(), entry.GetDescriptionId());
    }
}

void UserInfo::OnFrame() {
    ExpUpdate(Player().userData);
    if (_marqueeObj->active() && !_marqueeText->text().empty()) {
        ScrollMarquee();
    }
}

void UserInfo::OnPause(bool paused) {
    // Acts only on the step from paused to running; an OnPause(false) with no pause before it does
    // nothing.
    if (std::exchange(_pause, paused) && !paused) {
        UserInfoHub().UpdateUserInfo();
        CheckPlayDate();
    }
}

void UserInfo::SetData(const UserData& data) {
    _userName->SetText(data.name);
    _userRank->SetText(std::to_string(data.rank));
    _crystalValue->SetText(Format("{0:#,0}", data.ViewJewel()));
    _moneyValue->SetText(Format("{0:#,0}", data.ViewCoin()));
    // ChangeUI sets _expSlider, which ExpUpdate then fills, so a change of side needs this order.
    ChangeUI();
    ExpUpdate(data);
}

void UserInfo::ExpUpdate(const UserData& data) {
    // OnFrame can get here before ChangeUI has picked a gauge, and a rank may have no record;
    // either leaves the gauge alone. With 200 exp for the rank and 50 gained, it stands at a
    // quarter.
    if (const auto rank = SharedMasters().GetUserRankInfo(data.rank); rank && _expSlider) {
        _expSlider->SetRange(0, float(rank->exp));
        _expSlider->SetValue(float(data.experience));
    }
}

void UserInfo::ChangeUI() {
    // The rows stand in the order of the affiliation's numbers, which index them: 1 takes the
    // second row. A number of 3 or more, or a negative one that the cast makes huge, takes the
    // first.
    const struct {
        Ref<Slider> gauge;
        const std::vector<Ref<SceneObject>>& decorations;
        Color background;
    } looks[] = {
        {_expSlider_NotInvasion, _notInvasionObjs, Color::FromBytes(0x00, 0xae, 0xa8)},
        {_expSlider_InvasionDrevan, _invasionDrevanObjs, Color::FromBytes(0xe5, 0x30, 0x63)},
        {_expSlider_InvasionHuman, _invasionHumanObjs, Color::FromBytes(0x31, 0x1a, 0xff)},
    };
    const auto side = size_t(Invasion().GetAffiliation());
    const auto& shown = looks[side < std::size(looks) ? side : 0];
    for (const auto& look : looks) {
        for (const auto& decoration : look.decorations) {
            decoration->SetActive(&look == &shown);
        }
    }
    _expSlider = shown.gauge;
    _bgImage->SetColor(shown.background);
}

void UserInfo::SetMarqueeText(const std::string& text) {
    // An empty string makes a list of one empty text, so the bar stays up and OnFrame does not
    // scroll it; it takes an empty list to reach MarqueeDisable.
    SetMarqueeText(std::vector{text});
}

void UserInfo::SetMarqueeText(const std::vector<std::string>& texts) {
    if (texts.empty()) {
        MarqueeDisable();
        return;
    }
    _marqueeTexts = texts;
    _marqueeIndex = 0;
    StartMarquee();
}

void UserInfo::UpdateMarqueeText() {
    if (!_marqueeTexts.empty()) {
        _marqueeIndex = (_marqueeIndex + 1) % _marqueeTexts.size();
        StartMarquee();
    }
}

void UserInfo::MarqueeEnable() {
    if (!_marqueeTexts.empty()) {
        _marqueeObj->SetActive(true);
    }
}

void UserInfo::SetMarqueeAndBackKey(TransitMode transitMode) {
    const auto* page = TransitionManager::Instance().GetTransitModeData(transitMode);
    const bool hasNotice = page && page->to != transit::Transit_None && !page->marqueeId.empty();
    SetMarqueeText(hasNotice ? Localize(page->marqueeId) : std::string());
}

void UserInfo::StartMarquee() {
    _marqueeObj->SetActive(true);
    _marqueeText->SetText(_marqueeTexts[_marqueeIndex]);
    UiRect& rect = *_marqueeText->object().rect();
    // The text starts at the canvas width and is done at minus its own width: with 1000 and 400,
    // ScrollMarquee carries it 1400 units before the next text.
    rect.SetAnchoredPosition({_canvasRect->size().x, rect.anchoredPosition().y});
    rect.SetSizeDelta({_marqueeText->PreferredWidth(), rect.sizeDelta().y});
}

void UserInfo::ScrollMarquee() {
    UiRect& rect = *_marqueeText->object().rect();
    // One font size per MarqueeMoveTime, scaled by the frame's delta so that the speed does not
    // hang on the frame rate.
    const float step = float(_marqueeText->fontSize()) * Clock::delta() / MarqueeMoveTime;
    rect.SetAnchoredPosition(rect.anchoredPosition() - Vec2(step, 0));
    if (rect.anchoredPosition().x <= -_marqueeText->PreferredWidth()) {
        UpdateMarqueeText();
    }
}

void UserInfo::SetWindowText(const std::string& text) {
    _titleAreaObj->SetActive(true);
    _titleText->SetText(text);
}

void UserInfo::SetInfoButton(TransitMode transit) {
    const bool hasDescription = infoButtonDic.contains(transit);
    _infoButton->object().SetActive(hasDescription);
    // A page without a guide keeps the former target, as its button is hidden; at() in
    // OnClickInfoButton would throw for a key the map lacks.
    if (hasDescription) {
        _targetTransit = transit;
    }
}

void UserInfo::OnClickInfoButton() {
    DescriptionPopups::Instance().PlayDescriptionDisplayEvent(infoButtonDic.at(_targetTransit), true);
}

void UserInfo::OnClickShop() {
    if (IsEnableClickHeaderButton() && !IsTutorialUser()) {
        BattleStartHub().ResetBattleQuestInfo();
        if (ShopPages::IsExist()) {
            ShopPages::Instance().GotoShopTop();
        }
    }
}

// Without a page host, or without an entry for the page, the buttons work; it takes an entry to
// turn them off.
bool UserInfo::IsEnableClickHeaderButton() {
    if (!PageNavigator::IsExist()) {
        return true;
    }
    const PageEntry* page = FindPage(PageNavigator::Instance().transitMode());
    return !page || !page->headerButtonsOff;
}

void UserInfo::OnDownExpArea() {
    if (IsTutorialUser()) {
        return;
    }
    const UserData& data = Player().userData;
    const auto rank = SharedMasters().GetUserRankInfo(data.rank);
    // No record, or one with 0 exp, counts as the last rank, and both numbers show as a dash.
    const bool isLastRank = !rank || rank->exp == 0;
    _expAreaObj->SetActive(true);
    _expAreaAlpha->PlayForward();
    _expNextText->SetText(isLastRank ? "-" : std::to_string(rank->exp));
    _expNowText->SetText(isLastRank ? "-" : std::to_string(data.experience));
}

void UserInfo::OnReleaseExpArea() {
    if (!IsTutorialUser()) {
        _expAreaAlpha->PlayReverse();
    }
}

bool UserInfo::IsUpdateDateLine() {
    // Shifts UTC seconds so that whole days begin at the date line. With a zone of 32,400 and a
    // line of 14,400, say, the shift is 18,000: second 68,399 falls in day 0 and 68,400 in day 1.
    const auto dayOf = [](int64_t time) { return (time + QvApi::DateLine_TimeZone - QvApi::DateLine_Hours) / 86'400; };
    const int lastBonus = BootInfo::Get().lastLoginBonusGetTime;
    return lastBonus != 0 && dayOf(lastBonus) != dayOf(TimeManager::GetNowUtcTime());
}

// Returns true once the dialog is up; closing it fades out and then goes back to the title.
bool UserInfo::CheckPlayDate() {
    if (IsTutorialUser() || !IsUpdateDateLine()) {
        return false;
    }
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog(Localize("HO_CONF_TIT_01"), Localize("HO_DATE_01"), Localize("HO_BTN_03"),
                              [](int) { TransitionManager::Instance().FadeOut(0.5f, ReturnToTitle); });
    return true;
}

bool UserInfo::CheckGameDataUpdate() {
    if (!QvApi::CheckUpdateRevision()) {
        return false;
    }
    QvApi::DisplayErrorResultDialog(ResponseCode::UPDATE_REVISION, "");
    return true;
}

} // namespace drevan
