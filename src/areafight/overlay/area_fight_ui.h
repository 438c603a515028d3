#pragma once

#include "areafight/overlay/area_fight_gauges.h"
#include "areafight/rules/actor_mask.h"
#include "battle/presentation/effects/ui_vfx_layer.h"

#include <array>
#include <optional>

namespace drevan {

class AreaFightBenchIcon;
class AreaFightDialogUI;
class AreaFightLeaderParam;
class AreaFightManager;
class AreaFightPanelController;
class BattleUIResourceManager;
class BriefingUIManager;
class Button;
class CanvasGroup;
class Camera;
class LumoLayerBattle;
class Image;
class LumoInstance;
class ISkillButton;
class SkillButton;
class StatusIconSprite;
class Text;
class UiRect;
struct AreaFightUserData;
struct Formation;

namespace AreaFight {
class Legion;
}

/// The overlay of an area fight, in its own scene over the field: the briefing, the two legion panels, the bench
/// with its drag to change places, the leader's skill button, the speed switch, the menu, the time, the foes left and
/// the big words. It decides nothing: every change is asked of the manager. The legions' marks and the formation's
/// places belong to the field, which draws them in its own canvas; and since the overlay's layout stands over the
/// stage as the field's does, nothing of it is moved to the stage's middle at run time.
class AreaFightUI final : public Component {
public:
    NESTED_ENUM(PhaseMaskAttr, None = 0, SkillBtn = 1, FormationBtn = 2, TimeGauge = 4, Affiliation = 8,
                RemainEnemy = 16, AttributeUI = 32, ChangePositionUI = 64, DummyBench = 128, Briefing = 42,
                Battle = 21);
    static constexpr int kBenchEntries = 5;

    static bool IsPhaseMask(int attr, int mask) { return (attr & mask) != 0; }
    static int CreateFieldUnitKey(int playerNo, int index) { return (playerNo << 16) | index; }
    static int GroupNoToBenchNo(int groupNo) { return groupNo - 1; }

    // Set-up, by the field.

    void Init(AreaFightManager& manager);
    void InitSkillButton(AreaFight::Legion* playerLeader);
    void CreateBenchCharacter(const AreaFight::ActorMask& legions);
    void SetUserInfo(int playerNo, const std::string& userName, const AreaFightUserData& userData);
    void SetFormation(int playerNo, const Formation& formation);
    void UpdateFormationButton(int index, int count);

    // What the manager's states ask.

    void ShowBrefingUI();
    void HideBrefingUI();
    void SetActiveChangePositionUI(bool active);
    void SetRemainEnemy(int remain);
    void SetLimitTime(int restFrame);
    void SelectPanel(AreaFight::Legion& legion);
    AreaFightPanelController* GetSelectedPanel(int playerNo) const;
    void SetBattleSpeed(int speedMode);
    void OnDamage(const AreaFight::Legion& defender, int damage);
    void OnRecover(const AreaFight::Legion& defender, int recover);
    void SetEnableColliderMask(bool enable);
    /// The big words of the briefing or the time-over; `finished` when they have played.
    void PlayTextAnimation(const std::string& key, int animIndex, Callback<void()> finished,
                           const AreaFight::Legion* about = nullptr);
    /// The portrait of the winner sweeps in above the middle, and stays until whoever asked takes it away.
    Ref<SceneObject> PlayVictoryCutIn(const AreaFight::Legion& lastAttacker);
    /// The window with the name of a legion's skill and what it does, over the field, in the colour of its side; -1
    /// keeps it until `ReleaseEffectSkillName` or a new keep time. None without the window's template.
    void CreateSkillWindow(const AreaFight::Legion& legion, float keepTime);
    void SetSkillNameKeepTime(float keepTime);
    void ReleaseEffectSkillName();
    Ref<SceneObject> Battle2DProduction() const { return battle2DProduction; }
    /// The camera that places effects over the overlay.
    Ref<Camera> GetUiCamera() const { return effectFrontCamera; }
    /// An effect over a rectangle of the field or the overlay, drawn in front of the overlay; none while a menu is
    /// open or when the effect is unknown.
    Ref<LumoInstance> CreateUIEffectFront(const std::string& effectName, Ref<UiRect> rect, float scale);
    /// The same behind the overlay's panels and buttons, still over the field.
    Ref<LumoInstance> CreateUIEffectBack(const std::string& effectName, Ref<UiRect> rect, float scale);
    /// The same in front of the menus too.
    Ref<LumoInstance> CreateUIEffectSystemFront(const std::string& effectName, Ref<UiRect> rect, float scale);
    /// The skill button pressed (true), let go (false) or dragged (none): its skill's window while it is held.
    void OnOpenSkill(const ISkillButton& skill, std::optional<bool> pressed);
    /// Whether the effects are drawn: not while a menu is open.
    /// Every effect camera of the overlay draws all its layers, or none.
    void DispEffectCamera(bool enable);
    /// All its layers, or only those of the menus.
    void DispBattleEffectCamera(bool enable);

    // The bench.

    Vec2 GetAdjustBenchPosition(int unitIndex, float moveX, float moveY) const;
    Vec2 GetBenchPositionFromUnitIndex(int unitIndex) const;
    Vec2 GetBenchPosition(int benchNo) const;
    int GetTargetBenchNo(int slot, float dx) const;
    int UnitIndexInSlot(int slot) const;
    int SlotOfUnitIndex(int unitIndex) const;
    AreaFightBenchIcon* BenchIconOf(int unitIndex) const;
    AreaFightBenchIcon* BenchIconShowing(const AreaFight::Legion& legion) const;
    bool AllowBenchDrag() const;
    bool IsPlayableBench() const;
    void PointGrid(bool isUp);
    void DragGrid(int unitIndex, float dx);
    bool DropGrid(int unitIndex, float dx);
    bool DrawBenchCharacter(int benchIndex);

    // Controls.

    void OnClickBattleSpeed();
    void OnClickMenu();
    void OpenMenu();
    void CloseMenu();
    void BackKeyClose();
    void SetOpenedMenu(bool flag);
    void GiveUp();
    void OnChangeFormation();
    void OnOpenEnemyFormation();
    void OnPressPopEnd();
    void BriefToBattle();
    AreaFight::ActorMask GetAlliesForMenu() const;
    /// The legions whose cards a side's menu shows, the fallen too.
    AreaFight::ActorMask GetLegionsForMenu(bool isPlayer) const;
    /// A tap on a side's panel: that side's menu in its information form.
    void OpenInfoMenu(int playerNo);
    int GetMyPlayerNo() const;
    std::string CurrentFormationName() const;

    bool IsPopEnd() const { return _isPopEnd; }
    bool IsOpenedMenu() const { return isOpenedMenu; }
    int phaseMask() const { return _phaseMask; }
    SkillButton* skillButton() const { return _skillButton.get(); }
    const std::shared_ptr<StatusIconSprite>& statusIcons() const;

private:
    COMPONENT(AreaFightUI, Component);
    void OnFrame() override;
    Ref<LumoInstance> CreateUIEffect(const std::string& effectName, Ref<UiRect> rect, float scale, UIVFXLayer layer);
    void UpdatePhaseMask(int attr);
    float BenchLeft() const;
    void ChooseFormation(int index);
    /// The leaders of a side by their places, for the formation dialog.
    std::vector<std::shared_ptr<AreaFightLeaderParam>> LeadersByPlace(int playerNo) const;

    Ref<BriefingUIManager> briefingFieldUI;
    Ref<AreaFightDialogUI> dialogUI;
    Ref<AreaFightDialogUI> enemydialogUI;
    Ref<AreaFightPanelController> playerInfoPanel;
    Ref<AreaFightPanelController> enemyInfoPanel;
    Ref<BattleUIResourceManager> _battleUIResourceManager;
    Ref<SceneObject> skillButtonTemplate;
    Ref<SceneObject> dummySkillButtonTemplate;
    Ref<SceneObject> skillButtonRoot;
    Ref<SceneObject> dummySkillButtonRoot;
    Ref<UiRect> benchRoot;
    Ref<SceneObject> benchUnitIcon;
    float benchIconWidth = 120;
    float benchIconInterval = 128;
    Ref<AreaFightLimitTime> limitTime;
    Ref<AreaFightRemainEnemyUI> remainEnemyAreaRoot;
    Ref<AreaFightAffiliationUI> affiliationAreaRoot;
    Ref<UiRect> battleSpeedIconRect;
    Ref<Text> battleSpeedText;
    Ref<SceneObject> skillAreaRoot;
    Ref<SceneObject> formationAreaRoot;
    Ref<SceneObject> limitTimeRoot;
    Ref<SceneObject> attributeUIAreaRoot;
    Ref<SceneObject> changePositionRoot;
    Ref<SceneObject> colliderMask;
    Ref<AreaFightFormationButton> changeFormationButton;
    Ref<SceneObject> battle2DProduction;
    Ref<SceneObject> messageWindowRoot;
    Ref<AreaFightUIAnimator> uiAnimator;
    Ref<Camera> effectFrontCamera;
    /// Of the effect cameras that have one, the front first.
    std::vector<Ref<LumoLayerBattle>> uiEffectCameraLayers;

    AreaFightManager* _manager = nullptr;
    std::array<Ref<AreaFightPanelController>, 2> infoPanels;
    std::array<int, 6> benchConverter{};
    std::array<Ref<AreaFightBenchIcon>, kBenchEntries> benchIconList;
    Ref<AreaFightBenchIcon> dummyBenchIcon;
    Ref<SkillButton> _skillButton;
    Ref<SkillButton> _dummySkillButton;
    Ref<AreaFightMessageWindowAnimController> _battleEffectSkillName;
    const AreaFight::Legion* _ghostLegion = nullptr;
    int _phaseMask = 0;
    int _shownSpeed = -1;
    bool isOpenedMenu = false;
    bool _isPopEnd = false;
};

} // namespace drevan
