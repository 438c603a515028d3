#pragma once

#include "areafight/master/formation.h"
#include "areafight/overlay/area_fight_gauges.h"
#include "areafight/rules/managed_chara.h"

namespace drevan {

class Camera;
class CharaParamBase;
class Image;
class RawImage;
class SceneObject;

namespace AreaFight {

/// The arrow of where a legion faces, turning a tenth of the way each frame.
class DirArrow {
public:
    static constexpr float RATE_ROT_SMOOTH = 0.1f;

    void Bind(Ref<SceneObject> root, Ref<Image> image) {
        m_ArrowRoot = std::move(root);
        m_ArrowImage = std::move(image);
    }
    /// Whole degrees of a 16-bit angle.
    static float ToDegrees(int hexRotate);
    void SetRotation(int hexRotate);
    void UpdateRotation(int hexRotate);
    void SetEnable(bool on);
    /// The arrow of the legion's side.
    void UpdateEffColor(bool isMyPlayer);
    float degrees() const { return _degrees; }

private:
    Ref<SceneObject> m_ArrowRoot;
    Ref<Image> m_ArrowImage;
    float _degrees = 0;
};

} // namespace AreaFight

/// A legion on the field: its leader's face in its side's colour, a crown on each side's leader, the HP under it, an
/// arrow for where it faces, its reach while selected, and its supporters swinging in before the fight.
class AreaFightFieldUnitIcon final : public Component, public IAFUnitIcon {
public:
    static constexpr int DISTANCE_SWING = 150;
    static constexpr float TIME_SWING = 0.8f;

    void Init(const AreaFight::Legion& legion, Vec2 fieldSize);
    void Refresh();

    void StartGameDisp() override;
    void UpdatePosition() override { Refresh(); }
    void OnDamage(int) override;
    void OnRecover(int) override;
    void OnDead() override;
    void OnSelect(bool selected) override;
    float HpGaugeRatio() const;
    // Each part of the mark on its own.
    void OnShowAttackRange();
    void OnHideAttackRange();
    void OnShowHp() { SetActive(hpObj, true); }
    void OnHideHp() { SetActive(hpObj, false); }
    void OnShowDirArrow() { _dirArrow.SetEnable(true); }
    void OnHideDirArrow() { _dirArrow.SetEnable(false); }
    void OnShowLeaderIcon() { SetActive(_crown, true); }
    void OnHideLeaderIcon() { SetActive(_crown, false); }
    /// A hit that landed: the face flashes.
    void Flash();
    void Tick(float seconds);
    bool IsExistSupporter() const;
    bool StartSupportersSwings();
    /// One fixed step of the swing; false once it has ended.
    bool UpdateSupportersSwings();
    /// Whether the swing has just ended; true once.
    bool swung() { return std::exchange(_justSwung, false); }

    const AreaFight::Legion* ManagedChara() const { return _legion; }
    /// Where an effect over the mark stands: its middle seen through the camera, on the plane of its rectangle.
    Vec3 GetEffectPosition(const Camera* camera) const;
    /// Whether a screen point seen through the camera falls on the mark.
    bool IsTouch(const Camera* camera, Vec2 screenPoint) const;

private:
    COMPONENT(AreaFightFieldUnitIcon, Component);
    void SetFaceIcon(const CharaParamBase& param);
    void SetAttrIcon(const CharaParamBase& param);
    static void SetActive(const Ref<SceneObject>& part, bool on);

    const AreaFight::Legion* _legion = nullptr;
    Vec2 _fieldSize{};
    float _flashTime = 0;
    float _swingTime = -1;
    bool _justSwung = false;
    AreaFight::DirArrow _dirArrow;
    AreaFight::MeterGauge hpGauge;
    Ref<RawImage> _face;
    /// The leader's attribute, against which the opponents' attributes count.
    Ref<Image> attrIcon;
    Ref<Image> _frame;
    Ref<Image> _ring;
    Ref<Image> _attackRange;
    Ref<SceneObject> hpObj;
    Ref<SceneObject> _crown;
    Ref<SceneObject> _arrow;
    Ref<Image> _arrowImage;
    std::vector<Ref<RawImage>> _supporters;
};

/// A place of the player's formation on the field during the briefing; a place that grants abilities is marked.
class AreaFightFieldFormationIcon final : public Component {
public:
    void Init(const Formation::PlaceInfo& place, Vec2 fieldSize);
    const Formation::PlaceInfo& formationInfo() const { return _formationInfo; }

private:
    COMPONENT(AreaFightFieldFormationIcon, Component);

    Ref<Image> baseIcon;
    Ref<SceneObject> abilityMark;
    Formation::PlaceInfo _formationInfo;
};

} // namespace drevan
