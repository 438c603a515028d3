#pragma once

#include "party/hub/buildup_result.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/party.h"
#include "units/items/item_data.h"
#include "units/status/display_chara_status.h"
#include "units/weapons/weapon_param.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace drevan {

class DrumrollCounter;
class BuildupItemSelectDialog;
class Button;
class Camera;
class CharaParam;
class CharaParamBase;
class EquipAttachmentArea;
class HomeUnitIcon;
class Image;
class ItemCreate;
class PartyBuildupAnimController;
class PartyItemSelectDialog;
class Text;
class Texture;
class Toggle;
class UiRect;

/// The level-up page of a unit: with material units, with experience items or, on its weapon, with resonance items,
/// each a tab. It previews, asks, hands the request to the party area's hub and, when the hub opens it again with the
/// outcome, plays the results one banner after another.
class PartyBuildup : public HomeUIBase {
public:
    NESTED_ENUM(BuilupMode, Buildup = 1, Item, Resonance);
    using Materials = std::vector<std::shared_ptr<CharaParamBase>>;
    using UnitRequest = Callback<void(int64_t, std::vector<int64_t>)>;
    using ItemRequest = Callback<void(int64_t, std::vector<ItemData>)>;

    static constexpr int MAX_SELECT_UNIT_NUM = 10;
    static constexpr int kResonanceItemId = 4001;

    void SetData(std::shared_ptr<CharaParam> selectUnit, std::optional<Materials> targetUnitList,
                 Callback<void()> onMaterialCallback, Callback<void()> onResetCallback, UnitRequest onBuildupCallback,
                 ItemRequest onBuildupItemCallback, ItemRequest onResonanceCallback, Callback<void()> onBackCallback,
                 Ref<Camera> effectBackCamera, Ref<Camera> effectFrontCamera, Ref<UiRect> effectScaleRect,
                 BuildupResult resultType);

    std::string titleTextTag() const override { return "HO_TEA_STR_CHA_TRA_01"; }
    bool isOnTransitMode(TransitMode mode) const override {
        return mode == transit::Party_PartyBuildup || mode == transit::Party_PartyBuildupItemSelect;
    }
    void Open() override;
    void Close() override;
    void BackKeyClose() override;

    void OnClickBuildupMode();
    void OnClickBuildupItemMode();
    void OnClickResonanceMode();
    void OnClickBuildup();
    void OnClickAllSelectReset();
    void OnSelectUnit();
    void OnBuildUpConfirm();
    void OnClickResonanceConfirm();
    void SelectUnit(Ref<HomeUnitIcon> icon, std::shared_ptr<CharaParamBase> unit);
    void OnLongCharaDetail(std::shared_ptr<CharaParamBase> unit);

    /// The experience-item panel's preview and request.
    void UpdateBuildupMaterial(std::shared_ptr<CharaParam> afterUnit, int totalExp);
    void BuildupMaterialItem(std::vector<ItemData> items, std::shared_ptr<CharaParam> afterUnit);
    void EnterItemDialog(ItemData item, int count);
    void AddExp();
    void OpenResonanceWarningDialog(bool isNotResonance);
    void SelectCharaDetail(std::shared_ptr<CharaParamBase> unit);
    /// Asks to use `possesionNum` resonance items, and on yes spends them.
    void OpenResonanceConfirmationDialog(const ItemData& item, int possesionNum);
    void PlayMaxResonanceBackEffect() { PlayEffect("eff_hm0301_02", false); }
    void PlayMaxResonanceFrontEffect() { PlayEffect("eff_hm0301_01", true); }
    /// What the effects are scaled by to fit the screen.
    float GetEffectScale() const;

    // What the banner's animation calls through its actions.
    void FinishAnim();

    BuilupMode mode() const { return _mode; }
    const std::vector<BuildupResult>& animList() const { return _animList; }
    int addResonanceCount() const { return _addResonanceCount; }
    /// The queue of a result, from the copy taken before the request to the unit now.
    static std::vector<BuildupResult> AnimQueue(BuildupResult result, const CharaParam& before,
                                                const CharaParam& after);

private:
    COMPONENT(PartyBuildup, HomeUIBase);
    void SelectUnitInit();
    void CalcLevelUp();
    void UpdateUnitStatus(const CharaParam& preview);
    void ChangeMode(bool isUpdateResonance);
    void ShowItemTab();
    void ShowResonanceTab();
    void ChangeBlind();
    void AllSelectReset();
    void CreateUnitItems(bool runningLimit);
    void UpdateButtonEnable();
    void UpdateResonance(int count);
    void InitEquipAttachmentArea();
    void InitAreaFightAttachmentArea();
    void InitAnimType();
    void SetDecide(bool enabled, const std::string& key);
    void OpenCharaDetail(const std::shared_ptr<CharaParamBase>& unit, int mode);
    void SelectResonanceItem();
    std::optional<ItemData> ResonanceItem() const;

    Routine StartAnim();
    Routine LoadImage();
    void NextAnim();
    Routine PlayBannerLater(BuildupResult entry);
    void PlayBanner(BuildupResult entry);
    void StratResonance();
    void OpenAbilityChain();
    void OpenAreaFightAbility();
    void PlayEffect(const std::string& name, bool front);
    void SetInput(bool on);

    std::shared_ptr<CharaParam> _selectUnit;
    std::shared_ptr<CharaParam> _afterUnit;
    std::shared_ptr<CharaParam> _beforeBuildupUnit;
    WeaponParam _weaponParam;
    std::vector<BuildupResult> _animList;
    std::optional<Materials> _targetUnitList;
    std::optional<ItemData> _selectItem;
    int _selectItemNum = 0;
    std::map<std::string, std::shared_ptr<Texture>> _textTextureList;
    BuildupResult _resultType = BuildupResult::None;
    Callback<void()> _onMaterialCallback;
    Callback<void()> _onResetCallback;
    UnitRequest _onBuildupCallback;
    ItemRequest _onBuildupItemCallback;
    ItemRequest _onResonanceCallback;
    Callback<void()> _onBackCallback;
    Ref<Camera> _effectBackCamera;
    Ref<Camera> _effectFrontCamera;
    Ref<UiRect> _effectScaleRect;
    BuilupMode _mode = BuilupMode::Item;
    int _addResonanceCount = 0;
    bool _isLeaderUnit = true;
    /// The last preview's gains over the base, from which the gain counters roll.
    int _previewLevel = 0;
    std::array<int, 3> _previewGains{};
    /// The after-level text of a preview that gains a level.
    Color _levelGainColor = Color(0.012f, 0.467f, 0.024f, 1);

    DisplayCharaStatus _displayStatus;
    Ref<Text> _maxLevelText;
    Ref<Text> _afterLevelText;
    Ref<DrumrollCounter> _nextExpCounter;
    Ref<Image> _expBar;
    Ref<SceneObject> _addExpObj;
    Ref<Text> _addExpText;
    std::vector<Ref<SceneObject>> _gainObjs;
    std::vector<Ref<DrumrollCounter>> _gainCounters;
    Ref<SceneObject> _skillArea;
    Ref<Text> _skillTitleText;
    Ref<Text> _skillDetailText;
    Ref<DrumrollCounter> _resonanceCounter;
    Ref<Text> _resonanceText;
    Ref<SceneObject> _plusResonanceObj;
    Ref<DrumrollCounter> _plusResonanceCounter;
    Ref<EquipAttachmentArea> _equipAttachmentArea;
    Ref<EquipAttachmentArea> _areafightAttachmentArea;
    Ref<SceneObject> _materialArea;
    Ref<SceneObject> _itemArea;
    // Under the items' tab: how to use them, or that none is held.
    Ref<Text> _itemNoteText;
    Ref<SceneObject> _resonanceArea;
    Ref<Toggle> _materialToggle;
    Ref<Toggle> _itemToggle;
    Ref<Toggle> _resonanceToggle;
    std::vector<Ref<HomeUnitIcon>> _unitItems;
    Ref<ItemCreate> _resonanceItemIcon;
    Ref<Text> _resonanceAreaText;
    Ref<SceneObject> _buttonArea;
    Ref<Button> _buildupButton;
    Ref<Text> _buildupButtonText;
    Ref<Button> _resetButton;
    Ref<SceneObject> _blindObj;
    Ref<Text> _blindText;
    Ref<PartyBuildupAnimController> _animController;
    Ref<BuildupItemSelectDialog> _buildupItemSelectDialog;
    Ref<PartyItemSelectDialog> _partyItemSelectDialog;
};

} // namespace drevan
