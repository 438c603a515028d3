/*
 * Runs the level-up page, which strengthens one unit with material units, experience items or
 * resonance items. SetData stores the unit and the page's callbacks, and _mode then decides which
 * tab ChangeMode shows and what OnClickBuildup does. The display is drawn in two layers:
 * SelectUnitInit writes the unit's present values and clears any preview, and UpdateUnitStatus
 * rolls the forecast over them. A decision clones the unit into _beforeBuildupUnit and passes the
 * request to a callback, so the page itself spends nothing. Most methods dereference _selectUnit,
 * so SetData has to run before them.
 */
#include "party/growth/party_buildup.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/resource_unloader.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "party/growth/buildup_item_select_dialog.h"
#include "party/growth/buildup_rules.h"
#include "party/growth/growth_dialogs.h"
#include "party/growth/party_item_select_dialog.h"
#include "results/anim/party_buildup_anim_controller.h"
#include "shell/game_manager.h"
#include "shell/header/marquee.h"
#include "shell/header/user_info_manager.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects_player.h"
#include "ui/dialogs/dialog_types.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/drumroll_counter.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_dialog.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/detail/unit_detail_mode.h"
#include "units/detail/unit_pages.h"
#include "units/icons/home_unit_icon.h"
#include "units/items/item_create.h"
#include "units/master/master_data_holder.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"
#include "units/params/chara_utill.h"
#include "units/player/player_data.h"
#include "units/skills/skill_info.h"
#include "units/weapons/buildup_confirm_dialog.h"

namespace drevan {

// The optional references are tested for null before each use. A page without
// _partyItemSelectDialog still works, but SelectResonanceItem then does nothing.
SCHEMA(PartyBuildup,
       FIELDS(_displayStatus, _maxLevelText, _afterLevelText, _nextExpCounter, _expBar, _addExpObj, _addExpText,
              _gainObjs, _gainCounters, _skillArea, _skillTitleText, _skillDetailText, _resonanceCounter,
              _resonanceText, _plusResonanceObj, _plusResonanceCounter, _equipAttachmentArea, _materialArea, _itemArea,
              _resonanceArea, _materialToggle, _itemToggle, _resonanceToggle, _unitItems, _resonanceItemIcon,
              _resonanceAreaText, _buttonArea, _buildupButton, _buildupButtonText, _resetButton, _blindObj, _blindText,
              _animController, _buildupItemSelectDialog),
       OPTIONAL_FIELDS(_areafightAttachmentArea, _partyItemSelectDialog, _levelGainColor, _itemNoteText),
       HANDLERS(OnClickBuildupMode, OnClickBuildupItemMode, OnClickResonanceMode, OnClickBuildup, OnClickAllSelectReset,
                OnSelectUnit, OnBuildUpConfirm, OnClickResonanceConfirm, FinishAnim));

namespace {

// Falls back to default parameters while no game parameters are present, so a preview can be
// calculated either way.
MixParams Mix() {
    return PlayerHub().gameParams ? PlayerHub().gameParams->mix : MixParams{};
}

std::string Plus(int count) {
    return "+" + std::to_string(count);
}

} // namespace

void PartyBuildup::SetData(std::shared_ptr<CharaParam> selectUnit, std::optional<Materials> targetUnitList,
                           Callback<void()> onMaterialCallback, Callback<void()> onResetCallback,
                           UnitRequest onBuildupCallback, ItemRequest onBuildupItemCallback,
                           ItemRequest onResonanceCallback, Callback<void()> onBackCallback,
                           Ref<Camera> effectBackCamera, Ref<Camera> effectFrontCamera, Ref<UiRect> effectScaleRect,
                           BuildupResult resultType) {
    _selectUnit = std::move(selectUnit);
    _afterUnit = _selectUnit;
    _onMaterialCallback = std::move(onMaterialCallback);
    _onResetCallback = std::move(onResetCallback);
    _onBuildupCallback = std::move(onBuildupCallback);
    _onBuildupItemCallback = std::move(onBuildupItemCallback);
    _onResonanceCallback = std::move(onResonanceCallback);
    _onBackCallback = std::move(onBackCallback);
    _targetUnitList = std::move(targetUnitList);
    _effectBackCamera = effectBackCamera;
    _effectFrontCamera = effectFrontCamera;
    _effectScaleRect = effectScaleRect;
    _resultType = resultType;
    _addResonanceCount = 0;
    // False for a unit whose master data answers IsOrder. Such a unit shows support values in
    // place of battle values, hides the skill area and uses the area-fight attachment area.
    _isLeaderUnit = !_selectUnit->masterInfo->IsOrder();
    Marquee::Set(Localize("HO_TEA_STR_CHA_TRA_MQ01"));
    if (resultType == BuildupResult::None) {
        _itemToggle->SetIsOnQuietly(true);
        _beforeBuildupUnit = nullptr;
    }
    // InitEquipAttachmentArea reads _weaponParam, so it has to be set before the branches below.
    _weaponParam = _selectUnit->weapon;
    if (resultType != BuildupResult::None) {
        CreateUnitItems(true);
        ShowResonanceTab();
    } else {
        InitEquipAttachmentArea();
        ChangeMode(false);
        _mode = _targetUnitList && !_targetUnitList->empty() ? BuilupMode::Buildup : BuilupMode::Item;
    }
    SelectUnitInit();
    UpdateButtonEnable();
    // Has to follow SelectUnitInit, which sets _afterUnit back to the base, hides the gains and
    // zeroes the numbers the counters roll from; the other way round the preview would be wiped at
    // once.
    CalcLevelUp();
    ChangeMode(true);
    StartRoutine(StartAnim());
    if (_partyItemSelectDialog) {
        _partyItemSelectDialog->object().SetActive(false);
    }
}

void PartyBuildup::Open() {
    Super::Open();
    if (_buildupItemSelectDialog->IsOpen()) {
        _buildupItemSelectDialog->object().SetActive(false);
    }
    // UpdateButtonEnable judges by the chosen materials alone. In the other two modes there are
    // none, and the decide button would be switched off although items are held.
    if (_mode == BuilupMode::Buildup) {
        UpdateButtonEnable();
    }
    // Open may come before SetData, when there is no unit to draw yet. Passing false marks every
    // copy of the unit as giving resonance, without regard to the room left.
    if (_selectUnit) {
        CreateUnitItems(false);
    }
}

void PartyBuildup::Close() {
    for (auto& [name, texture] : _textTextureList) {
        ResourceUnloader::Unload(texture);
    }
    // Emptied after unloading, so that the next Close does not unload the same textures again.
    _textTextureList.clear();
    Super::Close();
}

void PartyBuildup::BackKeyClose() {
    // The innermost layer goes first and each branch returns, so one press of back closes one
    // thing: the resonance item choice, then the experience item panel, then the page.
    if (_partyItemSelectDialog && _partyItemSelectDialog->object().activeInHierarchy()) {
        return _partyItemSelectDialog->OnCancel();
    }
    if (_buildupItemSelectDialog->IsOpen()) {
        _buildupItemSelectDialog->Close();
        // OnClickBuildup hid the buttons when it opened the panel, and SelectUnitInit then removes
        // the preview that the panel had drawn.
        _buttonArea->SetActive(true);
        return SelectUnitInit();
    }
    if (_onBackCallback) {
        // Called through a copy, because the callback may lead back into SetData and replace the
        // member while its function is still running. The other page callbacks are called the same
        // way.
        const auto back = _onBackCallback;
        back();
    }
    UserInfoManager::SetActive(true);
}

// The base and its preview.

void PartyBuildup::SelectUnitInit() {
    // Drops any forecast: from here until the next preview, the unit after the level-up is the
    // unit itself.
    _afterUnit = _selectUnit;
    const CharaParam& base = *_selectUnit;
    // The values stay still: the page's own gain column beside them is where a "+" belongs.
    if (_isLeaderUnit) {
        _displayStatus.SetData(_selectUnit, nullptr, Bind([this](std::shared_ptr<CharaParamBase>) { OnSelectUnit(); }),
                               false, true, true, true);
    } else {
        // A unit that only supports has no battle values: its rows show what it lends its legion, and say so.
        const AreaFightSupportParam supporter(_selectUnit->unitInfo);
        _displayStatus.SetData(&supporter, false, true, true);
        for (const auto& [title, key] : {std::pair{_displayStatus._hpTitleText, "GROWTH_SUPPORT_HP"},
                                         {_displayStatus._atkTitleText, "GROWTH_SUPPORT_ATK"},
                                         {_displayStatus._brdTitleText, "GROWTH_SUPPORT_DEF"}}) {
            if (title) {
                title->SetText(Localize(key));
            }
        }
    }
    SafeActive(_skillArea, _isLeaderUnit);
    const auto& skill = base.mainSkillInfo;
    _skillTitleText->SetText(CharaUtill::CheckSkill(base, skill ? Localize(skill->nameTag) : ""));
    _skillDetailText->SetText(CharaUtill::CheckSkill(base, skill ? Localize(skill->textTag) : ""));
    _maxLevelText->SetText(std::to_string(base.maxLevel));
    for (size_t i = 0; i < _gainObjs.size(); ++i) {
        _gainObjs[i]->SetActive(false);
        GrowthDialogs::Show(*_gainCounters[i], "");
    }
    // The next preview rolls its gains from these values, so they have to match the hidden gain
    // column, which stands for zero.
    _previewGains = {};
    _previewLevel = base.level;
    // The level stands on the page's dark plate, where black would vanish: it reads in the light text colour, and a
    // gained level in the theme's green (`_levelGainColor`) rather than a dark one.
    _afterLevelText->SetColor(kWhite);
    GrowthDialogs::Show(*_nextExpCounter, "0");
    if (base.level < base.maxLevel) {
        _afterLevelText->SetText(std::to_string(base.level));
        GrowthDialogs::Show(*_nextExpCounter, std::to_string(base.nextLevelExp - base.exp));
        // A need of 0 would divide by zero, so the bar is shown full instead.
        _expBar->SetAmount(base.nextLevelExp > 0 ? float(base.exp) / float(base.nextLevelExp) : 1);
    } else {
        _afterLevelText->SetText(Localize("HO_TEA_STR_CHA_TRA_14"));
        GrowthDialogs::Show(*_nextExpCounter, "-");
        _expBar->SetAmount(1);
    }
    // Counted from the current materials, so a caller that clears the list must do it before
    // SelectUnitInit to get 0 here.
    _addResonanceCount = _targetUnitList ? BuildupRules::ResonanceIncrement(base, *_targetUnitList) : 0;
    _addExpObj->SetActive(false);
}

void PartyBuildup::CalcLevelUp() {
    // The level test mirrors the one case in which PreviewLevel returns null, which is why the
    // preview is dereferenced below without a check.
    if (_selectUnit->level >= _selectUnit->maxLevel || !_targetUnitList || _targetUnitList->empty()) {
        return;
    }
    const auto preview = BuildupRules::PreviewLevel(*_selectUnit, *_targetUnitList, Mix());
    _addExpObj->SetActive(true);
    _addExpText->SetText(std::to_string(BuildupRules::TotalExp(*_selectUnit, *_targetUnitList, Mix())));
    UpdateUnitStatus(*preview);
    _afterUnit = preview;
}

void PartyBuildup::UpdateBuildupMaterial(std::shared_ptr<CharaParam> afterUnit, int totalExp) {
    if (_selectUnit->level >= _selectUnit->maxLevel) {
        return;
    }
    // The display works on a fresh record with the same level and experience. _afterUnit is left
    // alone here; BuildupMaterialItem sets it once the choice is decided.
    const auto preview = afterUnit->GenerateCharaParamByLevel(afterUnit->level, afterUnit->exp);
    _addExpObj->SetActive(true);
    _addExpText->SetText(std::to_string(totalExp));
    UpdateUnitStatus(*preview);
}

void PartyBuildup::UpdateUnitStatus(const CharaParam& preview) {
    const CharaParam& base = *_selectUnit;
    _afterLevelText->SetText(std::to_string(preview.level));
    // Attack and defence are widened before subtracting, so the difference itself cannot overflow
    // an int.
    const std::array<int64_t, 3> gains = {preview.hp() - base.hp(), int64_t{preview.atk()} - base.atk(),
                                          int64_t{preview.def()} - base.def()};
    if (preview.level == base.level) {
        for (size_t i = 0; i < _gainObjs.size(); ++i) {
            // Rolls back just the gains that a former preview left on screen. After a choice is
            // taken back from +30, the counter runs down to +0 and is then hidden; without a
            // former preview nothing moves.
            if (_previewGains[i] > 0 || _previewLevel != base.level) {
                // The end callback holds its own references to the object and the counter, so it
                // needs neither this page nor the loop index when the roll ends later.
                const Ref<SceneObject> shown = _gainObjs[i];
                const Ref<DrumrollCounter> counter = _gainCounters[i];
                GrowthDialogs::Roll(
                    *counter, _previewGains[i], 0,
                    [shown, counter] {
                        shown->SetActive(false);
                        GrowthDialogs::Show(*counter, "");
                    },
                    Plus);
            }
        }
        _afterLevelText->SetColor(kWhite);
    } else {
        _afterLevelText->SetColor(_levelGainColor);
        for (size_t i = 0; i < _gainObjs.size(); ++i) {
            _gainObjs[i]->SetActive(true);
            // Starts from the gain shown last, so a preview going from +30 to +45 rolls between
            // the two and does not begin again at zero.
            GrowthDialogs::Roll(*_gainCounters[i], _previewGains[i], int(gains[i]), {}, Plus);
        }
    }
    if (preview.level < preview.maxLevel) {
        _expBar->SetAmount(preview.nextLevelExp > 0 ? float(preview.exp) / float(preview.nextLevelExp) : 1);
        GrowthDialogs::Roll(*_nextExpCounter, 0, preview.nextLevelExp - preview.exp);
    } else {
        _expBar->SetAmount(1);
        // At the maximum level there is no next level to count towards, so any experience left
        // over from the climb is shown, and the ordinary remainder when there is none.
        GrowthDialogs::Roll(*_nextExpCounter, 0, preview.exp > 0 ? preview.exp : preview.nextLevelExp - preview.exp);
        _afterLevelText->SetText(Localize("HO_TEA_STR_CHA_TRA_14"));
    }
    // Stored after the rolls have been started, since they read the former values as their
    // starting points.
    for (size_t i = 0; i < gains.size(); ++i) {
        _previewGains[i] = preview.level == base.level ? 0 : int(gains[i]);
    }
    _previewLevel = preview.level;
}

// Tabs.

void PartyBuildup::OnClickBuildupMode() {
    Sound().PlaySeSwipe();
    // Set before ChangeMode, which takes the tab to show from _mode.
    _mode = BuilupMode::Buildup;
    ChangeMode(true);
}

void PartyBuildup::OnClickBuildupItemMode() {
    Sound().PlaySeSwipe();
    _mode = BuilupMode::Item;
    ChangeMode(true);
}

void PartyBuildup::OnClickResonanceMode() {
    Sound().PlaySeSwipe();
    _mode = BuilupMode::Resonance;
    ChangeMode(true);
}

void PartyBuildup::SetDecide(bool enabled, const std::string& key) {
    _buildupButton->SetInteractable(enabled);
    _buildupButtonText->SetText(Localize(key));
}

void PartyBuildup::ShowItemTab() {
    _resetButton->object().SetActive(false);
    const auto items = Player().GetItemsFromCategory(ItemKind::BuildupMaterial);
    // An entry with a count of 0 does not count as held, so a list of used-up items leaves the
    // button disabled and shows the note for none.
    const bool held = std::ranges::any_of(items, [](const ItemData& item) { return item.num > 0; });
    SetDecide(held, "HO_TEA_STR_EUP_TRA_03");
    if (_itemNoteText) {
        _itemNoteText->SetText(Localize(held ? "BUILDUP_ITEMS_NOTE" : "BUILDUP_ITEMS_NONE"));
    }
}

std::optional<ItemData> PartyBuildup::ResonanceItem() const {
    const ItemData* held = Player().GetItemFromId(kResonanceItemId);
    // Returns a copy, so that callers keep no pointer into the player's items while a dialog is
    // open.
    return held ? std::optional(*held) : std::nullopt;
}

void PartyBuildup::ShowResonanceTab() {
    const auto item = ResonanceItem();
    // With nothing held, an item with a count of 0 stands in, so that the icon still has something
    // to show.
    _resonanceItemIcon->SetData(item.value_or(ItemData(ItemKind::ResonanceMaterial, kResonanceItemId, 0)), false);
    _resonanceAreaText->SetText(
        Localize("HO_TEA_STR_CHA_TRA_20", GrowthDialogs::PercentText(_selectUnit->masterInfo->resonanceItemNum)));
    _buttonArea->SetActive(true);
    _resetButton->object().SetActive(false);
    SetDecide(item && item->num > 0, "HO_TEA_STR_CHA_TRA_27");
}

void PartyBuildup::ChangeMode(bool isUpdateResonance) {
    _buttonArea->SetActive(true);
    switch (_mode) {
    case BuilupMode::Resonance:
        // Clearing comes first because it disables the decide button, which the Show method then
        // enables again if items are held. It also means that switching to this tab or to the item
        // tab discards the chosen materials.
        AllSelectReset();
        ShowResonanceTab();
        break;
    case BuilupMode::Item:
        AllSelectReset();
        ShowItemTab();
        break;
    case BuilupMode::Buildup:
        CreateUnitItems(true);
        _buttonArea->SetActive(true);
        _buildupButtonText->SetText(Localize("HO_TEA_STR_EUP_TRA_03"));
        _resetButton->object().SetActive(true);
        UpdateButtonEnable();
        break;
    }
    _materialArea->SetActive(_mode == BuilupMode::Buildup);
    _itemArea->SetActive(_mode == BuilupMode::Item);
    _resonanceArea->SetActive(_mode == BuilupMode::Resonance);
    _materialToggle->SetIsOnQuietly(_mode == BuilupMode::Buildup);
    _itemToggle->SetIsOnQuietly(_mode == BuilupMode::Item);
    _resonanceToggle->SetIsOnQuietly(_mode == BuilupMode::Resonance);
    // Has to come after the areas are switched on and the button is set, since a blind hides the
    // area again and disables the button.
    ChangeBlind();
    if (isUpdateResonance) {
        // In the other two modes AllSelectReset has already refreshed the resonance; for the
        // material tab this call is the one that does it.
        UpdateResonance(_addResonanceCount);
    }
}

void PartyBuildup::ChangeBlind() {
    _blindObj->SetActive(false);
    const CharaParam& base = *_selectUnit;
    const bool maxLevel = base.level >= base.maxLevel;
    const bool maxResonance = base.weapon.Resonance >= BuildupRules::kMaxResonance;
    const auto blind = [this](const char* key, const Ref<SceneObject>& area, bool both) {
        _blindObj->SetActive(true);
        _blindText->SetText(Localize(key));
        _buildupButton->SetInteractable(false);
        if (both) {
            _resetButton->SetInteractable(false);
        }
        area->SetActive(false);
    };
    // Materials raise both level and resonance, so their tab is closed off only when both are
    // full. The item tab depends on the level alone and the resonance tab on the resonance alone.
    if (_mode == BuilupMode::Buildup && maxLevel && maxResonance) {
        blind("HO_TEA_STR_CHA_TRA_29", _materialArea, true);
    } else if (_mode == BuilupMode::Item) {
        _itemArea->SetActive(true);
        if (maxLevel) {
            blind("HO_TEA_STR_CHA_TRA_31", _itemArea, false);
        }
    } else if (_mode == BuilupMode::Resonance && maxResonance) {
        blind("HO_TEA_STR_CHA_TRA_36", _resonanceArea, false);
    }
}

// The material slots.

void PartyBuildup::UpdateButtonEnable() {
    // An absent list and an empty one mean the same here: nothing chosen.
    const bool any = _targetUnitList && !_targetUnitList->empty();
    _buildupButton->SetInteractable(any);
    _resetButton->SetInteractable(any);
}

void PartyBuildup::CreateUnitItems(bool runningLimit) {
    const CharaParam& base = *_selectUnit;
    int running = base.weaponResonance;
    for (size_t i = 0; i < _unitItems.size(); ++i) {
        const Ref<HomeUnitIcon>& slot = _unitItems[i];
        const std::shared_ptr<CharaParamBase> material =
            _targetUnitList && i < _targetUnitList->size() ? (*_targetUnitList)[i] : nullptr;
        // Slots past the end of the list, and null entries in it, become empty slots. They still
        // open the material choice on a click, but have no unit to show on a long press.
        if (!material) {
            slot->SetData(nullptr, Bind(&PartyBuildup::SelectUnit), nullptr, false, false,
                          HomeUnitIcon::IconMode::BuildupMaterialCatalog);
            continue;
        }
        // The base itself is not a copy of itself, so its own id is excluded.
        bool resonance = material->charaId() == base.charaId() && material->id != base.id;
        if (runningLimit && resonance) {
            // Marks a copy only if there is room left when its turn comes. From 7000 with three
            // copies at 0, the running value is 7000, 9000 and then 11000, so the first two are
            // marked and the third is not.
            resonance = running < BuildupRules::kMaxResonance;
            running = WrappingSum(running, WrappingSum(material->weaponResonance, BuildupRules::kResonancePerCopy));
        }
        slot->SetData(material, Bind(&PartyBuildup::SelectUnit), Bind(&PartyBuildup::OnLongCharaDetail), false,
                      resonance, HomeUnitIcon::IconMode::BuildupMaterialCatalog);
    }
}

// The slot and its unit are ignored: whichever slot is clicked, the choice of materials opens as a
// whole.
void PartyBuildup::SelectUnit(Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase>) {
    if (_onMaterialCallback) {
        const auto open = _onMaterialCallback;
        open();
    }
}

void PartyBuildup::OnLongCharaDetail(std::shared_ptr<CharaParamBase> unit) {
    OpenCharaDetail(unit, int(UnitDetailMode::PicutreBook));
}

void PartyBuildup::SelectCharaDetail(std::shared_ptr<CharaParamBase> unit) {
    OpenCharaDetail(unit, int(UnitDetailMode::PlayerUnit));
}

void PartyBuildup::OpenResonanceConfirmationDialog(const ItemData& item, int possesionNum) {
    GrowthDialogs::YesNo(
        Localize("HO_TEA_STR_CHA_TRA_16"),
        Localize("HO_TEA_STR_CHA_TRA_23", item.GetName(item.category, item.id), possesionNum, item.num),
        Bind([this, item](int answer) {
            if (answer != ClickType::Yes || !_onResonanceCallback) {
                return;
            }
            // Cloned before the request goes out, so the old values remain at hand whatever the
            // answer does to the unit.
            _beforeBuildupUnit = _selectUnit->Clone();
            // Looked up again when the answer comes, as the holdings may have changed while the
            // dialog was open; the captured item serves if the entry is gone.
            const ItemData* held = Player().GetItemFromId(item.id);
            ItemData spent = held ? *held : item;
            spent.num = _selectUnit->masterInfo->resonanceItemNum;
            const auto request = _onResonanceCallback;
            request(_selectUnit->id, {spent});
        }));
}

void PartyBuildup::OnSelectUnit() {
    OpenCharaDetail(_selectUnit, int(UnitDetailMode::PlayerUnit));
}

void PartyBuildup::OpenCharaDetail(const std::shared_ptr<CharaParamBase>& unit, int mode) {
    // Without a unit, or while the unit pages do not exist, the click passes without a sound.
    if (!unit || !UnitPages::IsExist()) {
        return;
    }
    Sound().PlaySeOk();
    // The resonance is drawn again on the way back from the detail page, with the increment of the
    // materials still chosen.
    UnitPages::Instance().OpenUnitDetail(*unit, UnitDetailMode(mode),
                                         Bind([this] { UpdateResonance(_addResonanceCount); }));
}

void PartyBuildup::OnBuildUpConfirm() {
    if (const auto dialog = FeatureDialogs::CreateBuildupConfirmDialog()) {
        dialog->SetData(_selectUnit, BuildupConfirmDialog::UnitTypeMode::Battle);
    }
}

void PartyBuildup::AllSelectReset() {
    _buildupButton->SetInteractable(false);
    _resetButton->SetInteractable(false);
    // The owner is told before the page's own list is dropped. The list must in turn be gone
    // before SelectUnitInit, which derives the resonance increment from it; UpdateResonance then
    // gets 0 and hides the plus.
    if (_onResetCallback) {
        const auto reset = _onResetCallback;
        reset();
    }
    _targetUnitList.reset();
    SelectUnitInit();
    _weaponParam = _selectUnit->weapon;
    InitEquipAttachmentArea();
    UpdateResonance(_addResonanceCount);
    CreateUnitItems(true);
}

void PartyBuildup::OnClickAllSelectReset() {
    // The sound belongs to the click alone; ChangeMode calls AllSelectReset directly and stays
    // silent.
    Sound().PlaySeCancel();
    AllSelectReset();
}

void PartyBuildup::InitEquipAttachmentArea() {
    _equipAttachmentArea->SetData(_weaponParam, _effectBackCamera, _effectScaleRect);
    InitAreaFightAttachmentArea();
}

void PartyBuildup::InitAreaFightAttachmentArea() {
    if (_areafightAttachmentArea) {
        // Switched both ways, because the page can be given a different kind of unit by a later
        // SetData.
        _areafightAttachmentArea->object().SetActive(!_isLeaderUnit);
        if (!_isLeaderUnit) {
            _areafightAttachmentArea->SetAreaFightData(_weaponParam, _effectBackCamera, _effectScaleRect);
        }
    }
}

void PartyBuildup::UpdateResonance(int count) {
    const WeaponParam& current = _selectUnit->weapon;
    // The preview is set on a clone, which leaves the unit's own weapon at its present resonance.
    WeaponParam copy = current.Clone();
    copy.SetData(current.Level,
                 int(std::min<int64_t>(int64_t{current.Resonance} + count, BuildupRules::kMaxResonance)));
    if (!current.IsMaxResonance()) {
        _equipAttachmentArea->UpdateResonance(copy);
        if (_areafightAttachmentArea && !_isLeaderUnit) {
            _areafightAttachmentArea->UpdateResonance(copy);
        }
    }
    const int plus = copy.Resonance - current.Resonance;
    _plusResonanceObj->SetActive(plus > 0);
    if (plus > 0) {
        GrowthDialogs::Show(*_plusResonanceCounter, "+" + GrowthDialogs::PercentText(plus));
    }
    _resonanceText->SetText(GrowthDialogs::PercentText(current.Resonance));
}

// Deciding.

void PartyBuildup::OnClickBuildup() {
    switch (_mode) {
    case BuilupMode::Buildup: {
        if (!_targetUnitList || _targetUnitList->empty()) {
            return;
        }
        // One material with a rarity above 4 is enough to change the question to the stronger
        // text.
        const bool rare =
            std::ranges::any_of(*_targetUnitList, [](const auto& unit) { return int(unit->rarity()) > 4; });
        const std::string message = Localize(rare ? "HO_TEA_STR_CHA_TRA_05_SR" : "HO_TEA_STR_CHA_TRA_05");
        const Callback<void()> proceed = Bind([this] {
            // Tested again at the time of the answer, since the materials may have been reset
            // while the dialog was open.
            if (!_onBuildupCallback || !_targetUnitList) {
                return;
            }
            _beforeBuildupUnit = _selectUnit->Clone();
            std::vector<int64_t> serials;
            for (const auto& unit : *_targetUnitList) {
                serials.push_back(unit->id);
            }
            const auto request = _onBuildupCallback;
            request(_selectUnit->id, serials);
        });
        // In the tutorial the dialog has a single button, and closing it counts as agreeing too,
        // so the player cannot step out of the flow here.
        if (IsTutorialUser()) {
            return GrowthDialogs::Close(Localize("HO_TEA_STR_CHA_TRA_04"), message, Localize("HO_BTN_01"),
                                        [proceed](int answer) {
                                            if (answer == ClickType::Yes || answer == ClickType::Close) {
                                                proceed();
                                            }
                                        });
        }
        return GrowthDialogs::YesNo(Localize("HO_TEA_STR_CHA_TRA_04"), message, [proceed](int answer) {
            if (answer == ClickType::Yes) {
                proceed();
            }
        });
    }
    case BuilupMode::Item:
        // The panel has buttons of its own.
        _buttonArea->SetActive(false);
        _buildupItemSelectDialog->Open();
        // Choosing goes to BuildupMaterialItem and each change of a count to
        // UpdateBuildupMaterial. The last callback undoes the two things the panel changed on this
        // page: the hidden buttons and the previewed values.
        _buildupItemSelectDialog->SetData(_selectUnit, Bind(&PartyBuildup::BuildupMaterialItem),
                                          Bind(&PartyBuildup::UpdateBuildupMaterial), Bind([this] {
                                              _buttonArea->SetActive(true);
                                              SelectUnitInit();
                                          }));
        return;
    case BuilupMode::Resonance: return SelectResonanceItem();
    }
}

void PartyBuildup::BuildupMaterialItem(std::vector<ItemData> items, std::shared_ptr<CharaParam> afterUnit) {
    _beforeBuildupUnit = _selectUnit->Clone();
    // Takes over the panel's forecast as the unit after the level-up, even if no request callback
    // is set.
    _afterUnit = std::move(afterUnit);
    if (_onBuildupItemCallback) {
        const auto request = _onBuildupItemCallback;
        request(_selectUnit->id, std::move(items));
    }
}

void PartyBuildup::SelectResonanceItem() {
    const auto item = ResonanceItem();
    // Nothing opens when the player has no entry for the item or the page has no dialog for it.
    if (!item || !_partyItemSelectDialog) {
        return;
    }
    Sound().PlaySeOk();
    PageNavigator::Instance().TransitTo(transit::Party_PartyBuildupItemSelect);
    _partyItemSelectDialog->SetData(
        _selectUnit, *item, 0, [] { PageNavigator::Instance().TransitTo(transit::Party_PartyBuildup); },
        Bind(&PartyBuildup::EnterItemDialog));
}

void PartyBuildup::EnterItemDialog(ItemData item, int count) {
    PageNavigator::Instance().TransitTo(transit::Party_PartyBuildup);
    // Kept in members because OnClickResonanceConfirm is also a handler and takes no arguments.
    _selectItem = item;
    _selectItemNum = count;
    OnClickResonanceConfirm();
}

void PartyBuildup::OnClickResonanceConfirm() {
    if (!_selectItem) {
        return;
    }
    // Copied for the dialog, so a later choice cannot alter what the player is agreeing to.
    const ItemData item = *_selectItem;
    const int count = _selectItemNum;
    GrowthDialogs::YesNo(Localize("HO_TEA_STR_CHA_TRA_16"),
                         Localize("HO_TEA_STR_CHA_TRA_23", item.GetName(item.category, item.id), count, item.num),
                         Bind([this, item, count](int answer) {
                             if (answer != ClickType::Yes) {
                                 return;
                             }
                             _beforeBuildupUnit = _selectUnit->Clone();
                             if (_onResonanceCallback) {
                                 ItemData spent = item;
                                 // In the request num means the amount to spend, not the amount
                                 // held: with 12 held and 3 chosen, it goes out as 3.
                                 spent.num = count;
                                 const auto request = _onResonanceCallback;
                                 request(_selectUnit->id, {spent});
                             }
                         }));
}

void PartyBuildup::AddExp() {
    // Redraws the buttons and the preview from the current list. With an empty list CalcLevelUp
    // returns early and leaves the former preview standing; clearing it is the work of
    // SelectUnitInit.
    UpdateButtonEnable();
    CalcLevelUp();
}

void PartyBuildup::OpenResonanceWarningDialog(bool isNotResonance) {
    // Either answer turns the material toggle back on; the flag selects just the wording.
    GrowthDialogs::Close("", Localize(isNotResonance ? "HO_TEA_STR_CHA_TRA_18" : "HO_TEA_STR_CHA_TRA_19"),
                         Localize("HO_BTN_03"), Bind([this](int) { _materialToggle->SetIsOnQuietly(true); }));
}

} // namespace drevan
