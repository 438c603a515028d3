#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/party.h"
#include "units/status/display_chara_status.h"
#include "units/status/display_equip_status.h"

#include <memory>

namespace drevan {

class CharaParam;
class CharaParamBase;
class EquipAttachmentArea;
class Stack;
class Text;

/// The growth page of one unit: its status, main skill, weapon and the weapon's resonance ability, with the ways on
/// to its level-up and to its weapon's. It changes nothing itself.
class PartyBuildupTop : public HomeUIBase {
public:
    using UnitCallback = Callback<void(std::shared_ptr<CharaParamBase>)>;

    void SetData(std::shared_ptr<CharaParam> unit, UnitCallback onClick, Callback<void()> onBuildup,
                 Callback<void()> onEquipBuildup, Callback<void()> onBackCallback);

    std::string titleTextTag() const override { return "HO_TEA_STR_CHA_01"; }
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Party_PartyBuildupTop; }
    void Open() override { Super::Open(); }
    void Close() override { Super::Close(); }
    void BackKeyClose() override;

    void OnSelectUnit();
    void OnBuildUp();
    void OnEquipBuildUp();
    void OnBuildUpConfirm();

    void InitCharaStatus();
    void InitEquipData();
    void InitLocalizedString();

    const std::shared_ptr<CharaParam>& data() const { return _data; }

private:
    COMPONENT(PartyBuildupTop, HomeUIBase);

    std::shared_ptr<CharaParam> _data;
    UnitCallback _onClick;
    Callback<void()> _onBuildup;
    Callback<void()> _onEquipBuildup;
    Callback<void()> _onBackCallback;

    DisplayCharaStatus _displayStatus;
    /// The rows of the unit as the area fight sees it, apart from its battle rows.
    DisplayCharaStatus _areafightDisplayStatus;
    Ref<Text> _maxLevelText;
    /// The unit's card, as tall as its rows: an order unit's has no battle rows, only its icon beside its name.
    Ref<UiRect> _unitCard;
    float _orderUnitCardHeight = 0;
    float _unitCardHeight = 0;
    Ref<SceneObject> _battleStatus;
    Ref<SceneObject> _areafightStatus;
    DisplayEquipStatus _displayEquip;
    Ref<EquipAttachmentArea> _equipAttachmentArea;
    Ref<EquipAttachmentArea> _areafightEquipAttachmentArea;
    Ref<Text> _resonanceAbilityTitleText;
    Ref<Text> _resonanceAbilityDetailText;
    Ref<SceneObject> _areafightResonanveAttachmentArea;
    Ref<Text> _areafightResonanceAbilityTitleText;
    Ref<Text> _areafightResonanceAbilityDetailText;
    Ref<SceneObject> _skillArea;
    Ref<Stack> _skillTitleLayoutGroup;
    std::vector<Ref<SceneObject>> _skillObjs;
    float _paddingValue = 0;
    Ref<Text> _skillTitleText;
    Ref<Text> _skillDetailText;
    Ref<Text> _resonanceText;
};

} // namespace drevan
