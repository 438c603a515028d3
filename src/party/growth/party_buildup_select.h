#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/party.h"

#include <memory>
#include <vector>

namespace drevan {

class DrumrollCounter;
class Button;
class CharaParam;
class CharaParamBase;
class HomeUnitIcon;
class Image;
class Text;
class UnitInfiniteScroll;

/// The page where the material units of a level-up are chosen, with the level and resonance they would bring. Its
/// back key decides, as its button does.
class PartyBuildupSelect : public HomeUIBase {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;
    using Materials = std::vector<std::shared_ptr<CharaParamBase>>;
    using MaterialsCallback = Callback<void(Materials)>;

    static constexpr int MAX_SELECT_UNIT_NUM = 10;

    /// `onBackCallback` is not used: the back key decides.
    void SetData(std::shared_ptr<CharaParam> selectUnit, const Units& unitList, bool resetMaterial,
                 MaterialsCallback onBuildupCallback, Callback<void()> onBackCallback,
                 MaterialsCallback openFilterSortDialog);

    std::string titleTextTag() const override { return "HO_TEA_STR_CHA_TRA_01"; }
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Party_PartyBuildupSelect; }
    void Open() override { Super::Open(); }
    void Close() override { Super::Close(); }
    void BackKeyClose() override { OnClickBuildup(); }

    void OnClickBuildup();
    void OnClickAllSelectReset();
    void OnClickFilterSort();
    void SelectUnit(Ref<HomeUnitIcon> icon, std::shared_ptr<CharaParamBase> unit);
    void OnLongCharaDetail(std::shared_ptr<CharaParamBase> unit);
    void AutoAllResonance();
    void OnUpdateUnit(Ref<HomeUnitIcon> icon, std::shared_ptr<CharaParamBase> unit);
    void UpdateUnitIcons(std::vector<Ref<HomeUnitIcon>>) {}
    void OpenLackCoinDialog();
    void UpdateEmpty(bool isEnable);

    const Materials& targetUnitList() const { return _targetUnitList; }
    /// The cells shown: null first for the automatic resonance, when it is offered.
    const Materials& shownList() const { return _shownList; }
    int resonanceCount() const { return _resonanceCount; }
    const std::shared_ptr<CharaParam>& afterUnit() const { return _afterUnit; }

private:
    COMPONENT(PartyBuildupSelect, HomeUIBase);
    void InitUnitList();
    void CreateItems();
    void RefreshList();
    void SelectUnitInit();
    void AddExp();
    void SubExp();
    void ShowPreview();
    void UpdateButtonEnable();
    void HandOver();
    bool IsPreviewAtMax() const;
    bool IsSelected(const CharaParamBase& unit) const;
    int SameCharacterCount() const;
    void SetCountTexts();

    std::shared_ptr<CharaParam> _selectUnit;
    std::shared_ptr<CharaParam> _afterUnit;
    Units _unitList;
    Materials _targetUnitList;
    MaterialsCallback _onBuildupCallback;
    MaterialsCallback _openFilterSortDialog;
    int _resonanceCount = 0;
    Materials _shownList;
    /// The last preview's numbers, from which the counters roll.
    int _previewExp = 0;
    int _previewNext = 0;

    Ref<UnitInfiniteScroll> _unitScroll;
    Ref<Button> _buildupButton;
    Ref<Button> _resetButton;
    Ref<Text> _beforeLevelText;
    Ref<Text> _afterLevelText;
    Ref<SceneObject> _levelArrowObj;
    Ref<Text> _totalExpText;
    Ref<DrumrollCounter> _expCounter;
    Ref<DrumrollCounter> _nextExpCounter;
    Ref<Image> _expBar;
    Ref<Text> _selectTitleText;
    Ref<Text> _selectCountText;
    Ref<Text> _possessionText;
    Ref<Text> _sortButtonText;
    Ref<SceneObject> _emptyObj;
    /// Says why nothing can be chosen when every unit listed is held by a party, a dispatch or a favourite's mark.
    Ref<SceneObject> _noneFreeObj;
};

} // namespace drevan
