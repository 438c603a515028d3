#pragma once

#include "battle/flow/battle_state.h"
#include "engine/core/callback.h"
#include "ui/input/pointer_event_ui.h"
#include "units/enums/party_pos_type.h"
#include "units/master/unit_info.h"

namespace drevan {

class AbilityPopUp;
class AlphaAnimation;
class ParalysisText;
class BattleActor;
class BattleUI;
class CircleButton;
class GaugeUI;
class Image;
class ImageNumberCreate;
class RawImage;
class ScaleAnimation;
class StatusIcon;
class StatusIconSprite;
class Text;

/// The button of one party place: a tap attacks, a drag up fires the skill, a drag down the sub-action, and a back
/// unit dragged onto its front partner changes places with it. It also shows the unit's HP, AP and gauges.
/// While the finger works, it is a passive twin of the button (the dummy) that moves; the button stays in place.
class AttackButton : public PointerEventUI, public PointerDownListener, public PointerUpListener, public DragListener {
public:
    NESTED_ENUM(Phase, Idle, Press, Hold, SkillDrag, SubActionDrag, ExchangeDrag, SkillStart, SubActionStart);
    NESTED_ENUM(TutorialButtonMode, None, AttackOnly, SkillOnly, ShiftOnly, Nothing);

    /// The dummy above this line fires the skill; below the other, the sub-action.
    static constexpr float SkillLine = 270;
    static constexpr float SubActionLine = -150;
    static constexpr float BackScale = 0.7f;
    /// The back row stands at about half size; its health and ability tags are drawn this much larger within it, so
    /// that they read on a phone as the front row's do.
    static constexpr float BackLabelScale = 1.8f;
    /// The back row's ability tags widen leftwards from their badge; a little less than the health, so that the left
    /// card's still end on the screen.
    static constexpr float BackPopUpScale = 1.7f;
    static constexpr float hpColorBound = 0.2f;
    /// A back button dropped nearer than this to a front button's home takes that place.
    static constexpr float DropDistance = 50;

    // Wiring, by the battle screen.

    void SetBattleUI(Ref<BattleUI> ui) { battleUI = ui; }
    void SetPos(PartyPosType pos) { posType = pos; }
    PartyPosType GetPos() const { return posType; }
    void SetDummyRoot(Ref<SceneObject> root) { bummyRoot = root; }

    // State that the battle screen feeds.

    float skillPointRatio() const { return _skillPointRatio; }
    void SetSkillPointRatio(float ratio);
    bool IsUseSkillPointRatio() const { return _skillPointRatio == 1; }
    float subActionRatio() const { return _subActionRatio; }
    void SetSubActionRatio(float ratio) { _subActionRatio = ratio; }
    bool IsUseSubActionPointRatio() const { return _subActionRatio == 1; }
    float skillPointShiftRatio() const { return _skillPointShiftRatio; }
    void SetSkillPointShiftRatio(float ratio);
    bool isEnableAction() const { return _isEnableAction; }
    void SetEnableAction(bool enable);
    /// Whether the unit has SP enough for its skill.
    void SetVisibleCursor(bool visible) { targetAuraAlpha = visible ? 1.0f : 0.0f; }
    bool IsEqualChara(const BattleActor* unit) const;
    void SetChara(Ref<BattleActor> unit) { owner = unit; }
    Ref<BattleActor> chara() const { return owner; }
    bool IsSetCharacter() const { return isSetCharacter; }
    void SetIsSetCharacter(bool isSet);
    int AP() const { return lastAp; }
    Phase phase() const { return _phase; }
    Vec2 position() const { return _position; }
    float scale() const { return _scale; }
    float targetScale() const { return _targetScale; }
    /// Jumps to `scale` and then eases to `targetScale`: a shift swaps the sizes of the front and back buttons.
    void SetScale(float scale, float targetScale) {
        _scale = scale;
        _targetScale = targetScale;
    }
    bool IsDispDeadIcon() const { return isDispDeadIcon; }

    // Displays, refreshed by the battle screen every frame.

    void SetHpGauge(int64_t hp, int64_t hpMax, bool isAnim);
    void SetAp(int ap);
    void SetParameterAttribute(UnitInfo::Attribute attribute);
    void SetFaceImage(const std::string& iconId);
    void SetDispSkill();
    void SetDispSubAction(bool isDummy);
    void SetDispBreak(bool isRush);
    /// The unit's condition icons, over the HP background while any shows.
    void SetStatus(Ref<BattleActor> actor, const StatusIconSprite& sprites);
    void ChangeTutorialButtonMode(TutorialButtonMode mode) { _tutorialButtonMode = mode; }
    TutorialButtonMode tutorialButtonMode() const { return _tutorialButtonMode; }

    // Ability announcements.
    bool IsPlayingAbility() const;
    /// For a unit that may just have been paralysed: its icon pops and, on a front place, the text follows.
    void PlayApParalyze();
    /// The unit enters or leaves its awake form: the attribute icon pops.
    void TrgAttrChangeAnim() { AttributeChangePop(true); }
    void TrgAttrChangeReleaseAnim() { AttributeChangePop(false); }

    // Anchors of the effects over the button.

    Ref<UiRect> RectWhole() const { return rectObject; }
    Ref<UiRect> RectHpGauge() const { return rectHpGauge; }
    Ref<UiRect> RectApGauge() const { return rectApGauge; }
    Ref<UiRect> RectStaminaGauge() const { return rectStaminaGauge; }
    Ref<UiRect> RectSkillGauge() const { return rectSkillGauge; }
    Ref<UiRect> RectTypeAttr() const { return rectTypeAttr; }
    /// The anchored place of the slot container, two levels above the button.
    Vec2 HomePosition() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    /// The front place whose home lies within reach of `point`, or `SubLeader` for none.
    PartyPosType GetDropSlotIndex(Vec2 point) const;

    /// Whether the battle takes input from this button now.
    bool IsButtonActive() const;
    bool IsButtonActiveAuto() const;

private:
    COMPONENT(AttackButton, PointerEventUI);
    void Step();
    void OnBegin() override;
    void OnFixedStep() override { Step(); }
    void OnFrame() override;
    bool VetoedByTutorial() const;
    void AttributeChangePop(bool enter);

    // What the button asks of the battle and its unit (attack_button_unit.cpp).
    bool IsEnqueueCommand() const;
    bool IsExchangeLeaderOnly() const;
    bool HasSubAction() const;
    bool IsUnitDead() const;
    int DragThreshold() const;
    void ReportTutorial(TutorialPoint point) const;
    void FireSkill(float velocityShare);
    void ShowDummy();

    TutorialButtonMode _tutorialButtonMode = TutorialButtonMode::None;
    Ref<BattleUI> battleUI;
    PartyPosType posType = PartyPosType::None;
    Ref<SceneObject> bummyRoot;

    Ref<RawImage> rawImageFace;
    Ref<Text> textAp;
    Ref<ImageNumberCreate> numAp;
    Ref<AlphaAnimation> alphaAnim;
    Ref<ScaleAnimation> scaleAnim;
    Ref<ScaleAnimation> downScaleAnim;
    Ref<Image> imageFrame;
    Ref<Image> imageParamIcon;
    UnitInfo::Attribute currentAtribute = UnitInfo::Attribute::MAX;
    Ref<BattleActor> currentAttrOwner;
    Ref<CircleButton> circleButton;
    Ref<Image> imageHpBar;
    Ref<Image> imageDamageBar;
    Ref<Text> textHp;
    Ref<GaugeUI> gaugeUI;
    Ref<StatusIcon> statusIcon;
    Ref<Image> statusBG_hp;
    Ref<Image> statusBG_status;
    int gaugeWaitFrame = 120;
    int gaugeSpeedFrame = 60;
    Ref<Image> deadIcon;
    bool isDispDeadIcon = false;
    std::vector<Ref<SceneObject>> notSetCharacterDisableObj;
    Ref<UiRect> rectObject;
    Ref<UiRect> rectHpGauge;
    Ref<UiRect> rectApGauge;
    Ref<UiRect> rectStaminaGauge;
    Ref<UiRect> rectSkillGauge;
    Ref<UiRect> rectTypeAttr;
    Color hpMaxColor = Color::FromBytes(109, 255, 0);
    Color hpDefaultColor = kWhite;
    Color hpDangerColor = kRed;
    Color hpColor = kWhite;
    int64_t preHpValue = -1;
    int lastAp = 0;
    int waitFrame = 0;
    float gaugeDistance = 0;

    Phase _phase = Phase::Idle;
    float _scale = 1;
    float _targetScale = 1;
    Vec2 _position{0};
    Vec2 dragPosition{0};
    Vec2 frontPosition{0};
    float pressTime = 0;
    float lastTime = 0;
    float velocity = 0;
    float lastVelocity = 0;
    float _skillPointRatio = 0;
    float _subActionRatio = 0;
    float _skillPointShiftRatio = 0;
    bool _isEnableAction = false;
    float targetAuraAlpha = 0;
    float auraAlpha = 0;
    Ref<BattleActor> owner;
    bool isSetCharacter = true;
    Ref<AbilityPopUp> abilityPopUp;
    Ref<ParalysisText> paralysisText;
    Ref<ScaleAnimation> scaleParamAnim;
};

} // namespace drevan
