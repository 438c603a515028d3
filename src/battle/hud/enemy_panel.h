#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"
#include "units/enums/party_pos_type.h"
#include "units/master/unit_info.h"

namespace drevan {

class AbilityPopUp;
class AlphaAnimation;
class ParalysisText;
class BattleActor;
class BattleUI;
class CharaStatus;
class GaugeUI;
class Image;
class ImageNumberCreate;
class RawImage;
class ScaleAnimation;
class StatusIcon;
class StatusIconSprite;
class Text;

/// The plate of one enemy: its face, HP with a lagging damage bar, break and skill gauges, AP and a cursor on the
/// target. A tap on it makes that enemy the target.
class EnemyPanel : public Component, public PointerDownListener, public PointerClickListener {
public:
    void SetBattleUI(Ref<BattleUI> ui) { battleUI = ui; }
    void SetPosType(PartyPosType pos) { posType = pos; }
    PartyPosType GetPosType() const { return posType; }
    /// The boss plate, once.
    void Initialize();
    void SetHpGaugeCount() {}
    /// TODO(battle-hud-widgets): the gauge that floats over the targeted enemy.
    void InitTargetGauge(Ref<SceneObject>) {}
    void InitializeWeakPoints() {}
    bool IsSetCharacter() const { return isSetCharacter; }
    void SetIsSetCharacter(bool isSet);

    void SetHpGauge(int64_t hp, int64_t hpMax);
    void SetBreakGauge(int bp, int bpMax, bool isRush);
    void SetSkillGauge(float ratio);
    /// The face of the bound unit, tinted; its name goes grey with it.
    void SetFaceImage(Color color);
    void SetName(const std::string& name);
    void SetAp(int ap);
    void SetParameterAttribute(UnitInfo::Attribute attribute);
    void DispTargetCursor(bool shown);
    void UpdateCondition(Ref<BattleActor> actor, const StatusIconSprite& sprites);
    void DispTargetGauge(bool visible) { _isTargetGaugeShown = visible; }
    bool TargetGaugeIsDisp() const { return _isTargetGaugeShown; }

    bool IsPlayingAbility() const;
    /// For a unit that may just have been paralysed: its icon pops and, on an arena's front place, the text follows.
    void PlayApParalyze();
    /// The unit enters or leaves its awake form: the attribute icon pops.
    void TrgAttrChangeAnim() { AttributeChangePop(true); }
    void TrgAttrChangeReleaseAnim() { AttributeChangePop(false); }
    void InitAttachmentIcon(bool, bool, int) {}
    void BreakedAttachment(int, bool) {}
    void ResurrectionAttachment(int, bool) {}
    void TypeChangeWeakPointReturn(bool) {}

    Ref<UiRect> RectWhole() const { return rectObject; }
    Ref<UiRect> RectHpGauge() const { return rectHpGauge; }
    Ref<UiRect> RectApGauge() const { return rectApGauge; }
    Ref<UiRect> RectStaminaGauge() const { return rectStaminaGauge; }
    Ref<UiRect> RectSkillGauge() const { return rectSkillGauge; }
    Ref<UiRect> RectTypeAttr() const { return rectTypeAttr; }
    Ref<UiRect> RectTargetGaugeHp() const { return nullptr; }
    Ref<UiRect> RectTargetGaugeStamina() const { return nullptr; }

    /// Takes the press, so that the screen behind does not, and does nothing with it.
    void OnPointerDown(PointerEvent&) override {}
    void OnPointerClick(PointerEvent& event) override;

    std::shared_ptr<CharaStatus> charaStatus;
    Ref<BattleActor> battleActor;

private:
    COMPONENT(EnemyPanel, Component);
    void OnFrame() override;
    void AttributeChangePop(bool enter);

    Ref<BattleUI> battleUI;
    Ref<Image> imageHpBar;
    Ref<Image> imageDamageBar;
    Ref<RawImage> rawImageFace;
    Ref<Image> imageParamIcon;
    UnitInfo::Attribute currentAtribute = UnitInfo::Attribute::MAX;
    float minFillAmount = 0.02f;
    int gaugeWaitFrame = 120;
    int gaugeSpeedFrame = 60;
    Ref<GaugeUI> gaugeUI;
    Ref<ImageNumberCreate> numAp;
    Ref<Text> textAp;
    Ref<ScaleAnimation> scaleAnim;
    Ref<ScaleAnimation> downScaleAnim;
    Ref<SceneObject> targetCursorImage;
    Ref<Image> deadIcon;
    Ref<StatusIcon> statusIcon;
    Ref<AbilityPopUp> abilityPopUp;
    Ref<ParalysisText> paralysisText;
    Ref<ScaleAnimation> scaleParamAnim;
    Ref<Text> _textName;
    /// Shown with the cursor.
    Ref<SceneObject> _targetFrame;
    std::vector<Ref<SceneObject>> notSetCharacterDisableObj;
    Ref<UiRect> rectObject;
    Ref<UiRect> rectHpGauge;
    Ref<UiRect> rectApGauge;
    Ref<UiRect> rectStaminaGauge;
    Ref<UiRect> rectSkillGauge;
    Ref<UiRect> rectTypeAttr;
    PartyPosType posType = PartyPosType::None;
    int waitFrame = 0;
    float gaugeDistance = 0;
    bool isDispDeadIcon = false;
    bool isSetCharacter = true;
    bool _isTargetGaugeShown = false;
    int lastAp = 0;
    Vec3 cursorAngle{0, 0, 1};
};

} // namespace drevan
