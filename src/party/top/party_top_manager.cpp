/*
 * Runs a menu page with a large portrait of one unit of the selected deck. SetData stores the menu
 * callbacks and must come before the menu buttons can do anything; Open then picks the first
 * occupied place and shows the interface. The portrait follows two members, the place index and
 * the awakened flag, which the paging and awakening handlers change before Load2D reads them.
 * Hiding the interface also hides the shared header and footer, so both Open and Close bring
 * everything back.
 */
#include "party/top/party_top_manager.h"

#include "assets/loaders/card_trimming.h"
#include "assets/sound/sound_manager.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/canvas_group.h"
#include "shell/header/marquee.h"
#include "shell/header/user_info_manager.h"
#include "shell/shared_objects_loaders.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/tween.h"
#include "units/detail/unit_pages.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"
#include "units/portraits/portrait2d_behavior.h"

namespace drevan {

SCHEMA(PartyTopManager, FIELDS(_portrait, _nextButtonObj, _backButtonObj, _uiMask),
       OPTIONAL_FIELDS(_uiTweenObj, _mixAlertIcon, _awakePreviewButton),
       HANDLERS(OnClickPartyEdit, OnClickBuildup, OnClickUnitSell, OnClickUnitList, OnClickAttachmentList,
                OnClickPictureBook, OnClickLabo, OnClickNext2DCharaImage, OnClickBack2DCharaImage, OnAwakePortrait,
                OnPlay3DPreview, OnHideUI, OnShowUI, OnMixAlert));

void PartyTopManager::SetData(Callback<void()> openPartyEdit, Callback<void()> openBuildup,
                              Callback<void()> openSellUnit, Callback<void()> openUnitList,
                              Callback<void()> openAttachment, Callback<void()> openPictureBook) {
    _onOpenPartyEdit = std::move(openPartyEdit);
    _onOepnBuildup = std::move(openBuildup);
    _onOpenSellUnit = std::move(openSellUnit);
    _onOpenUnitList = std::move(openUnitList);
    _onOpenAttachment = std::move(openAttachment);
    _onOpenPictreBook = std::move(openPictureBook);
    _onBackCallback = [] { PageFooter::ButtonCallbackStart(TopSceneMode::HomeTop); };
    Marquee::Set(Localize("HO_TEA_MQ_01"));
    const auto party = SelectParty();
    // The arrows are set only here, so a change in the number of units shows on them after the
    // next SetData.
    const bool several = party && party->GetSetNum() > 1;
    _nextButtonObj->SetActive(several);
    _backButtonObj->SetActive(several);
}

std::shared_ptr<PartyData> PartyTopManager::SelectParty() {
    return Player().SelectQuestPartyData();
}

// Null without a deck or with an empty place; callers test for it.
std::shared_ptr<CharaParam> PartyTopManager::CurrentUnit() const {
    const auto party = SelectParty();
    return party ? party->GetUnit(PartyPosType(_charaIndex)) : nullptr;
}

void PartyTopManager::Open() {
    InitializeChara();
    SetAwakePreviewInfo();
    // The tweens jump to their off state first, so that OnShowUI has something to play when it
    // turns them on.
    for (const Ref<Vosk::Tween>& tween : _uiTweenObj) {
        tween->SetOnImmediate(false);
    }
    OnShowUI(false);
    UpdateMixAlertIcon();
    Super::Open();
}

void PartyTopManager::Close() {
    // Leaving while the interface is hidden must not leave the mask up or the header and footer
    // away from the next page.
    OnShowUI(false);
    Super::Close();
}

void PartyTopManager::BackKeyClose() {
    Sound().PlaySeCancel();
    if (_onBackCallback) {
        // Copied because going back may set up this page anew and so replace the member during the
        // call.
        const auto back = _onBackCallback;
        back();
    }
}

void PartyTopManager::Press(const Callback<void()>& callback) {
    if (callback) {
        Sound().PlaySeOk();
        callback();
    }
}

void PartyTopManager::OnClickPartyEdit() {
    Press(_onOpenPartyEdit);
}

void PartyTopManager::OnClickBuildup() {
    Press(_onOepnBuildup);
}

void PartyTopManager::OnClickUnitSell() {
    Press(_onOpenSellUnit);
}

void PartyTopManager::OnClickUnitList() {
    Press(_onOpenUnitList);
}

void PartyTopManager::OnClickAttachmentList() {
    Press(_onOpenAttachment);
}

void PartyTopManager::OnClickPictureBook() {
    Press(_onOpenPictreBook);
}

void PartyTopManager::OnClickLabo() {
    if (UnitPages::IsExist()) {
        Sound().PlaySeOk();
        UnitPages::Instance().OnClickOpenLaboButton();
    }
}

void PartyTopManager::InitializeChara() {
    _isViewAwakePortrait = false;
    _charaIndex = 1;
    // Place 1 may be empty; paging forward finds the next unit. In an empty deck the index stays 1
    // and Load2D hides the portrait.
    if (!CurrentUnit()) {
        NextCharaIndex();
    }
    Load2D();
}

void PartyTopManager::StepCharaIndex(int step) {
    const auto party = SelectParty();
    if (!party) {
        return;
    }
    const int start = _charaIndex;
    int index = start;
    // Stops at the next occupied place, or back at the start when no other place holds a unit, so
    // an empty deck cannot loop for ever.
    do {
        // Adding 6 keeps the remainder from going negative: back from 1 is (1 - 1 - 1 + 6) % 6 + 1
        // = 6, and on from 6 is 12 % 6 + 1 = 1.
        index = (index - 1 + step + 6) % 6 + 1;
    } while (index != start && !party->GetUnit(PartyPosType(index)));
    _charaIndex = index;
}

void PartyTopManager::OnClickNext2DCharaImage() {
    Sound().PlaySeOk();
    NextCharaIndex();
    SetAwakePreviewInfo();
    Load2D();
}

void PartyTopManager::OnClickBack2DCharaImage() {
    Sound().PlaySeOk();
    BackCharaIndex();
    SetAwakePreviewInfo();
    Load2D();
}

bool PartyTopManager::IsDispAwakePreview() const {
    const auto unit = CurrentUnit();
    const bool tutorial = IsTutorialUser();
    return unit && unit->masterInfo->CanBattle() && !tutorial && unit->isAwakePortrait();
}

void PartyTopManager::SetAwakePreviewInfo() {
    // Each newly shown unit starts unawakened, so this has to run before Load2D when paging.
    _isViewAwakePortrait = false;
    SafeActive(_awakePreviewButton, IsDispAwakePreview());
}

void PartyTopManager::Load2D() {
    const auto unit = CurrentUnit();
    if (!unit) {
        // An empty deck cannot be saved, so this is a deck that the server sent empty: show no one.
        _portrait->SetVisible(false);
        return;
    }
    _portrait->SetVisible(true);
    // Without an awakened picture the normal one is loaded, even with the flag set.
    const auto& row = _isViewAwakePortrait && unit->awakeResourceInfo ? *unit->awakeResourceInfo : *unit->resourceInfo;
    _portrait->LoadPortrait(row, TrimmingCardType::HomeTop);
}

void PartyTopManager::OnAwakePortrait() {
    Sound().PlaySeOk();
    _isViewAwakePortrait = !_isViewAwakePortrait;
    Load2D();
}

void PartyTopManager::OnPlay3DPreview() {
    Sound().PlaySeOk();
    if (const auto unit = CurrentUnit()) {
        // The portrait lets its picture go while the viewer covers the page, so it is loaded again behind it.
        LoaderHub().OnPlay3DCharaViewAdditive(unit->charaId(), nullptr, Bind([this] { Load2D(); }));
    }
}

// The mask blocks input only while the interface is hidden; left on, it would keep the menu from
// being pressed.
void PartyTopManager::SetEnableMask(bool enable) {
    _uiMask->interactable = enable;
    _uiMask->blocksInput = enable;
    _uiMask->object().SetActive(enable);
}

void PartyTopManager::OnHideUI() {
    Sound().PlaySeOk();
    SetEnableMask(true);
    for (const Ref<Vosk::Tween>& tween : _uiTweenObj) {
        tween->SetIsOn(false);
    }
    ShowBars(false);
}

void PartyTopManager::OnShowUI(bool playSe) {
    if (playSe) {
        Sound().PlaySeSwipe();
    }
    SetEnableMask(false);
    for (const Ref<Vosk::Tween>& tween : _uiTweenObj) {
        tween->SetIsOn(true);
    }
    ShowBars(true);
}

void PartyTopManager::ShowBars(bool isOn) {
    // The page may run without either bar, so each is looked up on every call and skipped when
    // absent.
    if (UserInfoManager::IsExist()) {
        UserInfoManager::Instance().SetDisplay(isOn);
    }
    if (UnitPages::IsExist()) {
        if (const auto footer = PageFooter::Existing()) {
            footer->SetDisplay(isOn);
        }
    }
}

void PartyTopManager::UpdateMixAlertIcon() {
    SafeActive(_mixAlertIcon, UnitPages::IsExist() && UnitPages::Instance().IsMixAlert());
}

void PartyTopManager::OnMixAlert() {
    if (UnitPages::IsExist()) {
        UnitPages::Instance().OpenMixAlertDialog(true);
    }
}

} // namespace drevan
