#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "units/enums/player_side.h"

#include <array>
#include <memory>
#include <vector>

namespace drevan {

class AlphaTween;
class BattleActor;
class BattleDialogUI;
class BattleUI;
class Button;
class GaugeUI;
class Image;
class ImageNumberCreate;
class RawImage;
class Slider;
class StatusDisp;
class StatusIconSprite;
class Text;
struct Sprite;

/// One unit's card on the menu top: face, attribute, HP, attack, guard, gauges, action points and the icons of its
/// conditions. With more conditions than the card shows at once, it fades from page to page of them.
class BattleMenuCharacterStatus final : public Component {
public:
    static constexpr int DISP_ICON_NUM = 18;

    void SetDetailObj(Callback<void()> openDetailDialog) { _openDetailDialog = std::move(openDetailDialog); }
    /// No unit leaves a blank card.
    void SetData(Ref<BattleActor> actor, std::shared_ptr<const StatusIconSprite> icons);
    void NotSetCharacter();
    void OnClickDetailButton();
    /// Lays out the page of icons that starts at `_currentInvestedKindNo`.
    void ChangeStatusIcons();
    void FadeOutIcons();
    void FadeInIcons();

    Ref<BattleActor> battleActor() const { return _battleActor; }
    /// The slots shown, one per condition kind in the order of the battle screen's icons.
    std::vector<int> ShownIconSlots() const;
    bool isPlayingTweenAnim() const { return _isPlayingTweenAnim; }

private:
    COMPONENT(BattleMenuCharacterStatus, Component);
    void SetCharacterShown(bool shown);
    void ShowBreakMark(bool isBreak);
    void StopTweens();
    /// Every tween from its start forward, or from its end back, with `then` on the first icon's.
    void PlayTweens(bool forward, void (BattleMenuCharacterStatus::*then)());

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
    std::vector<Ref<Image>> _statusIconObj;
    std::vector<Ref<AlphaTween>> _tweenAlphas;
    Ref<Button> _detileButton;
    Callback<void()> _openDetailDialog;
    Ref<BattleActor> _battleActor;
    std::shared_ptr<const StatusIconSprite> sprites;
    Ref<StatusDisp> _abilityInvalidDisp;
    int _currentInvestedKindNo = 0;
    bool _isPlayingTweenAnim = false;
    int _firstIndex = -1;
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
