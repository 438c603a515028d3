#pragma once

#include "battle/rules/player_side.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <array>

namespace drevan {

class BattleActor;
class BattleDialogUI;
class BattleUI;
class Button;
class GaugeUI;
class Image;
class ImageNumberCreate;
class RawImage;
class Slider;
class Text;

/// One unit's card on the menu top: face, attribute, HP, attack, guard, gauges and action points.
class BattleMenuCharacterStatus final : public Component {
public:
    void SetDetailObj(Callback<void()> openDetailDialog) { _openDetailDialog = std::move(openDetailDialog); }
    /// No unit leaves a blank card.
    void SetData(Ref<BattleActor> actor);
    void NotSetCharacter();
    void OnClickDetailButton();

    Ref<BattleActor> battleActor() const { return _battleActor; }

private:
    COMPONENT(BattleMenuCharacterStatus, Component);
    void SetCharacterShown(bool shown);

    Ref<SceneObject> _posFrontObj;
    Ref<SceneObject> _posBackObj;
    Ref<Image> _imageFrame;
    Ref<RawImage> _charaImage;
    Ref<Image> _typeImage;
    Ref<Image> _hpImage;
    Ref<GaugeUI> _gaugeUi;
    Ref<ImageNumberCreate> numAp;
    Ref<SceneObject> _deadIcon;
    Ref<SceneObject> _charaIcon;
    Ref<Text> _hpNumText;
    Ref<Text> _hpMaxNumText;
    Ref<Text> _atkNumText;
    Ref<Text> _grdNumText;
    Ref<SceneObject> _abilityInvlidRoot;
    Ref<Button> _detileButton;
    Callback<void()> _openDetailDialog;
    Ref<BattleActor> _battleActor;
};

/// The party of one side on the menu top: the HP summary and a card for each of the six places.
class BattleMenuStatusUI final : public Component {
public:
    void SetHost(Ref<BattleUI> battleUI, Ref<BattleDialogUI> dialog) {
        _battleUI = battleUI;
        _dialogUi = dialog;
    }
    void SetSide(PlayerSide side) { _side = side; }
    void SetData();
    void SetActor(Ref<BattleActor> actor);

    /// "8000 / 10000  (-2000)": the shown HP, the maximum and, below it, the shortfall.
    static std::string AllHpText(int64_t hpDisp, int64_t hpMax);
    const std::array<Ref<BattleMenuCharacterStatus>, 6>& cards() const { return _charaStatus; }

private:
    COMPONENT(BattleMenuStatusUI, Component);

    Ref<BattleUI> _battleUI;
    Ref<BattleDialogUI> _dialogUi;
    Ref<Text> _allHpText;
    Ref<Slider> _allHpSlider;
    Ref<SceneObject> _charaStatusTemplate;
    Ref<SceneObject> _leftPosObj;
    Ref<SceneObject> _leaderPosObj;
    Ref<SceneObject> _rightPosObj;
    std::array<Ref<BattleMenuCharacterStatus>, 6> _charaStatus;
    PlayerSide _side = PlayerSide::First;
};

} // namespace drevan
