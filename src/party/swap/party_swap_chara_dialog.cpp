/*
 * Lets the player drag a unit between the six positions of a party, 1 to 3 in front and 4 to 6
 * behind them, each paired with the one 3 away. SelectEditUnit starts a drag with a floating copy
 * of the icon and works out which slots may take it. SetTargetPosIndex previews the exchange in
 * the slots and on the party card, and ResetTargetPosIndex takes it back. The deck itself changes
 * only in SwapEditUnit, on release, so a preview can be undone by redrawing from the deck.
 * EndSwipe removes the floating icon and forgets the target.
 */
#include "party/swap/party_swap_chara_dialog.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/controls/button.h"
#include "party/widgets/party_item.h"
#include "party/widgets/party_unit_item.h"
#include "party/widgets/party_unit_simple_item.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"

namespace drevan {

SCHEMA(PartySwapCharaDialog, FIELDS(_swapUnitItems));

namespace {

bool IsPos(int pos) {
    return IsActivePos(pos);
}

int UnitId(const CharaParam& unit) {
    return unit.unitInfo->unitId;
}

} // namespace

void PartySwapCharaDialog::SetData(std::shared_ptr<PartyData> data, Ref<PartyItem> item, int, PartyViewMode viewMode) {
    _data = std::move(data);
    _partyItem = std::move(item);
    _viewMode = viewMode;
    _swaiEnableList.clear();
}

void PartySwapCharaDialog::StandOverCard() {
    if (!_partyItem) {
        return;
    }
    // The layout has to be settled first, because the slots are placed over the card's icons by
    // their current rectangles.
    ArrangeNow();
    for (int pos = 1; pos <= 6; ++pos) {
        const Ref<PartyUnitItem> unit = _partyItem->GetUnitItem(pos);
        if (!unit || !unit->iconButton()) {
            continue;
        }
        CoverIcon(Slot(pos).object(), *unit->iconButton()->object().rect());
    }
}

PartyUnitSimpleItem& PartySwapCharaDialog::Slot(int pos) const {
    return *_swapUnitItems.at(size_t(pos - 1));
}

// A position can be empty in two ways, with no unit or with one whose charaId is not above 0. Both
// come back as null, so callers need a single test.
std::shared_ptr<CharaParam> PartySwapCharaDialog::DeckUnit(int pos) const {
    auto unit = _data ? _data->GetUnit(PartyPosType(pos)) : nullptr;
    return unit && unit->charaId() > 0 ? unit : nullptr;
}

std::shared_ptr<CharaParam> PartySwapCharaDialog::GetCurrentRowParam(int pos) const {
    if (!IsPos(pos)) {
        return nullptr;
    }
    // Gives the unit shown in the paired slot, not in the given one: 2 looks at 5, and 5 looks at
    // 2.
    return Slot(pos <= 3 ? pos + 3 : pos - 3).CharaData();
}

bool PartySwapCharaDialog::IsEnable(int pos) const {
    const auto found = _swaiEnableList.find(pos);
    // A position without an entry counts as enabled, so clearing the list enables all six.
    return found == _swaiEnableList.end() || found->second;
}

void PartySwapCharaDialog::SetUnitIcon(PartyUnitSimpleItem& icon, int pos) {
    // A back position is blind while the front one it belongs to has no unit: 5 depends on 2. The
    // deck is read directly, so SetData must have supplied one.
    const bool isBlind = pos >= 4 && !_data->GetUnit(PartyPosType(pos - 3));
    icon.SetData(DeckUnit(pos), pos, PartyUnitSimpleItem::SwapIconType::BaseType, isBlind,
                 Bind(&PartySwapCharaDialog::SelectEditUnit), Bind(&PartySwapCharaDialog::SwapEditUnit),
                 Bind(&PartySwapCharaDialog::SetTargetPosIndex), Bind(&PartySwapCharaDialog::ResetTargetPosIndex));
}

void PartySwapCharaDialog::InitAllUnitIcon() {
    for (int pos = 1; pos <= 6; ++pos) {
        SetUnitIcon(Slot(pos), pos);
    }
}

void PartySwapCharaDialog::ResetAllUnitIcon(bool isResetAlpha) {
    for (int pos = 1; pos <= 6; ++pos) {
        // Disabled slots are skipped, so a redraw during a drag does not undo the look that
        // UpdateIconEnable gave them.
        if (!IsEnable(pos)) {
            continue;
        }
        SetUnitIcon(Slot(pos), pos);
        if (isResetAlpha) {
            Slot(pos).ResetImageAlpha();
        }
    }
}

void PartySwapCharaDialog::ResetUnitIcon(bool isResetAlpha) {
    ResetAllUnitIcon(isResetAlpha);
    if (_partyItem) {
        _partyItem->InitUnitIcon();
    }
}

void PartySwapCharaDialog::Reset() {
    // Cleared before the redraw, or the slots disabled by the last drag would be skipped and stay
    // that way.
    _swaiEnableList.clear();
    ResetUnitIcon(true);
    EndSwipe();
}

bool PartySwapCharaDialog::SelectEditUnit(int partyPos, int supportPos) {
    // One drag at a time: a floating icon that still exists, or a second finger, refuses a new
    // one.
    if (!IsSingleTouch() || _swapMoveUnitIcon || !IsPos(partyPos)) {
        return false;
    }
    const Ref<SceneObject> object = Instantiate(_swapMoveUnitIconTemplate, _content);
    // Hidden until UpdateSwapIconPos has placed it under the finger, so it does not flash at its
    // starting point. The component lookup below must therefore include inactive objects.
    object->SetActive(false);
    object->rect()->SetAnchoredPosition(Vec2{0});
    object->SetLocalScale(Vec3{1});
    _swapMoveUnitIcon = object->GetComponentInTree<PartyUnitSimpleItem>(Include::Inactive);
    const Zb::DataInput& input = _gesture.inputData();
    UpdateSwapIconPos(TouchInCanvas(input.TouchPos[0]));
    // The floating copy gets no callbacks, so it cannot start or receive a drag of its own.
    _swapMoveUnitIcon->SetData(Slot(partyPos).CharaData(), partyPos, PartyUnitSimpleItem::SwapIconType::SwapType, false,
                               nullptr, nullptr, nullptr, nullptr);
    Slot(partyPos).SetIconAlpha(true, 0.5f, true);
    _swapSelectPosIndex = partyPos;
    UpdateIconEnable(partyPos, supportPos);
    return true;
}

void PartySwapCharaDialog::UpdateSwapIconPos(Vec2 pos) {
    if (!_swapMoveUnitIcon) {
        return;
    }
    SceneObject& object = _swapMoveUnitIcon->object();
    object.rect()->SetAnchoredPosition(pos);
    if (!object.active()) {
        object.SetActive(true);
    }
}

void PartySwapCharaDialog::UpdateIconEnable(int partyPos, int) {
    _swaiEnableList.clear();
    const auto& dragged = Slot(partyPos).CharaData();
    const bool frontWithBack = (partyPos == 2 || partyPos == 3) && Slot(partyPos + 3).CharaData();
    for (int target = 1; target <= 6; ++target) {
        bool enable;
        // An occupied slot can always exchange. An empty one would leave a gap behind, so it is
        // closed to the unit at 1 and to a unit at 2 or 3 that has one behind it.
        if (Slot(target).CharaData()) {
            enable = true;
        } else if (partyPos == 1 || frontWithBack) {
            enable = false;
        } else if (target <= 4) {
            enable = true;
        } else {
            const auto front = GetCurrentRowParam(target);
            // Positions 5 and 6 need a unit in front, and not the same one. Dragging from 4 to an
            // empty 6 works only if 3 is filled with a different unitId.
            enable = front && dragged && UnitId(*front) != UnitId(*dragged);
        }
        _swaiEnableList[target] = enable;
        Slot(target).UpdateEnableIcon(enable);
    }
}

void PartySwapCharaDialog::SetTargetPosIndex(int pos) {
    const int selected = _swapSelectPosIndex;
    const int oldTarget = _swapTargetPosIndex;
    // Staying over the same target changes nothing, so the preview is drawn once for each slot
    // entered.
    if (!IsPos(pos) || !IsPos(selected) || pos == oldTarget || !IsEnable(pos)) {
        return;
    }
    const auto dragged = Slot(selected).CharaData();
    const auto there = DeckUnit(pos);
    if (pos == selected || !dragged) {
        return ResetUnitIcon(false);
    }
    if (there && UnitId(*there) == UnitId(*dragged)) {
        return ResetUnitIcon(false);
    }
    if (!there) {
        // The same rule as in UpdateIconEnable, tested here on the deck, which previews leave
        // untouched.
        if (selected == 1 || ((selected == 2 || selected == 3) && DeckUnit(selected + 3))) {
            return ResetUnitIcon(false);
        }
        if (pos >= 5) {
            // The front partner is 3 lower: 5 checks 2, and 6 checks 3.
            const auto front = DeckUnit(pos - 3);
            if (!front || UnitId(*front) == UnitId(*dragged)) {
                _swapTargetPosIndex = 0;
                return ResetUnitIcon(false);
            }
        }
    }
    // The card is missing only while the list has no card for the deck; the slots still preview.
    const auto previewOnCard = [this](const std::shared_ptr<CharaParam>& unit, int at) {
        if (_partyItem) {
            _partyItem->UpdateUnitIcon(unit, _viewMode, at);
        }
    };
    // Both ends are drawn as if exchanged: dragging 2 onto 3 shows the dragged unit at 3 and the
    // unit from 3 at 2. An empty target passes null, so the start is drawn empty.
    previewOnCard(dragged, pos);
    previewOnCard(there, selected);
    Slot(pos).SetSimpleData(dragged, pos, false);
    Slot(selected).SetSimpleData(there, selected, false);
    if (IsPos(oldTarget)) {
        // Moving on to another slot puts the last target back as the deck has it, so only one
        // exchange is previewed at a time.
        const auto before = DeckUnit(oldTarget);
        previewOnCard(before, oldTarget);
        Slot(oldTarget).SetSimpleData(before, oldTarget, false);
    }
    _swapTargetPosIndex = pos;
}

void PartySwapCharaDialog::ResetTargetPosIndex() {
    const int selected = _swapSelectPosIndex;
    if (!IsPos(selected)) {
        return;
    }
    Slot(selected).SetSimpleData(DeckUnit(selected), selected, false);
    ResetUnitIcon(false);
    // The start position is kept, so the drag can go on and preview another slot.
    _swapTargetPosIndex = -1;
}

void PartySwapCharaDialog::SwapEditUnit(int pos) {
    if (!IsSingleTouch()) {
        return;
    }
    // Emptied first so that the redraw reaches all the slots and removes the whole preview before
    // the deck is changed.
    _swaiEnableList.clear();
    ResetUnitIcon(false);
    const int target = _swapTargetPosIndex;
    if (!IsPos(pos) || !IsPos(target) || pos == target) {
        return;
    }
    const auto dragged = DeckUnit(pos);
    if (!dragged) {
        return;
    }
    // An occupied target exchanges the two units, while an empty one just receives the dragged
    // unit.
    if (DeckUnit(target)) {
        _data->ChangePos(dragged->unitInfo, PartyPosType(target));
    } else {
        _data->AddEmptyPos(dragged->unitInfo, PartyPosType(target));
    }
    // The slots are redrawn from the changed deck before the callback hears of the swap, so it
    // finds them up to date.
    InitAllUnitIcon();
    const auto swapped = _swapUnitCallback;
    swapped(pos, target);
    _swapSelectPosIndex = 0;
    _swapTargetPosIndex = 0;
}

void PartySwapCharaDialog::SetAllIconAlpha(bool isAlpha) {
    for (const Ref<PartyUnitSimpleItem>& icon : _swapUnitItems) {
        icon->SetIconAlpha(isAlpha, 1, true);
    }
}

void PartySwapCharaDialog::EndSwipe() {
    if (_swapMoveUnitIcon) {
        Destroy(_swapMoveUnitIcon->object());
        // Emptying the reference is what lets SelectEditUnit accept the next drag. Without a
        // floating icon there is no drag to undo, and the icons keep their alpha.
        _swapMoveUnitIcon = nullptr;
        SetAllIconAlpha(false);
    }
    // A drag that ends without its release (a second finger, closing) must not leave a target for a later release.
    _swapTargetPosIndex = 0;
}

} // namespace drevan
