/*
 * Lets a player exchange leaders and supporters of an area-fight deck by dragging icons. A long
 * press reaches SelectEditUnit, which records the lifted index, the mode and the permitted
 * targets; contacts of the moving icon then draw previews on the card and the grid while the deck
 * stays unchanged. The release reaches SwapEditUnit, which writes the move into the shared deck
 * data and refills the icons from it. The selected and target indices hold a leader position or a
 * supporter index, and _changeMode tells which. SetData must precede InitAllUnitIcon, which fills
 * the icons from the deck stored there.
 */
#include "areafight/lobby/deck/area_fight_party_swap_chara_dialog.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "ui/widgets/template_create.h"
#include "units/icons/home_unit_icon.h"
#include "units/icons/icon_array_folder.h"
#include "units/weapons/weapon_param.h"

namespace drevan {

SCHEMA(SimpleItemBase, FIELDS(_iconButton, _blindObj, _emptyImage, _emptyIconImage));
SCHEMA(AreaFightPartyUnitSimpleItem, FIELDS(_simpleItemBase, _unitIconCreator, _typeImage, _weaponIcon),
       HANDLERS(OnLongPressUnit, OnRelese));
SCHEMA(AreaFightPartySwapCharaDialog, FIELDS(_swapUnitItems, _swapSupportUnitItems));

namespace {

// Six legions with two supporter slots each. It has to match the size of _swapSupportUnitItems,
// because loops up to this bound index that array.
constexpr int kSupportIcons = 12;

bool IsLeaderIndex(int index) {
    return IsActivePos(index);
}

bool IsSupportIndex(int index) {
    return index >= 0 && index < kSupportIcons;
}

/// Our badges and plates are drawn in colour rather than as white art to be tinted, so a colour given to them passes
/// on only its alpha.
void Fade(const Ref<Image>& image, Color color) {
    // An unset image is skipped, so callers can pass optional parts without checking them first.
    if (image) {
        image->SetColor(image->color().WithAlpha(color.a));
    }
}

// Support positions count from 1 and the array from 0, so position 2 reads supporter[1]. Position
// 0 means the leader and gives null here, as does a missing party.
std::shared_ptr<AreaFightSupportParam> SupporterOf(const std::optional<AreaFightParty>& party, int supportIndex) {
    if (!party || supportIndex < 1 || supportIndex > AreaFightPartyData::NUM_DISPATCH) {
        return nullptr;
    }
    return party->supporter[size_t(supportIndex - 1)];
}

} // namespace

// --- SimpleItemBase ---

void SimpleItemBase::InitUI(bool isBlind) {
    // A blind icon loses both its touch input and its clear look. ChangeBlindEnable alone changes
    // just the overlay, so dimming during a lift leaves the button's interactable state as it was.
    _iconButton->SetInteractable(!isBlind);
    ChangeBlindEnable(isBlind);
}

void SimpleItemBase::ChangeBlindEnable(bool isEnable) {
    _blindObj->SetActive(isEnable);
}

void SimpleItemBase::SetEmptyAreaColor(Color color) {
    Fade(_emptyImage, color);
    Fade(_emptyIconImage, color);
}

bool SimpleItemBase::ChangeEmptyEnable(const std::shared_ptr<CharaParamBase>& data) {
    // The bool argument selects the other overload, so this does not call itself.
    ChangeEmptyEnable(data == nullptr);
    return data != nullptr;
}

void SimpleItemBase::ChangeEmptyEnable(bool isEnable) {
    _emptyImage->object().SetActive(isEnable);
}

// --- AreaFightPartyUnitSimpleItem ---

void AreaFightPartyUnitSimpleItem::SetData(std::optional<AreaFightParty> data, SwapPartyData swapPartyData,
                                           SwapIconType swapIconType, AreaFightPartyItem::ViewMode, PartyMode,
                                           bool isBlind, LongPressCallback onLongPress, PosCallback onRelease,
                                           PosCallback onCollisionStay, Callback<void()> onCollisionExit) {
    // The legion is kept by value, so the icon goes on answering for this copy until the next
    // SetData, even after the deck has changed. That is why a finished move has to refill the
    // icons.
    _data = std::move(data);
    _swapPartyData = swapPartyData;
    _swapIconType = swapIconType;
    _onLongPressUnit = std::move(onLongPress);
    _onReleseUnit = std::move(onRelease);
    _onStayTargetUnit = std::move(onCollisionStay);
    _onExitTargetUnit = std::move(onCollisionExit);
    // Used by TintImages after an accepted long press. Fade takes just the alpha from it, so the
    // white part does not recolour the badges.
    _alphaColor = kWhite.WithAlpha(0.5f);
    // Has to come after _swapPartyData is stored: InitUI reads the support index from there to
    // choose between leader and supporter.
    InitUI(_data, isBlind);
}

void AreaFightPartyUnitSimpleItem::InitUI(const std::optional<AreaFightParty>& party, bool isBlind) {
    const int support = _swapPartyData._supportUnitIndex;
    // An index outside 0 to NUM_DISPATCH leaves the icon exactly as it was drawn before.
    if (support < 0 || support > AreaFightPartyData::NUM_DISPATCH) {
        return;
    }
    std::shared_ptr<CharaParamBase> unit;
    if (support == 0) {
        unit = party ? party->leader : nullptr;
    } else {
        unit = SupporterOf(party, support);
    }
    SetUnitIconData(unit);
    _simpleItemBase.InitUI(isBlind);
    // The weapon badge belongs to leaders; a supporter icon hides it even when the unit carries a
    // weapon.
    const bool showWeapon = support == 0 && unit && unit->weapon.equipInfo;
    // Hidden before the sprite lookup, so that an empty sprite list cannot leave the badge of the
    // previously shown unit on screen.
    _weaponIcon->object().SetActive(false);
    if (showWeapon) {
        const auto sprites = IconArrayFolder::GetWeaponAttrImageIconSprite(unit->weapon.attrib());
        if (!sprites.empty()) {
            _weaponIcon->SetSprite(sprites.front());
            _weaponIcon->object().SetActive(true);
        }
    }
}

void AreaFightPartyUnitSimpleItem::SetUnitIconData(const std::shared_ptr<CharaParamBase>& data) {
    // The unit icon is created once and then reused for whichever unit is shown. The search
    // includes inactive objects, so a template that is stored inactive is still found.
    if (!_unitIcon) {
        _unitIcon = _unitIconCreator->Create()->GetComponentInTree<HomeUnitIcon>(Include::Inactive);
    }
    // A null unit is a normal case: the empty plate comes up while the unit icon and type badge
    // are hidden, and nothing below reads the unit.
    _simpleItemBase.ChangeEmptyEnable(data);
    _unitIcon->object().SetActive(data != nullptr);
    _typeImage->object().SetActive(data != nullptr);
    if (data) {
        _unitIcon->SetSimpleData(data);
        IconArrayFolder::GetTypeSprite(data->attribute()).PutOn(_typeImage);
        FitUnitIcon();
    }
}

// The icon is made at its own size; it takes the size of the slot it stands in, a leader's or a supporter's.
void AreaFightPartyUnitSimpleItem::FitUnitIcon() {
    const Ref<UiRect> slot = _unitIconCreator->object().rect();
    const Ref<UiRect> icon = _unitIcon->object().rect();
    // A rect without width, as before layout has run, would cause a division by zero or shrink the
    // icon to nothing, so the scale is then left alone.
    if (slot && icon && icon->size().x > 0 && slot->size().x > 0) {
        // Taking the smaller ratio keeps the proportions and fits the icon inside the slot. A
        // 120x120 icon in a 60x80 slot has ratios 0.5 and 0.67 and is drawn at 0.5.
        const float scale = std::min(slot->size().x / icon->size().x, slot->size().y / icon->size().y);
        _unitIcon->object().SetLocalScale(Vec3{scale, scale, 1});
    }
}

void AreaFightPartyUnitSimpleItem::SetSimpleData(const std::optional<AreaFightParty>& data, SwapPartyData swapPartyData,
                                                 bool isBlind) {
    // The slot is replaced but _data is not. A release in the middle of a preview is therefore
    // still checked against the unit that the deck holds here, not against the one drawn.
    _swapPartyData = swapPartyData;
    InitUI(data, isBlind);
}

void AreaFightPartyUnitSimpleItem::SetSupportSimpleData(const std::shared_ptr<AreaFightSupportParam>& data,
                                                        SwapPartyData swapPartyData, bool isBlind) {
    // Takes the supporter directly instead of a legion, so null can be passed to draw an empty
    // slot.
    _swapPartyData = swapPartyData;
    SetUnitIconData(data);
    _simpleItemBase.InitUI(isBlind);
    _weaponIcon->object().SetActive(false);
}

void AreaFightPartyUnitSimpleItem::UpdateEnableIcon(bool isEnable) {
    _simpleItemBase.ChangeBlindEnable(!isEnable);
}

bool AreaFightPartyUnitSimpleItem::IsBlind() const {
    return _simpleItemBase._blindObj->active();
}

void AreaFightPartyUnitSimpleItem::ChangeIconScale() {
    // Reads the slot stored by SetData, so it must be called after it. A lifted supporter is shown
    // at half size, a lifted leader at full size.
    object().SetLocalScale(Vec3{_swapPartyData.IsSupportSelect() ? 0.5f : 1.0f});
}

void AreaFightPartyUnitSimpleItem::SetIconAlpha(bool isAlpha, float alphaValue) {
    // The unit icon does not exist until SetUnitIconData has run once.
    if (_unitIcon) {
        _unitIcon->ChangeImageAlpha(isAlpha, alphaValue, true);
    }
}

void AreaFightPartyUnitSimpleItem::TintImages(Color color) {
    // The unit icon itself is left out here; SetIconAlpha handles it separately.
    Fade(_weaponIcon, color);
    Fade(_typeImage, color);
    _simpleItemBase.SetEmptyAreaColor(color);
}

void AreaFightPartyUnitSimpleItem::ResetImageAlpha() {
    TintImages(kWhite);
}

std::shared_ptr<AreaFightLeaderParam> AreaFightPartyUnitSimpleItem::LeaderCharaData() const {
    return _data ? _data->leader : nullptr;
}

std::shared_ptr<AreaFightSupportParam> AreaFightPartyUnitSimpleItem::SupportCharaData() const {
    return SupporterOf(_data, _swapPartyData._supportUnitIndex);
}

std::shared_ptr<CharaParamBase> AreaFightPartyUnitSimpleItem::OwnUnit() const {
    // The slot decides, not what is drawn: a supporter icon with an empty slot answers null even
    // when its legion has a leader, and so it cannot be lifted.
    if (_swapPartyData.IsSupportSelect()) {
        return SupportCharaData();
    }
    return LeaderCharaData();
}

void AreaFightPartyUnitSimpleItem::OnLongPressUnit() {
    if (!_data || !OwnUnit() || !_onLongPressUnit) {
        return;
    }
    // The callback may refuse the lift, for instance while another icon is moving. The badges are
    // dimmed only after it accepts, so a refused press leaves no faded icon behind.
    if (_onLongPressUnit(_swapPartyData._leaderUnitIndex, _swapPartyData._supportUnitIndex)) {
        TintImages(_alphaColor);
    }
}

void AreaFightPartyUnitSimpleItem::OnRelese() {
    if (!_data || !OwnUnit() || !_onReleseUnit) {
        return;
    }
    // Restored before the callback runs, since that callback redraws the grid and may change this
    // icon's data.
    ResetImageAlpha();
    _onReleseUnit(_swapPartyData._leaderUnitIndex, _swapPartyData._supportUnitIndex);
}

void AreaFightPartyUnitSimpleItem::OnContactStay(ContactArea&) {
    // The moving icon is of SwapType and stays silent, so contacts are reported by the grid icon
    // under it and carry that icon's slot.
    if (_swapIconType == SwapIconType::BaseType && _onStayTargetUnit) {
        _onStayTargetUnit(_swapPartyData._leaderUnitIndex, _swapPartyData._supportUnitIndex);
    }
}

void AreaFightPartyUnitSimpleItem::OnContactExit(ContactArea&) {
    if (_swapIconType == SwapIconType::BaseType && _onExitTargetUnit) {
        _onExitTargetUnit();
    }
}

// --- AreaFightPartySwapCharaDialog ---

void AreaFightPartySwapCharaDialog::SetData(std::shared_ptr<AreaFightPartyData> data, Ref<AreaFightPartyItem> item, int,
                                            AreaFightPartyItem::ViewMode viewMode) {
    _data = std::move(data);
    _partyItem = std::move(item);
    _viewMode = viewMode;
    // An empty map makes IsEnable answer false for every index, so no preview can start until a
    // lift fills it again.
    _swipeEnableList.clear();
    _changeMode = ChangeMode::None;
}

void AreaFightPartySwapCharaDialog::StandOverCard() {
    if (!_partyItem) {
        return;
    }
    // Layout is brought up to date first, because the covers are placed from the rects read below.
    ArrangeNow();
    for (int pos = 1; pos <= 6; ++pos) {
        const Ref<AreaFightPartyUnitItem> legion = _partyItem->GetUnitItem(pos);
        // The card may lack a legion item or one of its buttons; that slot then keeps its place
        // while the others are still aligned.
        if (!legion) {
            continue;
        }
        if (const Ref<Button> leader = legion->iconButton()) {
            CoverIcon(LeaderIcon(pos).object(), *leader->object().rect());
        }
        for (int slot = 1; slot <= 2; ++slot) {
            if (const Ref<Button> supporter = legion->supportIconButton(size_t(slot - 1))) {
                CoverIcon(SupportIcon(GetSupportIconsIndex(pos, slot)).object(), *supporter->object().rect());
            }
        }
    }
}

void AreaFightPartySwapCharaDialog::ClearSelection() {
    _swapSelectPosIndex = -1;
    _swapTargetPosIndex = -1;
}

// Points straight into the deck and also returns legions without a leader. The result is null
// without deck data or for an invalid index, and it shows later moves, unlike the copy that Legion
// gives.
const AreaFightParty* AreaFightPartySwapCharaDialog::DeckLegion(int index) const {
    return _data && IsLeaderIndex(index) ? &_data->GetUnit(PartyPosType(index)) : nullptr;
}

std::optional<AreaFightParty> AreaFightPartySwapCharaDialog::Legion(int index) const {
    const AreaFightParty* legion = DeckLegion(index);
    // A legion without a leader counts as absent, so its supporter icons are drawn empty too.
    if (!legion || !legion->leader) {
        return std::nullopt;
    }
    return *legion;
}

std::shared_ptr<AreaFightSupportParam> AreaFightPartySwapCharaDialog::DeckSupporter(int supportIconIndex) const {
    // The check has to come before the conversion: -1, the value for no selection, would convert
    // to support position 0 and then read supporter[-1].
    if (!IsSupportIndex(supportIconIndex)) {
        return nullptr;
    }
    // Index 5 becomes legion 5 / 2 + 1 = 3 and support position 5 % 2 + 1 = 2, which
    // GetSupportIconsIndex turns back into 2 + 6 - 3 = 5.
    const SwapPartyData slot = ConvertSwapPartyData(supportIconIndex);
    const AreaFightParty* legion = DeckLegion(slot._leaderUnitIndex);
    return legion ? legion->supporter[size_t(slot._supportUnitIndex - 1)] : nullptr;
}

bool AreaFightPartySwapCharaDialog::IsEnable(int index) const {
    // The same key can mean a leader position or a supporter index: 3 is the third leader, or the
    // second supporter of legion 2. UpdateIconEnable stores just the kind being lifted, so the
    // answer is valid for the current mode alone.
    const auto found = _swipeEnableList.find(index);
    return found != _swipeEnableList.end() && found->second;
}

void AreaFightPartySwapCharaDialog::SetUnitIcon(AreaFightPartyUnitSimpleItem& unitIcon, int index, int supportIndex) {
    // Blind is passed as false, so a refill through here also takes away the overlay that a lift
    // laid on the icon.
    unitIcon.SetData(Legion(index), {index, supportIndex}, AreaFightPartyUnitSimpleItem::SwapIconType::BaseType,
                     _viewMode, _partyMode, false, Bind(&AreaFightPartySwapCharaDialog::SelectEditUnit),
                     Bind(&AreaFightPartySwapCharaDialog::SwapEditUnit),
                     Bind(&AreaFightPartySwapCharaDialog::SetTargetPosIndex),
                     Bind(&AreaFightPartySwapCharaDialog::ResetTargetPosIndex));
}

void AreaFightPartySwapCharaDialog::InitAllUnitIcon() {
    for (int index = 1; index <= 6; ++index) {
        SetUnitIcon(LeaderIcon(index), index, 0);
        for (int support = 1; support <= AreaFightPartyData::NUM_DISPATCH; ++support) {
            SetUnitIcon(SupportIcon(GetSupportIconsIndex(index, support)), index, support);
        }
    }
}

void AreaFightPartySwapCharaDialog::ResetAllUnitIcon(bool) {
    if (IsLeaderChange()) {
        for (int index = 1; index <= 6; ++index) {
            // Barred icons are skipped because SetUnitIcon would clear their blind overlay while
            // the lift is still going on. With no lift in progress, neither branch runs.
            if (IsEnable(index)) {
                SetUnitIcon(LeaderIcon(index), index, 0);
            }
        }
    } else if (IsSupportChange()) {
        for (int index = 0; index < kSupportIcons; ++index) {
            if (IsEnable(index)) {
                const SwapPartyData slot = ConvertSwapPartyData(index);
                SetUnitIcon(SupportIcon(index), slot._leaderUnitIndex, slot._supportUnitIndex);
            }
        }
    }
}

void AreaFightPartySwapCharaDialog::ResetUnitIcon(bool isResetAlpha) {
    // Grid and card are reset together; otherwise one of them would go on showing the exchange of
    // an abandoned preview.
    ResetAllUnitIcon(isResetAlpha);
    if (_partyItem) {
        _partyItem->InitUnitIcon();
    }
}

bool AreaFightPartySwapCharaDialog::SelectEditUnit(int partyPos, int supportPos) {
    // The return value matters to the icon that asked: true makes it dim its badges. The refusals
    // come before any state is written, so they leave the current selection as it is.
    if (!IsSingleTouch()) {
        return false;
    }
    const std::optional<AreaFightParty> legion = Legion(partyPos);
    // A visible moving icon means that a lift is still running. EndSwipe hides it, which allows
    // the next one.
    if (!legion || (_swapMoveUnitIcon && _swapMoveUnitIcon->object().active())) {
        return false;
    }
    const bool isSupport = supportPos > 0;
    if (isSupport && !SupporterOf(legion, supportPos)) {
        return false;
    }
    if (!_swapMoveUnitIcon) {
        const Ref<SceneObject> moving = Instantiate(_swapMoveUnitIconTemplate, _content);
        // Kept hidden until UpdateSwapIconPos has placed it, so it does not appear at the centre
        // before jumping to the finger.
        moving->SetActive(false);
        moving->rect()->SetAnchoredPosition(Vec2{0});
        moving->SetLocalScale(Vec3{1});
        _swapMoveUnitIcon = moving->GetComponentInTree<AreaFightPartyUnitSimpleItem>(Include::Inactive);
    }
    // No callbacks are given: this icon is the one being dragged and must not report presses,
    // releases or contacts of its own.
    _swapMoveUnitIcon->SetData(legion, {partyPos, supportPos}, AreaFightPartyUnitSimpleItem::SwapIconType::SwapType,
                               _viewMode, _partyMode, false, nullptr, nullptr, nullptr, nullptr);
    // Comes after SetData, which stores the slot that the scale depends on.
    _swapMoveUnitIcon->ChangeIconScale();
    if (isSupport) {
        _swapSelectPosIndex = GetSupportIconsIndex(partyPos, supportPos);
        // Fades the unit left in the grid while its copy follows the finger. SwapEditUnit and
        // EndSwipe both bring it back to full alpha.
        SupportIcon(_swapSelectPosIndex).SetIconAlpha(true, 0.5f);
        _changeMode = ChangeMode::Support;
    } else {
        _swapSelectPosIndex = partyPos;
        LeaderIcon(partyPos).SetIconAlpha(true, 0.5f);
        _changeMode = ChangeMode::Leader;
    }
    // A target left by a lift that ended without its release belongs to that lift only.
    _swapTargetPosIndex = -1;
    // The mode has to be set by now: UpdateSwapIconPos returns at once while it is None, and the
    // moving icon would stay hidden.
    UpdateSwapIconPos(TouchInCanvas(_gesture.inputData().TouchPos[0]));
    UpdateIconEnable(partyPos, supportPos);
    return true;
}

void AreaFightPartySwapCharaDialog::UpdateSwapIconPos(Vec2 pos) {
    // Ignores finger movement that arrives before a lift or after the release.
    if (!_swapMoveUnitIcon || _changeMode == ChangeMode::None) {
        return;
    }
    SceneObject& moving = _swapMoveUnitIcon->object();
    moving.rect()->SetAnchoredPosition(pos);
    if (!moving.active()) {
        moving.SetActive(true);
    }
}

void AreaFightPartySwapCharaDialog::UpdateIconEnable(int partyPos, int) {
    // Refilled from nothing on each lift, so entries of a previous lift of the other kind cannot
    // be mistaken for this one.
    _swipeEnableList.clear();
    const AreaFightParty* lifted = DeckLegion(partyPos);
    for (int index = 1; index <= 6; ++index) {
        if (!IsLeaderChange()) {
            LeaderIcon(index).UpdateEnableIcon(false);
            continue;
        }
        // DeckLegion is used without a null check, so the deck data must be set. SelectEditUnit
        // ensures this by finding the lifted legion first.
        bool enable = DeckLegion(index)->leader != nullptr;
        if (!enable) {
            // A leader may go to an empty position unless it stands at position 1 or has
            // supporters, who would be left without a leader. Lifting from position 3 with one
            // supporter set thus enables the occupied positions alone, and position 1 cannot be
            // emptied by a drag.
            enable = partyPos != 1 && !(lifted && lifted->IsSetSupporter());
        }
        _swipeEnableList[index] = enable;
        LeaderIcon(index).UpdateEnableIcon(enable);
    }
    for (int index = 0; index < kSupportIcons; ++index) {
        if (!IsSupportChange()) {
            SupportIcon(index).UpdateEnableIcon(false);
            continue;
        }
        // A slot is open if it holds a supporter or if its legion has a leader, so an empty slot
        // under a leader can be filled.
        const bool enable = DeckSupporter(index) || Legion(ConvertSwapPartyData(index)._leaderUnitIndex);
        _swipeEnableList[index] = enable;
        SupportIcon(index).UpdateEnableIcon(enable);
    }
}

void AreaFightPartySwapCharaDialog::RedrawFromDeck(int index, bool isSupporter) {
    if (isSupporter) {
        if (!IsSupportIndex(index)) {
            return;
        }
        const SwapPartyData slot = ConvertSwapPartyData(index);
        if (_partyItem) {
            // The card receives the deck's legion even when it has no leader, while the grid icon
            // below gets nullopt in that case and draws itself empty.
            _partyItem->UpdateUnitIcon(*DeckLegion(slot._leaderUnitIndex), _viewMode, slot._leaderUnitIndex);
        }
        SupportIcon(index).SetSimpleData(Legion(slot._leaderUnitIndex), slot, false);
    } else if (IsLeaderIndex(index)) {
        if (_partyItem) {
            _partyItem->UpdateUnitIcon(*DeckLegion(index), _viewMode, index);
        }
        LeaderIcon(index).SetSimpleData(Legion(index), {index, 0}, false);
    }
}

void AreaFightPartySwapCharaDialog::SetTargetPosIndex(int posIndex, int supportIndex) {
    // Contacts with icons of the other kind are dropped here: a lifted supporter passing over a
    // leader icon changes nothing.
    if (supportIndex == 0 && IsLeaderChange()) {
        PreviewLeader(posIndex);
    } else if (supportIndex > 0 && IsSupportChange()) {
        PreviewSupporter(posIndex, supportIndex);
    }
}

void AreaFightPartySwapCharaDialog::PreviewLeader(int pos) {
    const int selected = _swapSelectPosIndex;
    // Contact is reported repeatedly while the icon stays over a slot. The comparison with the
    // current target keeps the same preview from being drawn again each time.
    if (!IsEnable(pos) || pos == _swapTargetPosIndex || !IsLeaderIndex(selected)) {
        return;
    }
    const AreaFightParty& lifted = *DeckLegion(selected);
    if (pos == selected || !lifted.leader) {
        return ResetUnitIcon(false);
    }
    const AreaFightParty& target = *DeckLegion(pos);
    // The same rule as in UpdateIconEnable, checked against the deck at the moment of the preview.
    if (!target.leader && (selected == 1 || lifted.IsSetSupporter())) {
        return ResetUnitIcon(false);
    }
    // The two leaders change places; the supporters stay in their slots.
    const AreaFightParty liftedThere{lifted.leader, target.supporter};
    const AreaFightParty targetHere{target.leader, lifted.supporter};
    if (_partyItem) {
        _partyItem->UpdateUnitIcon(liftedThere, _viewMode, pos);
        _partyItem->UpdateUnitIcon(targetHere, _viewMode, selected);
    }
    LeaderIcon(pos).SetSimpleData(liftedThere, {pos, 0}, false);
    LeaderIcon(selected).SetSimpleData(targetHere, {selected, 0}, false);
    // When the finger goes from one target straight to another, the old one still shows the lifted
    // leader and has to be drawn from the deck. The selected position is excepted, having just
    // been drawn as part of the new exchange.
    const int previous = _swapTargetPosIndex;
    if (IsLeaderIndex(previous) && previous != selected) {
        RedrawFromDeck(previous, false);
    }
    _swapTargetPosIndex = pos;
}

void AreaFightPartySwapCharaDialog::PreviewSupporter(int posIndex, int supportIndex) {
    const int hovered = GetSupportIconsIndex(posIndex, supportIndex);
    const int selected = _swapSelectPosIndex;
    if (!IsEnable(hovered) || hovered == _swapTargetPosIndex || !IsSupportIndex(selected)) {
        return;
    }
    if (hovered == selected) {
        return ResetUnitIcon(false);
    }
    // Gives the legion and slot that the lifted supporter came from, which is where the hovered
    // one is shown.
    const SwapPartyData from = ConvertSwapPartyData(selected);
    const std::shared_ptr<AreaFightSupportParam> liftedUnit = DeckSupporter(selected);
    const std::optional<AreaFightParty> targetLegion = Legion(posIndex);
    if (!liftedUnit || !targetLegion) {
        return ResetUnitIcon(false);
    }
    // May be null for an empty slot; the lifted supporter's own slot is then previewed as empty.
    const std::shared_ptr<AreaFightSupportParam> there = DeckSupporter(hovered);
    if (_partyItem) {
        if (from._leaderUnitIndex == posIndex) {
            // Both slots are of one legion: the panel shows the pair exchanged.
            AreaFightParty both = *targetLegion;
            // A legion has two slots and the hovered one differs from the selected one, so
            // exchanging the pair covers both directions.
            std::swap(both.supporter[0], both.supporter[1]);
            _partyItem->UpdateUnitIcon(both, _viewMode, posIndex);
        } else {
            _partyItem->UpdateUnitIcon(liftedUnit, _viewMode, posIndex, supportIndex);
            _partyItem->UpdateUnitIcon(there, _viewMode, from._leaderUnitIndex, from._supportUnitIndex);
        }
    }
    SupportIcon(hovered).SetSupportSimpleData(liftedUnit, {posIndex, supportIndex}, false);
    SupportIcon(selected).SetSupportSimpleData(there, from, false);
    const int previous = _swapTargetPosIndex;
    // Restores the target of the preceding preview, but not the lifted slot, which now shows the
    // exchanged unit.
    if (IsSupportIndex(previous) && previous != selected) {
        RedrawFromDeck(previous, true);
    }
    _swapTargetPosIndex = hovered;
}

void AreaFightPartySwapCharaDialog::ResetTargetPosIndex() {
    const int selected = _swapSelectPosIndex;
    if (IsSupportChange() && IsSupportIndex(selected)) {
        const SwapPartyData slot = ConvertSwapPartyData(selected);
        // The lifted unit's slot was showing the other half of the exchange, so it is drawn from
        // the deck again as well as the target.
        SupportIcon(selected).SetSimpleData(Legion(slot._leaderUnitIndex), slot, false);
    } else if (IsLeaderChange() && IsLeaderIndex(selected)) {
        LeaderIcon(selected).SetSimpleData(Legion(selected), {selected, 0}, false);
    }
    ResetUnitIcon(false);
    // With no target a release moves nothing, and coming back to the same slot counts as a new
    // preview.
    _swapTargetPosIndex = -1;
}

void AreaFightPartySwapCharaDialog::SwapEditUnit(int swapUnitIndex, int supportIndex) {
    if (!IsSingleTouch() || !_data) {
        return;
    }
    // Ends the previewing before the deck changes: contacts that arrive from here on find no mode
    // and no enabled index.
    _swipeEnableList.clear();
    _changeMode = ChangeMode::None;
    const int target = _swapTargetPosIndex;
    bool moved = false;
    int targetLeader = 0;
    if (supportIndex > 0) {
        const int lifted = GetSupportIconsIndex(swapUnitIndex, supportIndex);
        const auto liftedUnit = DeckSupporter(lifted);
        // Fails when the finger is over no slot (target -1), when the unit is dropped on itself,
        // or when the lifted slot is empty. The deck then stays as it is and moved remains false.
        if (target != lifted && IsSupportIndex(target) && liftedUnit) {
            // Lifting from legion 2, support 1 gives index 1 + 4 - 3 = 2. A target of 7 converts
            // to legion 4, support 2, and that pair is what the deck receives.
            const SwapPartyData slot = ConvertSwapPartyData(target);
            SelectPartyUnit select;
            select._partyPosIndex = slot._leaderUnitIndex;
            select._supportPos = slot._supportUnitIndex;
            // An occupied slot needs an exchange, an empty one a placement; the deck has a
            // separate call for each, and its answer decides whether the move counts.
            moved = DeckSupporter(target) ? _data->ChangePos(liftedUnit->unitInfo, select)
                                          : _data->AddEmptyPos(liftedUnit->unitInfo, select);
            targetLeader = slot._leaderUnitIndex;
        }
    } else {
        const AreaFightParty* lifted = DeckLegion(swapUnitIndex);
        // DeckLegion gives null for a target that is no leader position, so a release away from
        // the icons ends here.
        if (target != swapUnitIndex && lifted && lifted->leader && DeckLegion(target)) {
            SelectPartyUnit select;
            select._partyPosIndex = target;
            moved = DeckLegion(target)->leader ? _data->ChangePos(lifted->leader->unitInfo, select)
                                               : _data->AddEmptyPos(lifted->leader->unitInfo, select);
            targetLeader = target;
        }
    }
    const int liftedIndex = supportIndex > 0 ? GetSupportIconsIndex(swapUnitIndex, supportIndex) : swapUnitIndex;
    // The index comes from the caller, and the icon lookup uses at(), which throws when it is out
    // of range.
    if (supportIndex > 0 ? IsSupportIndex(liftedIndex) : IsLeaderIndex(liftedIndex)) {
        AreaFightPartyUnitSimpleItem& liftedIcon =
            supportIndex > 0 ? SupportIcon(liftedIndex) : LeaderIcon(liftedIndex);
        liftedIcon.SetIconAlpha(false, 1);
        liftedIcon.ResetImageAlpha();
    }
    // Runs after a failed move too: it removes previews and blind overlays and gives the icons
    // fresh copies of the legions.
    InitAllUnitIcon();
    if (moved) {
        if (_swapUnitCallback) {
            // Called through a copy, so the function stays alive even if the callee replaces
            // _swapUnitCallback. It gets leader positions for supporter moves as well: 2 and 4 in
            // the example above.
            const auto swapped = _swapUnitCallback;
            swapped(swapUnitIndex, targetLeader);
        }
        ClearSelection();
    } else if (_partyItem) {
        // Nothing moved, so the card drops its preview here.
        _partyItem->InitUnitIcon();
    }
}

void AreaFightPartySwapCharaDialog::EndSwipe() {
    if (!_swapMoveUnitIcon) {
        return;
    }
    // Also permits the next lift, since SelectEditUnit refuses while this object is active.
    _swapMoveUnitIcon->object().SetActive(false);
    // An index such as 3 is valid for both kinds, so the mode must be consulted before it is
    // cleared below.
    if (IsSupportIndex(_swapSelectPosIndex) && IsSupportChange()) {
        SupportIcon(_swapSelectPosIndex).SetIconAlpha(false, 1);
    } else if (IsLeaderIndex(_swapSelectPosIndex)) {
        LeaderIcon(_swapSelectPosIndex).SetIconAlpha(false, 1);
    }
    _changeMode = ChangeMode::None;
}

} // namespace drevan
