#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"
#include "units/enums/party_pos_type.h"
#include "units/master/enemy_unit_info.h"
#include "units/master/unit_info.h"

namespace drevan {

class AbilityPopUp;
class AttackTargetStatusGauge;
class BreakAttachmentUI;
class RawImage;
class WeakPointUI;
class WeakpointsUI;
class AlphaAnimation;
class ParalysisText;
class BattleActor;
class BattleUI;
class CharaStatus;
class GaugeUI;
class HpGaugeController;
class Image;
class ImageNumberCreate;
class RawImage;
class ScaleAnimation;
class StatusIcon;
class StatusIconSprite;
class Text;
class EnemyTargetViewUI;
class EnemyBreakAttachmentTargetViewUI;

/// The plate of one enemy: its face, HP with a lagging damage bar, break and skill gauges, AP and a cursor on the
/// target. Its tap areas (`EnemyTargetViewUI`, and one over the attachment row) answer the touches.
class EnemyPanel : public Component {
public:
    /// How far a PvP plate's pop-ups are moved from where they rest on a plate of a single row: up from the front
    /// row's plates, and down from the back row's.
    static constexpr float kFrontPopUpsRaised = 129;
    static constexpr float kBackPopUpsLowered = 40;
    /// How far the front row's pop-ups rise: the band between the top bar and the plates holds a pop-up and no more
    /// than this rise.
    static constexpr float kFrontPopUpsRise = 44;

    /// Passed on to the tap areas.
    void SetBattleUI(Ref<BattleUI> ui);
    void SetPosType(PartyPosType pos) { posType = pos; }
    PartyPosType GetPosType() const { return posType; }
    /// The boss plate, once: a raid's boss shows its HP in layers.
    void Initialize();
    /// Counts the layers of a raid boss's HP at a wave's start.
    void SetHpGaugeCount();
    bool IsRaidHpGauge() const { return isRaidHpGauge; }
    /// Makes the gauge that floats over the targeted enemy, once, as the first child of `parent`.
    void InitTargetGauge(Ref<SceneObject> parent);
    void InitializeWeakPoints();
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
    void DispTargetGauge(bool visible);
    bool TargetGaugeIsDisp() const;
    Ref<AttackTargetStatusGauge> targetGauge() const { return _targetGaugeObj; }
    Ref<WeakPointUI> GetWeakpointObj(const EnemyUnitInfo::Weak& weak) const;
    Ref<WeakpointsUI> weakPointsUI() const { return weakPoints; }
    Ref<BreakAttachmentUI> attachmentRow() const { return breakAttachmentUI; }

    bool IsPlayingAbility() const;
    /// For a unit that may just have been paralysed: its icon pops and, on an arena's front place, the text follows.
    void PlayApParalyze();
    /// The unit enters or leaves its awake form: the attribute icon pops.
    void TrgAttrChangeAnim() { AttributeChangePop(true); }
    void TrgAttrChangeReleaseAnim() { AttributeChangePop(false); }
    /// Lays the attachment row out for the unit's form; an awakening with `isAnim` plays over the new icons.
    void InitAttachmentIcon(bool isAwake, bool isAnim, int index);
    /// The slot's icon greys with a broken mark, or comes back, with its effect when `animFlag` is set.
    void BreakedAttachment(int index, bool animFlag);
    void ResurrectionAttachment(int index, bool animFlag);
    void TypeChangeWeakPointReturn(bool isAwaking);

    Ref<UiRect> RectWhole() const { return rectObject; }
    Ref<UiRect> RectHpGauge() const { return rectHpGauge; }
    Ref<UiRect> RectApGauge() const { return rectApGauge; }
    Ref<UiRect> RectStaminaGauge() const { return rectStaminaGauge; }
    Ref<UiRect> RectSkillGauge() const { return rectSkillGauge; }
    Ref<UiRect> RectTypeAttr() const { return rectTypeAttr; }
    Ref<UiRect> RectTargetGaugeHp() const;
    Ref<UiRect> RectTargetGaugeStamina() const;

    std::shared_ptr<CharaStatus> charaStatus;
    Ref<BattleActor> battleActor;
    /// Where `battleActor` stood when the plate was bound to it.
    PartyPosType boundPosType = PartyPosType::None;

private:
    COMPONENT(EnemyPanel, Component);
    void OnBegin() override;
    void OnFrame() override;
    void AttributeChangePop(bool enter);
    void SetHpText(int64_t hp);

    Ref<BattleUI> battleUI;
    Ref<EnemyTargetViewUI> _targetView;
    Ref<EnemyBreakAttachmentTargetViewUI> _attachmentTargetView;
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
    /// The HP number: a raid boss's with separators, a PvP unit's in plain digits; no other plate writes it.
    Ref<Text> textHp;
    Color hpMaxColor = Color::FromBytes(109, 255, 0);
    Color hpDefaultColor = Color::FromBytes(255, 255, 255);
    Color hpDangerColor = Color::FromBytes(255, 0, 0);
    static constexpr float hpColorBound = 0.2f;
    Ref<Image> statusBG_hp;
    Ref<Image> statusBG_status;
    Ref<AlphaAnimation> alphaAnim;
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
    Ref<SceneObject> _targetGaugeTemplate;
    Ref<AttackTargetStatusGauge> _targetGaugeObj;
    Ref<WeakpointsUI> weakPoints;
    Ref<BreakAttachmentUI> breakAttachmentUI;
    Ref<HpGaugeController> raidHpController;
    Ref<SceneObject> normalBossHpObj;
    Ref<SceneObject> raidBossHpObj;
    bool isRaidHpGauge = false;
    int lastAp = 0;
    Vec3 cursorAngle{0, 0, 1};
};

/// The tap area of a plate: a tap makes its enemy the target, a long press opens the enemy's page of the enemy menu.
class EnemyTargetViewUI final : public Component, public PointerDownListener, public PointerClickListener {
public:
    void SetBattleUI(Ref<BattleUI> ui) { _battleUI = ui; }
    /// Takes the press, so that the screen behind does not, and does nothing with it.
    void OnPointerDown(PointerEvent&) override {}
    void OnPointerClick(PointerEvent& event) override;
    void OnLongPress();

private:
    COMPONENT(EnemyTargetViewUI, Component);
    void OnBegin() override;

    Ref<BattleUI> _battleUI;
    Ref<EnemyPanel> _enemyPanel;
};

/// The tap area over a plate's attachment row: a release opens the enemy's attachment list.
class EnemyBreakAttachmentTargetViewUI final : public Component, public PointerDownListener, public PointerUpListener {
public:
    void SetBattleUI(Ref<BattleUI> ui) { _battleUI = ui; }
    void OnPointerDown(PointerEvent&) override {}
    void OnPointerUp(PointerEvent& event) override;

private:
    COMPONENT(EnemyBreakAttachmentTargetViewUI, Component);
    void OnBegin() override;

    Ref<BattleUI> _battleUI;
    Ref<EnemyPanel> _enemyPanel;
};

} // namespace drevan
