/*
 * Runs what the deck pages have in common: the owner's callbacks, the room under the invasion
 * header, the entry animation and the renaming of decks. SetData stores the mode and the deck's
 * index, and the buttons and names go by them, so it has to come first. A typed name goes from the
 * input field through the local rules and the server's check to a yes/no dialog, and is saved on a
 * yes; a refusal by the server or the player puts the saved name back.
 */
#include "party/deck/party_manager_base.h"

#include "api/login/login.h"
#include "api/response_code.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "party/deck/party_invasion_link.h"
#include "ui/animation/placement_animations.h"
#include "ui/dialogs/dialog_types.h"
#include "ui/dialogs/message_box.h"
#include "ui/input/name_rules.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/tween.h"
#include "units/party/party_data_base.h"

namespace drevan {

SCHEMA(PartyManagerBase, FIELDS(_rightArrowObj, _leftArrowObj, _nextButton, _nextButtonImage, _teamNameInputField),
       OPTIONAL_FIELDS(_specialEffectBonusBtn, _invasionBonusBtn, _changeBattlePageBtn, _changeAreaFightPageBtn,
                       _posYAnim, _alphaAnim, _headerRoom),
       HANDLERS(OnClickStart, OnChangeStatus, OnAllSelect, OnOpenBonus, OnClickNextScroll, OnClickBackScroll,
                OnChangeTeamName, OnFinishTeamName, OnSpecialEffectBonus, OnChangePage, FinishAnim));

namespace {

/// Where a mode shows its page-switch buttons (to and from the area fight's deck page).
bool ShowsPageSwitch(PartyMode mode) {
    return mode == PartyMode::QuestEdit || mode == PartyMode::AreaFightEdit;
}

Ref<UiRect> InvasionHeaderRect() {
    const PartyInvasionLink* invasion = PartyInvasionLink::Get();
    return invasion ? invasion->HeaderRect() : nullptr;
}

/// The gap between the invasion header and the page under it.
constexpr float kHeaderGap = 8;

} // namespace

void PartyManagerBase::OnBegin() {
    Super::OnBegin();
    _teamNameInputField->filter = NameRules::Valid;
}

void PartyManagerBase::SetCallback(Callback<void()> onStartCallback, SelectCallback onSelectUnit,
                                   SelectCallback onAllChange, DeckCallback onActiveComparison,
                                   DeckCallback onUpdateFavorite, Callback<void()> onBackCallback,
                                   Callback<void()> onChangePageCallback, Callback<void()> onFinishSwapCallback) {
    _onStartCallback = std::move(onStartCallback);
    _onSelectCallback = std::move(onSelectUnit);
    _onAllChangeCallback = std::move(onAllChange);
    _onActiveComparison = std::move(onActiveComparison);
    _onUpdateFavorite = std::move(onUpdateFavorite);
    _onBackCallback = std::move(onBackCallback);
    _onChangePageCallback = std::move(onChangePageCallback);
    _onFinishSwapCallback = std::move(onFinishSwapCallback);
}

void PartyManagerBase::SetData(int partyIndex, PartyMode mode) {
    _mode = mode;
    // Decks are counted from 1 outside and from 0 here: deck 3 is kept as 2, and DefaultPartyName
    // adds the 1 again for the player.
    _selectIndex = partyIndex - 1;
}

// The header is switched on before the page opens and measured after it, since the fit needs both
// in place. The fit also runs without a header, because it then undoes the one of an earlier
// opening.
void PartyManagerBase::Open() {
    const bool withHeader = ShowsInvasionHeader();
    if (withHeader) {
        PartyInvasionLink::Get()->EnableHeader(true);
    }
    Super::Open();
    FitBelowInvasionHeader(withHeader);
}

void PartyManagerBase::Close() {
    // ShowsInvasionHeader is true only with a link present, which is why Get() is used here
    // without a test.
    if (ShowsInvasionHeader()) {
        PartyInvasionLink::Get()->EnableHeader(false);
    }
    Super::Close();
}

void PartyManagerBase::InitUI() {
    PartyInvasionLink* invasion = PartyInvasionLink::Get();
    if (IsInvasionUI() && invasion) {
        invasion->SetHeaderTeamSelect();
    }
    SafeActive(_specialEffectBonusBtn, IsOpenSpecialEffect());
    SafeActive(_invasionBonusBtn, IsInvasionUI());
    SafeActive(_changeBattlePageBtn, ShowsPageSwitch(_mode));
    SafeActive(_changeAreaFightPageBtn, ShowsPageSwitch(_mode));
}

bool PartyManagerBase::ShowsInvasionHeader() const {
    const PartyInvasionLink* invasion = PartyInvasionLink::Get();
    return IsInvasionUI() && invasion && invasion->HasHeader();
}

void PartyManagerBase::FitBelowInvasionHeader(bool withHeader) {
    if (!_headerRoom) {
        return;
    }
    SceneObject& room = *_headerRoom;
    UiRect& rect = *room.rect();
    // The layout's offsets are taken just once, before the first move. Each call starts again from
    // them and from a scale of 1, so that repeated openings don't add up their shifts.
    if (!_roomOffsets) {
        _roomOffsets = std::pair(rect.offsetMin(), rect.offsetMax());
    }
    room.SetLocalScale(Vec3(1));
    rect.SetOffsets(_roomOffsets->first, _roomOffsets->second);
    const Ref<UiRect> header = InvasionHeaderRect();
    const Ref<SceneObject> parent = room.parent();
    if (!withHeader || !header || !parent) {
        return;
    }
    // The header is as tall as what it shows, so it is measured as it stands now.
    ArrangeNow();
    const auto local = [parent](Vec3 world) { return parent->WorldToLocal(world).y; };
    const std::array<Vec3, 4> roomCorners = rect.WorldCorners();
    const float top = local(roomCorners[1]);
    const float bottom = local(roomCorners[0]);
    const float limit = local(header->WorldCorners()[0]) - kHeaderGap;
    // A header that ends above the room needs no change. One that reaches down to its bottom
    // leaves nothing to fit into, and the scale below would be zero or negative.
    if (limit >= top || limit <= bottom) {
        return;
    }
    if (HasCardsForHeader()) {
        // Only the top edge comes down: with the top at 500 and the limit at 300 the room loses
        // 200 of its height, and the cards keep their scale.
        rect.SetOffsetMax(_roomOffsets->second - Vec2(0, top - limit));
        return;
    }
    // The page shrinks to the room under the header, keeping its middle line, and its top moves to the header.
    const float scale = (limit - bottom) / (top - bottom);
    // Scaling works around the pivot, so the shift is reckoned from where the scaled top ends up.
    // With top 500, bottom -500, pivot 0 and limit 300 the scale is 0.8, which puts the top at
    // 400; the shift of -100 brings it to 300 and the bottom back to -500.
    const float pivot = local(room.position());
    room.SetLocalScale(Vec3(scale, scale, 1));
    rect.SetAnchoredPosition(rect.anchoredPosition() + Vec2(0, limit - (pivot + (top - pivot) * scale)));
}

// Both the button's visibility and its handler go by this, so a tap in another mode does nothing.
bool PartyManagerBase::IsOpenSpecialEffect() const {
    return _mode == PartyMode::RaidSelect || _mode == PartyMode::EventSelect || _mode == PartyMode::AreaFightSelect;
}

void PartyManagerBase::OnClickStart() {
    _onStartCallback.CallOnce();
}

void PartyManagerBase::OnOpenBonus() {
    if (PartyInvasionLink* invasion = PartyInvasionLink::Get()) {
        invasion->OpenBonus(_mode);
    }
}

void PartyManagerBase::OnSpecialEffectBonus() {
    if (!IsOpenSpecialEffect()) {
        return;
    }
    Sound().PlaySeOk();
    if (PartyInvasionLink* invasion = PartyInvasionLink::Get()) {
        invasion->OpenSpecialEffect(_mode);
    }
}

void PartyManagerBase::OnChangePage() {
    _onChangePageCallback();
}

// False means that the page appears without the animation: when it comes from one of the listed
// modes, or when the host is already in a mode of this page. With no host the origin counts as
// Transit_None.
bool PartyManagerBase::IsAnimTransit() const {
    // While a panel opens, its host still has the mode that it comes from.
    const TransitMode from = _mpb ? _mpb->transitMode() : transit::Transit_None;
    switch (from) {
    case transit::Home_UnitCatalog:
    case transit::Home_AreaFightParty:
    case transit::Party_UnitList:
    case transit::Party_AreaFightParty: return false;
    default: return !isOnTransitMode(from);
    }
}

void PartyManagerBase::InitAnim() {
    if (!IsAnimTransit()) {
        _nextButtonImage->hittable = true;
        return;
    }
    // The start button is closed to taps until FinishAnim opens it. Each tween is put back to its
    // off state first, so that switching it on has a way to run.
    _nextButtonImage->hittable = false;
    for (const Ref<Vosk::Tween>& tween : _posYAnim) {
        tween->SetOnImmediate(false);
        tween->SetIsOn(true);
    }
    // Only the alpha tween reports its end. A page without one opens the button at once, or it
    // would stay closed.
    if (_alphaAnim) {
        _alphaAnim->callWhenTweenIn = Bind(&PartyManagerBase::FinishAnim);
        _alphaAnim->SetOnImmediate(false);
        _alphaAnim->SetIsOn(true);
    } else {
        FinishAnim();
    }
}

void PartyManagerBase::FinishAnim() {
    _nextButtonImage->hittable = true;
}

void PartyManagerBase::ResetArrowAnim() {
    if (!_leftArrowObj->active() || !_rightArrowObj->active()) {
        return;
    }
    for (auto [arrow, anim] :
         {std::pair{&_leftArrowObj, &_leftArrowAnim}, std::pair{&_rightArrowObj, &_rightArrowAnim}}) {
        if (*anim) {
            (*anim)->Play(false);
        } else {
            *anim = (*arrow)->GetComponentInTree<PositionAnimation>(Include::Inactive);
        }
    }
}

void PartyManagerBase::CreateWarningDialog(bool isPartySelect) {
    MessageBox{.message = Localize(isPartySelect ? "HO_TEA_HEN_06" : "HO_TEA_BLANK_01"), .buttonKey = "HO_BTN_03"}
        .Show();
}

std::string PartyManagerBase::DefaultPartyName() const {
    return Localize("HO_TEA_NAME_01", _selectIndex + 1);
}

// This getter can write: a deck without a saved name gets its default one stored, so that later
// readings of the save find it.
std::string PartyManagerBase::GetSelectPartyName() const {
    // The area fight's decks have names of their own; every other page shares the story decks'.
    const PartyMode names = IsAreaFightMode(_mode) ? PartyMode::AreaFightEdit : PartyMode::QuestEdit;
    const std::string saved = SaveData::Get().GetPartyName(_selectIndex, names);
    if (!saved.empty()) {
        return saved;
    }
    const std::string name = DefaultPartyName();
    SaveData::Get().SetPartyName(_selectIndex, name, names);
    return name;
}

void PartyManagerBase::RestoreSavedName() {
    _teamNameInputField->SetText(SaveData::Get().GetPartyName(_selectIndex, _mode));
}

void PartyManagerBase::OnChangeTeamName() {
    _teamNameInputField->Focus();
}

// An unchanged name ends here; then the local rules are asked, and just a name that gets past them
// goes to the server. OnConfirmNameDialog takes the answer, and until then nothing is saved. An
// empty field that gets this far needs no server check and falls back to the default name.
void PartyManagerBase::OnFinishTeamName() {
    Sound().PlaySeOk();
    const std::string text = _teamNameInputField->text();
    if (text == SaveData::Get().GetPartyName(_selectIndex, _mode)) {
        return;
    }
    if (NameRules::CheckInputText(text, Bind(&PartyManagerBase::RestoreSavedName), NameRules::NameType::TeamName)) {
        return;
    }
    if (!text.empty()) {
        QvApi::Request_UserNameValidate(text, Bind(&PartyManagerBase::OnConfirmNameDialog));
        return;
    }
    const std::string name = DefaultPartyName();
    SaveData::Get().SetPartyName(_selectIndex, name, _mode);
    _teamNameInputField->SetText(name);
}

// USER_NAMENGWORD is the one code whose message quotes the name; other failures share a general
// text. In both cases the field keeps the refused name until the dialog is closed.
void PartyManagerBase::OnConfirmNameDialog(bool ok, const std::string& checkedName, ResponseCode rescode) {
    const auto dialog = CreateAlignedDialog(DialogSizeType::S);
    if (!ok) {
        const std::string message = rescode == ResponseCode::USER_NAMENGWORD ? checkedName + Localize("HO_TEA_NAME_02")
                                                                             : Localize("ER_CNT_TIT_01");
        dialog->CreateCloseDialog("", message, Bind([this](int) { RestoreSavedName(); }));
        return;
    }
    dialog->CreateYesNoDialog("", "\n" + Localize("BO_UNE_09", checkedName), Localize("HO_BTN_02"),
                              Localize("HO_BTN_01"), Bind(&PartyManagerBase::OnClickConfirmationDialog));
}

void PartyManagerBase::OnClickConfirmationDialog(int index) {
    if (index == ClickType::Yes) {
        SaveData::Get().SetPartyName(_selectIndex, _teamNameInputField->text(), _mode);
    } else {
        RestoreSavedName();
    }
}

} // namespace drevan
