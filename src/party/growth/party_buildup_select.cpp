/*
 * Lets the player pick up to ten material units for one unit's level-up and previews the level,
 * experience and resonance they would bring. SetData sorts the candidates, sets up the preview and
 * fills the scroll, whose cells call back into SelectUnit, OnUpdateUnit and AutoAllResonance. The
 * choice lives in _targetUnitList, from which ShowPreview derives _afterUnit and _resonanceCount.
 * The cells read both when they redraw, so the list is refreshed after the preview. The page
 * spends no unit itself: the chosen list goes to the callbacks given to SetData.
 */
#include "party/growth/party_buildup_select.h"

#include "assets/sound/sound_manager.h"
#include "data/run/tutorial_state.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lists/catalog/unit_infinite_scroll.h"
#include "lists/sorting/filter_sort_util.h"
#include "party/growth/buildup_rules.h"
#include "party/growth/growth_dialogs.h"
#include "shell/header/marquee.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects_filters.h"
#include "shell/shared_objects_player.h"
#include "ui/dialogs/dialog_types.h"
#include "ui/widgets/drumroll_counter.h"
#include "units/detail/unit_detail_mode.h"
#include "units/detail/unit_pages.h"
#include "units/icons/home_unit_icon.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(PartyBuildupSelect,
       FIELDS(_unitScroll, _buildupButton, _resetButton, _beforeLevelText, _afterLevelText, _levelArrowObj,
              _totalExpText, _expCounter, _nextExpCounter, _expBar, _selectTitleText, _selectCountText, _possessionText,
              _sortButtonText, _emptyObj),
       OPTIONAL_FIELDS(_noneFreeObj),
       HANDLERS(OnClickBuildup, OnClickAllSelectReset, OnClickFilterSort, AutoAllResonance));

namespace {

// Falls back to default parameters while the hub holds no game parameters, so the preview can
// still be computed.
MixParams Mix() {
    return PlayerHub().gameParams ? PlayerHub().gameParams->mix : MixParams{};
}

int64_t LeaderNo() {
    return Player().userData.leaderUnitNo;
}

} // namespace

// The order matters: InitUnitList compares against _selectUnit, and CreateItems comes after the
// preview because its cells read _afterUnit and _resonanceCount.
void PartyBuildupSelect::SetData(std::shared_ptr<CharaParam> selectUnit, const Units& unitList, bool resetMaterial,
                                 MaterialsCallback onBuildupCallback, Callback<void()>,
                                 MaterialsCallback openFilterSortDialog) {
    _selectUnit = std::move(selectUnit);
    _afterUnit = _selectUnit;
    _unitList = unitList;
    _onBuildupCallback = std::move(onBuildupCallback);
    _openFilterSortDialog = std::move(openFilterSortDialog);
    _resonanceCount = _selectUnit->weaponResonance;
    InitUnitList();
    _selectTitleText->SetText(Localize("HO_TEA_STR_CHA_TRA_11"));
    Marquee::Set(Localize("HO_TEA_STR_CHA_TRA_MQ01"));
    const auto sort = UnitSortType(SaveData::Get().GetSort(SortedList::BuildupMaterial));
    _sortButtonText->SetText(FilterSortUtil::GetSortTypeName(sort));
    _possessionText->SetText(
        Localize("HO_TEA_STR_CHA_TRA_POSSESSION", int(Player().CharaParamList().size()), Player().userData.unitMaxNo));
    // Without the reset, the earlier choice outlives a new call, and AddExp below rebuilds the
    // preview from it.
    if (resetMaterial) {
        _targetUnitList.clear();
    }
    // Puts the unit's own numbers on the counters first, which gives AddExp the values to roll
    // from.
    SelectUnitInit();
    AddExp();
    CreateItems();
    UpdateButtonEnable();
}

// Orders the candidates by the saved sort and filter, then moves those that would raise resonance
// to the front. Both groups keep their sorted order: from A, B, C, D with B and D resonating, the
// list becomes B, D, A, C. The test uses the unit's present resonance, not the previewed one, so
// cells don't change place while materials are picked.
void PartyBuildupSelect::InitUnitList() {
    SaveData& save = SaveData::Get();
    const auto sorted = FilterSortUtil::GetSortFilterUnitList(
        _unitList, UnitSortType(save.GetSort(SortedList::BuildupMaterial)),
        FiltersHub().filters.unitBuildupMaterialFilter, save.GetSortOrder(SortedList::BuildupMaterial));
    Units first;
    Units rest;
    for (const auto& unit : sorted) {
        // The unit being levelled can't be its own material.
        if (unit->id == _selectUnit->id) {
            continue;
        }
        (BuildupRules::IsResonance(*_selectUnit, *unit, _selectUnit->weaponResonance) ? first : rest).push_back(unit);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    _unitList = std::move(first);
}

void PartyBuildupSelect::CreateItems() {
    _shownList.clear();
    const bool hasCopy = std::ranges::any_of(_unitList, [this](const auto& unit) {
        return unit->id != _selectUnit->id && unit->charaId() == _selectUnit->charaId();
    });
    // The null entry stands for the automatic resonance cell. It is offered outside the tutorial,
    // while the unit is below the resonance cap and another unit of the same character is listed.
    // OnUpdateUnit and SelectUnit both have to expect it.
    if (!IsTutorialUser() && _selectUnit->weaponResonance <= BuildupRules::kMaxResonance - 1 && hasCopy) {
        _shownList.push_back(nullptr);
    }
    _shownList.insert(_shownList.end(), _unitList.begin(), _unitList.end());
    SafeActive(_emptyObj, _shownList.empty());
    // all_of is true for an empty list, so the emptiness check keeps this notice from showing
    // together with _emptyObj.
    SafeActive(_noneFreeObj, !_unitList.empty() && std::ranges::all_of(_unitList, [this](const auto& unit) {
                   return !unit || unit->IsNotSelect() || unit->id == _selectUnit->id;
               }));
    _unitScroll->SetDataBuildup(_shownList, Bind(&PartyBuildupSelect::SelectUnit),
                                Bind(&PartyBuildupSelect::OnLongCharaDetail),
                                Bind(&PartyBuildupSelect::AutoAllResonance), Bind(&PartyBuildupSelect::OnUpdateUnit),
                                Bind(&PartyBuildupSelect::UpdateUnitIcons));
    RefreshList();
}

void PartyBuildupSelect::RefreshList() {
    _unitScroll->GroupItemUpdateData();
}

// Compares ids rather than pointers, so another object describing the same unit still counts as
// chosen.
bool PartyBuildupSelect::IsSelected(const CharaParamBase& unit) const {
    return std::ranges::any_of(_targetUnitList, [&](const auto& chosen) { return chosen->id == unit.id; });
}

int PartyBuildupSelect::SameCharacterCount() const {
    return int(std::ranges::count_if(_targetUnitList,
                                     [this](const auto& unit) { return unit->charaId() == _selectUnit->charaId(); }));
}

// Looks at the previewed unit, so the materials already chosen count towards the cap.
bool PartyBuildupSelect::IsPreviewAtMax() const {
    return _afterUnit->level >= _afterUnit->maxLevel;
}

void PartyBuildupSelect::SetCountTexts() {
    _totalExpText->SetText(std::to_string(BuildupRules::TotalExp(*_selectUnit, _targetUnitList, Mix())));
    _selectCountText->SetText(Format("{0}/{1}", int(_targetUnitList.size()), MAX_SELECT_UNIT_NUM));
}

// Shows the unit as it is now, with no material applied, and stores the numbers the next roll
// starts from. It leaves _resonanceCount alone; callers that need it reset do so themselves or run
// ShowPreview afterwards.
void PartyBuildupSelect::SelectUnitInit() {
    _afterUnit = _selectUnit;
    SetCountTexts();
    const CharaParam& base = *_selectUnit;
    if (base.level < base.maxLevel) {
        _beforeLevelText->SetText(std::to_string(base.level));
        _afterLevelText->SetText(std::to_string(base.level));
        _levelArrowObj->SetActive(true);
        GrowthDialogs::Show(*_expCounter, std::to_string(base.exp));
        GrowthDialogs::Show(*_nextExpCounter, std::to_string(base.nextLevelExp));
        // A bar with 30 of 120 experience fills to 0.25. A zero requirement gives a full bar
        // instead of a division by zero.
        _expBar->SetAmount(base.nextLevelExp > 0 ? float(base.exp) / float(base.nextLevelExp) : 1);
        _previewExp = base.exp;
        _previewNext = base.nextLevelExp;
    } else {
        // At the level cap both counters show the same number, so the pair reads as complete
        // beside the full bar.
        const int last = CharaParam::GetViewNextExp(base);
        _beforeLevelText->SetText(Localize("HO_TEA_STR_CHA_TRA_14"));
        _levelArrowObj->SetActive(false);
        _afterLevelText->SetText("");
        GrowthDialogs::Show(*_expCounter, std::to_string(last));
        GrowthDialogs::Show(*_nextExpCounter, std::to_string(last));
        _expBar->SetAmount(1);
        _previewExp = _previewNext = last;
    }
}

// Also updates the buttons, which SubExp leaves to its callers.
void PartyBuildupSelect::AddExp() {
    UpdateButtonEnable();
    ShowPreview();
}

void PartyBuildupSelect::SubExp() {
    ShowPreview();
}

// Recomputes everything from the whole of _targetUnitList instead of adding or taking away one
// unit's share, so adding and removing use the same path and can't drift apart.
void PartyBuildupSelect::ShowPreview() {
    SetCountTexts();
    _resonanceCount = BuildupRules::ResonanceCounter(*_selectUnit, _targetUnitList);
    const auto preview = BuildupRules::PreviewLevel(*_selectUnit, _targetUnitList, Mix());
    // With no preview, the level, bar, counters and _afterUnit stay as they were; the count texts
    // and _resonanceCount have already been updated.
    if (!preview) {
        return;
    }
    const int next = CharaParam::GetViewNextExp(*preview);
    GrowthDialogs::Roll(*_expCounter, _previewExp, preview->exp);
    _expBar->SetAmount(preview->nextLevelExp > 0 ? std::min(1.f, float(preview->exp) / float(preview->nextLevelExp))
                                                 : 1);
    _afterLevelText->SetText(std::to_string(preview->level));
    if (preview->level < preview->maxLevel) {
        GrowthDialogs::Roll(*_nextExpCounter, _previewNext, next);
        _previewExp = preview->exp;
    } else {
        _afterLevelText->SetText(Localize("HO_TEA_STR_CHA_TRA_14"));
        // _previewExp hasn't changed since the first roll, so this one starts from the same number
        // but ends at the capped value.
        GrowthDialogs::Roll(*_expCounter, _previewExp, next);
        GrowthDialogs::Roll(*_nextExpCounter, _previewNext, next);
        _expBar->SetAmount(1);
        _previewExp = next;
    }
    // Stored only after the rolls, which need the old value as their start.
    _previewNext = next;
    _afterUnit = preview;
}

void PartyBuildupSelect::OnUpdateUnit(Ref<HomeUnitIcon> icon, std::shared_ptr<CharaParamBase> unit) {
    if (!icon) {
        return;
    }
    if (!unit) {
        icon->SetAllResonance(Bind(&PartyBuildupSelect::AutoAllResonance));
        return;
    }
    // A chosen cell shows its place in the choice, counted from 1: the unit at index 0 gets 1.
    // Removing an early unit shifts the later numbers down, which is why the whole list is
    // refreshed. The early return also keeps chosen cells from being blinded, even when the choice
    // is full.
    const auto found =
        std::ranges::find_if(_targetUnitList, [&](const auto& chosen) { return chosen->id == unit->id; });
    if (found != _targetUnitList.end()) {
        icon->SetSelectNumber(int(found - _targetUnitList.begin()) + 1);
        icon->SelectImageEnabled(true);
        icon->SetBlind(false);
        return;
    }
    icon->ResetSelectNumber();
    icon->SelectImageEnabled(false);
    const auto* param = dynamic_cast<const CharaParam*>(unit.get());
    bool resonance = param && BuildupRules::IsResonance(*_selectUnit, *param, _resonanceCount);
    const bool atMax = IsPreviewAtMax();
    const bool otherCharacter = unit->charaId() != _selectUnit->charaId();
    // Once the previewed level is at its cap, another character's unit loses the resonance mark,
    // in line with its being blinded below.
    if (atMax && otherCharacter) {
        resonance = false;
    }
    icon->SetResonance(resonance);
    // Past the level cap, only a copy of the same character can still be of use, and only until
    // the previewed resonance reaches its own cap.
    icon->SetBlind(unit->id == _selectUnit->id || (atMax && _resonanceCount > BuildupRules::kMaxResonance - 1) ||
                   (atMax && otherCharacter) || int(_targetUnitList.size()) >= MAX_SELECT_UNIT_NUM ||
                   unit->IsNotSelect());
}

void PartyBuildupSelect::SelectUnit(Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase> unit) {
    if (!unit || unit->IsNotSelect() || unit->id == _selectUnit->id) {
        return;
    }
    const bool selected = IsSelected(*unit);
    // A chosen unit passes this test even at the level cap, so it can be taken out again. A new
    // one passes there only if it is the same character and resonance still has room.
    if (IsPreviewAtMax() && !selected &&
        !(unit->charaId() == _selectUnit->charaId() && _resonanceCount <= BuildupRules::kMaxResonance - 1)) {
        return;
    }
    Sound().PlaySeOk();
    if (selected) {
        std::erase_if(_targetUnitList, [&](const auto& chosen) { return chosen->id == unit->id; });
        SubExp();
        UpdateButtonEnable();
        RefreshList();
    } else if (int(_targetUnitList.size()) < MAX_SELECT_UNIT_NUM) {
        _targetUnitList.push_back(unit);
        AddExp();
        RefreshList();
    }
}

// Replaces the present choice instead of adding to it. SelectUnitInit then resets the preview, so
// the counters roll from the unit's own numbers and not from those of the dropped choice.
void PartyBuildupSelect::AutoAllResonance() {
    Sound().PlaySeOk();
    _targetUnitList.clear();
    for (const auto& unit : BuildupRules::AutoResonance(*_selectUnit, _unitList, LeaderNo())) {
        _targetUnitList.push_back(unit);
    }
    SelectUnitInit();
    AddExp();
    RefreshList();
}

// Asks up to two questions in turn: first whether to go on although resonance would be wasted,
// then whether to use up materials that carry resonance of their own. A No at either one leaves
// the choice untouched. With nothing chosen, the second question is skipped.
void PartyBuildupSelect::OnClickBuildup() {
    const bool wastes = BuildupRules::WastesResonance(_selectUnit->weaponResonance, SameCharacterCount());
    const Callback<void()> checkResonance = Bind([this] {
        const bool resonates =
            std::ranges::any_of(_targetUnitList, [](const auto& unit) { return unit->weaponResonance > 0; });
        if (!resonates) {
            return HandOver();
        }
        GrowthDialogs::YesNo(Localize("HO_TEA_STR_CHA_TRA_12"), Localize("HO_TEA_STR_CHA_TRA_13"),
                             Bind([this](int answer) {
                                 if (answer == ClickType::Yes) {
                                     HandOver();
                                 }
                             }));
    });
    if (!wastes) {
        return checkResonance();
    }
    // checkResonance is captured by value because the answer can arrive after this method has
    // returned.
    GrowthDialogs::YesNo("", Localize("HO_TEA_STR_CHA_TRA_07"), [checkResonance](int answer) {
        if (answer == ClickType::Yes) {
            checkResonance();
        }
    });
}

void PartyBuildupSelect::HandOver() {
    if (_onBuildupCallback) {
        // The local copy keeps the callable alive if the call leads back to SetData, which would
        // replace the member.
        const auto handOver = _onBuildupCallback;
        handOver(_targetUnitList);
    }
}

void PartyBuildupSelect::OnClickAllSelectReset() {
    Sound().PlaySeCancel();
    _targetUnitList.clear();
    // ShowPreview doesn't run on this path, so the resonance count must be put back by hand before
    // CreateItems redraws the cells.
    _resonanceCount = _selectUnit->weaponResonance;
    _totalExpText->SetText("0");
    UpdateButtonEnable();
    SelectUnitInit();
    CreateItems();
}

void PartyBuildupSelect::OnClickFilterSort() {
    if (_openFilterSortDialog) {
        const auto open = _openFilterSortDialog;
        open(_targetUnitList);
    }
}

void PartyBuildupSelect::UpdateButtonEnable() {
    const bool any = !_targetUnitList.empty();
    _buildupButton->SetInteractable(any);
    _resetButton->SetInteractable(any);
}

void PartyBuildupSelect::OnLongCharaDetail(std::shared_ptr<CharaParamBase> unit) {
    if (!unit || !UnitPages::IsExist()) {
        return;
    }
    // The callback holds its own reference to the unit, keeping it alive while the detail page is
    // open. The list is refreshed in either case, since a unit that wasn't chosen may have changed
    // there too.
    UnitPages::Instance().OpenUnitDetail(*unit, UnitDetailMode::PlayerUnit, Bind([this, unit] {
        // A unit that became a favourite meanwhile cannot stay a material.
        if (IsSelected(*unit) && unit->IsFavorite()) {
            std::erase_if(_targetUnitList, [&](const auto& chosen) { return chosen->id == unit->id; });
            SubExp();
            UpdateButtonEnable();
        }
        RefreshList();
    }));
}

void PartyBuildupSelect::OpenLackCoinDialog() {
    GrowthDialogs::Close("", Localize("HO_TEA_STR_CHA_REL_04"), Localize("HO_BTN_04"), {});
}

// Overrides the state set by CreateItems, until that runs again.
void PartyBuildupSelect::UpdateEmpty(bool isEnable) {
    SafeActive(_emptyObj, isEnable);
}

} // namespace drevan
