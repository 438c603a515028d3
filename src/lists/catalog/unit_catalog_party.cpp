// The whole-party change of the unit picker: the party's slots over the list, edited in place.
#include "assets/loaders/sprites.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lists/catalog/unit_catalog.h"
#include "lists/catalog/unit_infinite_scroll.h"
#include "ui/widgets/template_create.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param_base.h"

#include <array>

namespace drevan {
namespace {

constexpr int kPositions = 6;
constexpr std::array<const char*, kPositions> kAreaFightLabels = {"HO_CONFLICT_TEA_HEN_05", "HO_CONFLICT_TEA_HEN_06",
                                                                  "HO_CONFLICT_TEA_HEN_07", "HO_CONFLICT_TEA_HEN_08",
                                                                  "HO_CONFLICT_TEA_HEN_09", "HO_CONFLICT_TEA_HEN_10"};

// Slot views count from 0 and PartyPosType from 1, so index 0 gives 1 and index 5 gives 6.
PartyPosType PositionOf(int index) {
    return PartyPosType(index + 1);
}

// Gives null for an index outside the list, such as -1, and for an empty reference, so a view may
// have fewer widgets than there are positions.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[size_t(index)].get() : nullptr;
}

void ShowWithTween(SceneObject* object, AlphaTween* tween, bool show) {
    if (!object) {
        return;
    }
    object->SetActive(show);
    if (show && tween) {
        tween->Restart();
    }
}

} // namespace

// A party kept in _beforeParty wins over selectParty. Otherwise the argument is cloned, so that
// edits stay in the picker's own copy until OK.
void UnitCatalog::SetAllChangeParty(const Units& unitList, UnitCallback onLongPress,
                                    Callback<void(Party)> onSelectParty, Callback<void()> onClickBack,
                                    Callback<void()> onClickFilterSort, const drevan::SelectPartyUnit& selectUnitId,
                                    const Party& selectParty) {
    _onSelectParty = std::move(onSelectParty);
    _selectUnit = selectUnitId;
    _isSingle = false;
    if (_beforeParty) {
        _selectParty = _beforeParty;
    } else {
        _selectParty = selectParty ? selectParty->CloneBase() : nullptr;
        SetSelectParty(unitList, _selectParty);
    }
    _setPartyUnitNum = GetSetPartyNum();
    _beforeParty = nullptr;
    if (_tabAreaObj) {
        _tabAreaObj->SetActive(false);
    }
    InitTeamView();
    InitTeamTabImage();
    Init(&unitList, std::move(onLongPress), std::move(onClickBack), std::move(onClickFilterSort),
         CatalogMode::PartyEdit);
    CreateItems();
    UpdateEnableOkButton();
    // The icons have to exist before UpdatePartyUnit fills them, and the slot must be chosen
    // before UpdateWarningFrame, which leaves the chosen slot out.
    CreatePartyUnit();
    UpdatePartyUnit();
    UpdateFrameIndex();
    UpdateWarningFrame();
}

void UnitCatalog::OnSelectParty() {
    if (_onSelectParty) {
        _init = false;
        // Passes the working party itself rather than another clone, so the receiver shares the
        // object edited here.
        _onSelectParty(_selectParty);
    }
}

void UnitCatalog::OnResetParty() {
    Sound().PlaySeCancel();
    if (!_selectParty) {
        return;
    }
    if (_selectUnit.IsSupporter()) {
        SupportReset();
    } else {
        LeaderReset();
    }
    UpdateSelectUnit();
}

// Empties just the two supporter slots of the chosen leader. OnResetParty has already checked that
// _selectParty is set.
void UnitCatalog::SupportReset() {
    _selectParty->DeleteUnit(_selectUnit.position(), SupportPosType::Left);
    _selectParty->DeleteUnit(_selectUnit.position(), SupportPosType::Right);
}

void UnitCatalog::LeaderReset() {
    for (int index = 0; index < kPositions; ++index) {
        _selectParty->DeleteUnit(PositionOf(index));
    }
}

// Warnings are redrawn as well because they skip the chosen slot: moving from an empty index 0 to
// index 2 brings up the warning on index 0.
void UnitCatalog::SelectPartyFrame(int index) {
    Sound().PlaySeOk();
    _selectFrameId = index;
    UpdateSelectFrame();
    UpdateWarningFrame();
}

// A tap on a slot icon takes that unit out. The callback carries no index, so the slot is found by
// unit id. UpdateSelectUnit then chooses the first empty slot, which may come before the one just
// freed.
void UnitCatalog::SelectPartyUnit(Ref<HomeUnitIcon>, Unit unit) {
    if (!unit || !_selectParty) {
        return;
    }
    for (int index = 0; index < kPositions; ++index) {
        const auto member = _selectParty->GetUnitBase(PositionOf(index));
        if (member && member->id == unit->id) {
            Sound().PlaySeCancel();
            _selectParty->DeleteUnit(PositionOf(index));
            return UpdateSelectUnit();
        }
    }
}

// Must stop at the first match, since a mismatch switches the mark off. For a leader in position
// 2, index 0 clears the mark, index 1 sets number 2, and index 2 would clear it again.
void UnitCatalog::UpdatePartyNumber(const Ref<HomeUnitIcon>& icon) {
    for (int index = 0; index < kPositions; ++index) {
        if (SetPartyNumber(icon, PositionOf(index))) {
            return;
        }
    }
}

void UnitCatalog::AllChangeSelectUnit(const Ref<HomeUnitIcon>&, const Unit& unit) {
    Sound().PlaySeOk();
    if (!unit || !_selectParty) {
        return;
    }
    const bool supporter = _selectUnit.IsSupporter();
    // A true result ends the change without placing anything; only on false does the unit go into
    // the chosen slot.
    if (!_selectParty->DeleteLeaderUnit(*unit, supporter ? _selectUnit.position() : PartyPosType::None)) {
        if (supporter) {
            // A supporter slot is already numbered from 1, while a position frame counts from 0:
            // frame 3 becomes _partyPosIndex 4.
            _selectUnit._supportPos = _selectFrameId;
        } else {
            _selectUnit._partyPosIndex = _selectFrameId + 1;
        }
        _selectParty->AllChange(unit->unitInfo, _selectUnit);
    }
    UpdateSelectUnit();
}

// Common refresh after an edit. The count comes first because IsBlind reads it, and the list is
// updated last, when the party, count and frames are current.
void UnitCatalog::UpdateSelectUnit() {
    _setPartyUnitNum = GetSetPartyNum();
    UpdateEnableOkButton();
    UpdatePartyUnit();
    UpdateFrameIndex();
    UpdateWarningFrame();
    if (_unitInfiniteScroll) {
        _unitInfiniteScroll->GroupItemUpdateData();
    }
}

int UnitCatalog::GetSetPartyNum() const {
    if (!_selectParty) {
        return 0;
    }
    return _selectUnit.IsSupporter() ? _selectParty->GetSupportSetNum(_selectUnit.position())
                                     : _selectParty->GetSetNum();
}

bool UnitCatalog::IsBlind(const CharaParamBase& param) const {
    if (!_selectParty) {
        return false;
    }
    const bool supporter = _selectUnit.IsSupporter();
    const bool member =
        supporter ? _selectParty->IsEditUnit(_selectUnit.position(), param) : _selectParty->IsEditUnit(param);
    // Members are tested first so that they stay lit: a full party or their own charaId would
    // otherwise blind them.
    if (member) {
        return false;
    }
    if (_setPartyUnitNum >= _selectParty->MaxPartyUnit(supporter)) {
        return true;
    }
    // Another unit with the same charaId is blinded too: if the party holds id 10 with charaId 7,
    // id 11 with charaId 7 cannot join it.
    for (const auto& unit : _selectParty->GetUnitBaseList()) {
        if (unit && unit->charaId() == param.charaId()) {
            return true;
        }
    }
    return false;
}

bool UnitCatalog::SetPartyNumber(const Ref<HomeUnitIcon>& unit, PartyPosType posType) const {
    if (!unit || !unit->GetCharaParam() || !_selectParty) {
        return false;
    }
    // In an area-fight party only a leader is matched against posType. Other units are looked up
    // in both supporter slots of the chosen position, where posType plays no part.
    if (_selectParty->IsBattleParty() || AreaFightCharaParam::IsAreaFightLeader(*unit->GetCharaParam())) {
        return SetLeaderPartyNumber(*unit, posType);
    }
    return SetSupportPartyNumber(*unit);
}

bool UnitCatalog::SetLeaderPartyNumber(HomeUnitIcon& unit, PartyPosType posType) const {
    const auto member = _selectParty->GetUnitBase(posType);
    if (member && member->id == unit.GetCharaParam()->id) {
        unit.SelectImageEnabled(true);
        unit.SetSelectNumber(int(posType));
        return true;
    }
    unit.SelectImageEnabled(false);
    return false;
}

bool UnitCatalog::SetSupportPartyNumber(HomeUnitIcon& unit) const {
    for (const SupportPosType slot : {SupportPosType::Left, SupportPosType::Right}) {
        const auto member = _selectParty->GetUnitBase(_selectUnit.position(), slot);
        if (member && member->id == unit.GetCharaParam()->id) {
            unit.SelectImageEnabled(true);
            unit.SetSelectNumber(int(slot));
            return true;
        }
    }
    // Cleared only after both slots fail, so a match in Right is not lost to a mismatch in Left.
    unit.SelectImageEnabled(false);
    return false;
}

// The slot view.

void UnitCatalog::InitTeamView() {
    const bool story = !IsAreaFightParty();
    for (int index = 0; index < kPositions; ++index) {
        if (Text* label = At(_teamTabTexts, index)) {
            label->SetText(story ? Localize(index < 3 ? "HO_TEA_HEN_12" : "HO_TEA_HEN_08")
                                 : Localize(kAreaFightLabels[size_t(index)]));
        }
    }
}

void UnitCatalog::InitTeamTabImage() {
    // An area-fight party has one front tab, index 0; a battle party has three, indexes 0 to 2.
    const int front = IsAreaFightParty() ? 1 : 3;
    for (int index = 0; index < kPositions; ++index) {
        if (At(_teamTabImages, index)) {
            LoadCommonSprite(index < front ? FrontTabImageName : BackTabImageName, _teamTabImages[size_t(index)]);
        }
    }
}

void UnitCatalog::CreatePartyUnit() {
    // Resizing keeps icons made earlier, so a second call creates icons only where there is none
    // yet.
    _partyUnitList.resize(_partyUnitCreators.size());
    for (size_t index = 0; index < _partyUnitCreators.size(); ++index) {
        if (!_partyUnitList[index] && _partyUnitCreators[index]) {
            _partyUnitList[index] = _partyUnitCreators[index]->Create()->GetComponent<HomeUnitIcon>();
        }
    }
}

void UnitCatalog::UpdatePartyUnit() {
    if (_selectUnit.IsSupporter() || !_selectParty) {
        return;
    }
    for (int index = 0; index < std::min(kPositions, int(_partyUnitList.size())); ++index) {
        const Ref<HomeUnitIcon>& icon = _partyUnitList[size_t(index)];
        if (!icon) {
            continue;
        }
        const auto member = _selectParty->GetUnitBase(PositionOf(index));
        icon->object().SetActive(member != nullptr);
        if (member) {
            icon->SetSimpleData(member, Bind(&UnitCatalog::SelectPartyUnit), Bind(&UnitCatalog::OnLongUnit));
        }
    }
}

void UnitCatalog::UpdateFrameIndex() {
    if (_selectUnit.IsSupporter()) {
        return SupportUpdateFrameIndex();
    }
    LeaderUpdateFrameIndex();
    UpdateSelectFrame();
}

// Left is preferred over Right. The result is the slot's own number, not a 0-based index, and
// stays -1 when both are taken or there is no party.
void UnitCatalog::SupportUpdateFrameIndex() {
    _selectFrameId = -1;
    for (const SupportPosType slot : {SupportPosType::Left, SupportPosType::Right}) {
        if (_selectParty && !_selectParty->GetUnitBase(_selectUnit.position(), slot)) {
            _selectFrameId = int(slot);
            return;
        }
    }
}

// Finds the lowest empty index: with positions 1, 2 and 4 filled the answer is 2, which means
// position 3.
void UnitCatalog::LeaderUpdateFrameIndex() {
    _selectFrameId = -1;
    for (int index = 0; index < kPositions; ++index) {
        if (_selectParty && !_selectParty->GetUnitBase(PositionOf(index))) {
            _selectFrameId = index;
            return;
        }
    }
}

void UnitCatalog::UpdateSelectFrame() {
    for (int index = 0; index < std::ssize(_partyUnitSelectObjs); ++index) {
        ShowWithTween(At(_partyUnitSelectObjs, index), At(_partyUnitSelectAnim, index), index == _selectFrameId);
    }
}

void UnitCatalog::UpdateWarningFrame() {
    const auto empty = [this](int index) { return !_selectParty || !_selectParty->GetUnitBase(PositionOf(index)); };
    const bool story = !IsAreaFightParty();
    for (int index = 0; index < 3; ++index) {
        // An area-fight party warns only for its leader slot, a battle party for the first three.
        // With index 0 chosen and 1 and 2 empty, a battle party shows warnings on 1 and 2.
        const bool show = (index == 0 || story) && empty(index) && _selectFrameId != index;
        ShowWithTween(At(_partyUnitWarningObjs, index), At(_partyUnitWarningtAnim, index), show);
    }
}

void UnitCatalog::UpdateEnableOkButton() {
    if (_okButton) {
        _okButton->SetInteractable(_selectParty && _selectParty->IsValid());
    }
}

} // namespace drevan
