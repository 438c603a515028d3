#pragma once

#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace drevan {

class AreaFightDialogUI;
class AreaFightMenuUnitDetail;
class AreaFightUI;
class Button;
class Image;
class RawImage;
class HomeUIBase;
class StatusIconSprite;
class TemplateCreate;
class Text;
class UnitRankText;

namespace AreaFight {
class Legion;
}

/// One legion's card on the menu's top page: its leader and supporters, its HP, attack and guard, the ranks of its
/// speeds, reach and charge, and the conditions on it.
class AreaFightMenuCharacterStatus final : public Component {
public:
    void SetData(AreaFight::Legion* legion, const StatusIconSprite* sprites);
    void NotSetCharacter();
    /// The menu that opens the legion's detail.
    void SetDetailObj(AreaFightDialogUI* dialog) { _dialog = dialog; }
    void OnClickDetailButton();

private:
    COMPONENT(AreaFightMenuCharacterStatus, Component);

    AreaFightDialogUI* _dialog = nullptr;
    AreaFight::Legion* _battleActor = nullptr;
    Ref<SceneObject> _detileButton;

    Ref<RawImage> _battleUnitIcon;
    std::vector<Ref<RawImage>> _dispatchUnitIcon;
    Ref<SceneObject> _deadIcon;
    Ref<SceneObject> _charaIcon;
    Ref<Text> _hpNumText;
    Ref<Text> _hpMaxNumText;
    Ref<Text> _atkNumText;
    Ref<Text> _grdNumText;
    Ref<UnitRankText> _attackSpeedRankText;
    Ref<UnitRankText> _moveSpeedRankText;
    Ref<UnitRankText> _attackRangeRankText;
    Ref<UnitRankText> _skillChargeRankText;
    /// As many conditions as there are icons, and after them how many more there are.
    std::vector<Ref<Image>> _statusIconObj;
    Ref<Text> _statusMoreText;
    void SetRankTexts(const AreaFight::Legion& legion);
    void SetStatusIcons(const AreaFight::Legion& legion, const StatusIconSprite* sprites);
};

/// The in-fight menu: its top page with a card for each of the side's legions, the match's information, the settings
/// and the give-up confirmation. While it is open the fight stands still.
class AreaFightDialogUI final : public Component {
public:
    // The opponent's legion detail is the own detail panel: it shows the same rows, so one panel serves both sides
    // and the side alone decides that back closes the opponent's menu.
    NESTED_ENUM(DialogState, MenuTop, QuestInfo, Option, GiveUp, CharaDetail);

    void SetOwner(AreaFightUI* owner) { _areaFightUI = owner; }
    void Open(DialogState state);
    void Close();
    bool IsOpen() const;
    DialogState dialogState() const { return _dialogState; }

    // Buttons.
    void OnClickBackButton();
    void ReturnToTop();
    void ToQuestInfo();
    void ToOption();
    void ToGiveUp();
    void GiveUpYes();
    void GiveUpNo();
    void OpenCharaDetail(AreaFight::Legion* legion);

    /// The top page without the match and the give-up: what a tap on a side's panel opens.
    void OpenByInfo();
    bool isPlayer() const { return _isPlayer; }

    /// The back key: false when no panel is open.
    bool IsDialogEnable();

private:
    COMPONENT(AreaFightDialogUI, Component);
    void Initialize();
    void RefreshTop();

    AreaFightUI* _areaFightUI = nullptr;
    bool _isPlayer = true;
    Ref<SceneObject> _subMenuButtons;
    Ref<SceneObject> _menuTop;
    Ref<SceneObject> _questInfo;
    Ref<SceneObject> _option;
    /// Makes the settings page on the first opening.
    Ref<TemplateCreate> _optionCreate;
    Ref<HomeUIBase> _config;
    Ref<SceneObject> _giveUp;
    Ref<SceneObject> _charaDetail;
    Ref<AreaFightMenuUnitDetail> _unitDetail;
    Ref<Text> _giveUpText;
    Ref<Text> _questStage;
    Ref<Text> _questOpponent;
    Ref<Text> _questFormation;
    std::array<Ref<AreaFightMenuCharacterStatus>, 6> _charaStatus;
    std::vector<Ref<SceneObject>> menuList;
    DialogState _dialogState = DialogState::MenuTop;
};

} // namespace drevan
