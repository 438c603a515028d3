#pragma once

#include "areafight/overlay/area_fight_gauges.h"
#include "engine/ui/events/listeners.h"

#include <array>

namespace drevan {

class AreaFightUI;
class AreaFightCharaParam;
class CanvasGroup;
class Camera;
class Image;
class RawImage;
class Sprite;
class StatusIconSprite;
class Text;
enum class ConditionKind;

namespace AreaFight {
class Legion;
class LegionCondition;
} // namespace AreaFight

/// A unit's face on a panel, with the panel's switch.
class AreaFightPanelBase : public Component {
public:
    void SetParam(const AreaFightCharaParam& param);
    void ShowUI() { SetDisp(true); }
    void HideUI() { SetDisp(false); }
    void SetDisp(bool on);

private:
    COMPONENT(AreaFightPanelBase, Component);

protected:
    Ref<CanvasGroup> m_ManagedDisp;
    Ref<RawImage> m_Icon;
    /// The unit's attribute over a corner of its face.
    Ref<Image> m_TypeIcon;
};

/// A legion's leader with its HP meter, HP number and dead mark.
class AreaFightPanelLeader : public AreaFightPanelBase {
public:
    void SetPanel(AreaFight::Legion* legion);
    void InitHp();
    void UpdateHpGauge();
    void OnDamage(int damage);
    void OnRecover(int recover);
    void UpdateDead();
    void SetManagedChara(AreaFight::Legion* legion) { m_ManagedChara = legion; }
    AreaFight::Legion* ManagedChara() const { return m_ManagedChara; }
    int64_t Hp() const;
    int64_t HpMax() const;
    float HpGaugeRatio() const;

private:
    COMPONENT(AreaFightPanelLeader, AreaFightPanelBase);

protected:
    AreaFight::Legion* m_ManagedChara = nullptr;
    AreaFight::MeterGauge m_HpGauge;
    Ref<Text> m_HpText;
    Ref<SceneObject> m_DeadIcon;
    bool _deadShown = false;
};

/// A supporter's face beside its leader on the info panel.
class AreaFightPanelSupporter final : public AreaFightPanelBase {
public:
    /// Shown, with the supporter's face.
    void SetPanal(const AreaFightCharaParam& param);

private:
    COMPONENT(AreaFightPanelSupporter, AreaFightPanelBase);
};

/// One legion on the bench: a tap selects it, and in the briefing a sideways drag moves it to another place.
class AreaFightBenchIcon final : public AreaFightPanelLeader,
                                 public PointerDownListener,
                                 public PointerUpListener,
                                 public DragListener {
public:
    static constexpr float SCALE_DURING_DRAG = 1.2f;
    using PointFunc = Callback<void(bool isUp)>;
    using DragFunc = Callback<void(int index, float dx)>;
    using DropFunc = Callback<bool(int index, float dx)>;

    void Init(AreaFightUI* owner, int index, AreaFight::Legion* legion, PointFunc point, DragFunc drag, DropFunc drop);
    void SetPosition(float x, float y);
    /// Takes the other's legion as a ghost does, with no actions.
    bool Copy(const AreaFightBenchIcon& other);
    bool IsCopy(const AreaFightBenchIcon& other) const;
    void SetSwapTarget(bool on);
    void DispSwapTarget() { SetSwapTarget(true); }
    void ClearSwapTarget() { SetSwapTarget(false); }
    void SetAlpha(float alpha);
    void Hide() { SetAlpha(0); }
    bool DragEnable() const;
    bool PointEnable() const;
    void SelectCharacter();
    int iconIndex() const { return _iconIndex; }
    void SetIconIndex(int index) { _iconIndex = index; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDragBegin(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override;

private:
    COMPONENT(AreaFightBenchIcon, AreaFightPanelLeader);
    void OnLateFrame() override;

    Ref<SceneObject> swapTargetImage;
    AreaFightUI* areaFightUI = nullptr;
    Vec2 startDragPosition{0};
    int _iconIndex = 0;
    bool isSwapTarget = false;
    PointFunc pointFunc;
    DragFunc dragFunc;
    DropFunc dropFunc;
};

/// The panel of the selected legion of one side: its leader, its supporters and the conditions on it, sixteen at a
/// time, paging every two seconds when there are more.
class AreaFightPanelController final : public Component {
public:
    static constexpr int NUM_SUPPORT = 2;
    static constexpr int DISP_ICON_NUM = 16;
    static constexpr float INTERVAL_STATUSDISP = 2.0f;

    void Init(std::shared_ptr<const StatusIconSprite> statusIcons);
    /// Whether a legion's condition of that kind shows as an icon: a guard raised only by its supporters does not.
    static bool ShowsCondition(const AreaFight::LegionCondition& condition, ConditionKind kind);
    void SetStatusIcons(std::shared_ptr<const StatusIconSprite> statusIcons) { m_StatusIcons = std::move(statusIcons); }
    void SetData(AreaFight::Legion* legion);
    void SetManagedChara(AreaFight::Legion* legion) { m_ManagedChara = legion; }
    AreaFight::Legion* ManagedChara() const { return m_ManagedChara; }
    void ChangeStatusIcons();
    /// Shows the item, when it is not yet, with the sprite.
    static void SetStatusIcon(const Ref<Image>& item, std::shared_ptr<Sprite> sprite);
    void FadeOutIcons();
    void FadeInIcons();
    void UpdateStatusIconTimer();
    bool IsNeedUpdateStatus() const;
    bool IsUpdate() const { return m_ManagedChara != nullptr; }
    void OnDamage(int damage);
    void OnRecover(int recover);
    /// The kinds shown now, in display order.
    std::vector<int> shownKinds() const;
    bool isPaging() const { return m_IsPlayingTweenAnim; }

private:
    COMPONENT(AreaFightPanelController, Component);
    void OnLateFrame() override;

    Ref<AreaFightPanelLeader> m_LeaderPanel;
    std::vector<Ref<AreaFightPanelSupporter>> m_SupportPanels;
    Ref<SceneObject> m_StatusRoot;
    Ref<Image> m_StatusTemplate;
    Ref<CanvasGroup> m_StatusGroup;
    Ref<SceneObject> m_Empty;
    std::vector<Ref<Image>> m_MenuStatusItem;
    AreaFight::Legion* m_ManagedChara = nullptr;
    std::shared_ptr<const StatusIconSprite> m_StatusIcons;
    int m_CurrentInvestedKindNo = 0;
    bool m_IsPlayingTweenAnim = false;
    double m_StatusIconUpdater = 0;
    std::array<int, DISP_ICON_NUM> m_ActiveList{};
    /// The fade between pages: -1 out, +1 in, 0 still.
    int _fadeDirection = 0;
};

} // namespace drevan
