#pragma once

#include "engine/core/function_ref.h"
#include "gacha/shop/hub/shop_pages.h"
#include "invasion/scene/invasion_navigator.h"
#include "results/achievements/achievement_pages.h"
#include "story/player/story_stage.h"
#include "ui/pages/home_modes.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transit_mode.h"
#include "units/detail/unit_pages.h"

namespace drevan {

class Camera;
struct AchievementInfo;
class CharaParam;
class CharaParamBase;
class MixAlertList;
class MixAlertManager;
class HomeFooterManager;
class HomeManager;
class PresentBoxManager;
class ShopManager;
class InvasionHeader;
class InvasionScene;
class MenuPageManager;
class OrderResultTextureUtill;
class StoryDataManager;
class StoryManager;
class UiRect;
class UnitDetail;
class UnitDetailManager;
struct Responce_quest_sneak;

/// The page host of the home scene, where every screen outside battle, story and title lives. It holds the scene's
/// areas, guards each page change against a new data revision and a new day, and opens the area that the return
/// point asks for.
class HomeScene : public ManagerPageBase<HomeScene, PageNavigator>,
                  public UnitPages,
                  public InvasionNavigator,
                  public ShopPages,
                  public StoryStage,
                  public AchievementPages {
public:
    using TopSceneMode = drevan::TopSceneMode;
    // The scene's own, before those of the interfaces that it registers.
    using SingleComponent<HomeScene>::Instance;
    using SingleComponent<HomeScene>::IsExist;
    using SingleComponent<HomeScene>::Existing;

    /// The length of every fade that the scene starts itself.
    static constexpr float FADE_TIME = 0.5f;
    // The battle-start jingle.
    static constexpr float jingleStopTime = 5.6f;
    static constexpr int jingleFadeoutTime = 1000;

    // The page host (home_scene.cpp).
    /// Refused, with the refusing check's dialog, after a new data revision or on a new day.
    bool TransitTo(TransitMode transitMode) override;
    void SetWindowText(const std::string& textTag) override;
    void DispHeaderFooter(bool enable) override;
    void SetFooterActive(bool active) override;
    Ref<HomeFooterManager> FotterManager() const { return _footerManager; }
    Ref<Camera> EffectCameraBack() const override { return _effectCameraBack; }
    Ref<Camera> UiCameraBack() const override { return _uiCameraBack; }
    TopSceneMode GetCurrentSceneMode() const { return _topSceneMode; }
    Ref<InvasionScene> GetInvasionScene() const override { return invasionScene; }
    Ref<OrderResultTextureUtill> OrderResultUtill() const override { return _orderResultUtill; }
    void SetEnableInvasionHeader(bool enable) override;
    Ref<InvasionHeader> invasionHeader() const override { return _invasionHeader; }
    Ref<PresentBoxManager> PresentBox() const override;
    Ref<ShopManager> GetShopInstance() const override;
    Ref<UiRect> GetInvasionRectTransform() const;
    void InvasionDialogClose() override;
    void ResetSortFliter();

    // Start-up, top areas and story play (home_scene_start.cpp).
    void RequestHomeData();
    void OnInit();
    /// Does nothing for an area that the scene lacks.
    void ChangeTopMode(TopSceneMode mode) override;
    bool HasArea(TopSceneMode mode) const override;
    void CloseTop();
    void ChangeBGM();
    // The quest hub's area, the home top.
    void PrepareQuestHub();
    void EnterQuestHub();
    void LeaveQuestHub();
    void ResetHubUnitList() override;
    static bool IsStartOpenFade(TopSceneMode topMode);
    static bool IsInvasionQuestMode(QuestMode mode);
    static bool IsClearHomeQuestInfo(TopSceneMode topscene);
    void OnClickHomeTopButton();
    void OnClickStoryTopButton();
    void OnClickPartyEditTopButton();
    void OnClickGashaTopButton();
    void OnClickShopTopButton();
    void OnClickFriendTopButton();
    void OnClickInvasionTopButton();
    /// The header's menu button: opens the menu at its top, or closes it to where it was opened.
    void OnMenuView();
    void ToHomeTop() override { ChangeTopMode(TopSceneMode::HomeTop); }
    void TransitToHome() override;
    void TransitToFriendTop() override;
    void PlayStory(std::shared_ptr<StoryDataManager> story, Callback<void()> callback) override;
    void OnPlayStory(std::shared_ptr<StoryDataManager> story) override;
    void ToEpilogue();
    void EndStory();
    void CloseAllScene();

    // Transits into feature pages (home_scene_transits.cpp).
    /// Fetches the invasion's state; `onSuccess` runs once the record is rebuilt.
    void RequestInvasion(Callback<void()> onSuccess, Callback<void()> onError, bool isNotResetInfo);
    void TransitToInvasion(bool isReset) override;
    void TransitToInvasion(EventCategory eventCategory, int eventGroupId, int eventQuestId) override;
    void TransitToInvasionForSubMenu(TransitMode transit, bool isReload) override;
    void TransitToInvasionForBoost(BoostCategory category) override;
    /// Whether the page shown is one of the invasion's activity lists, which the invasion names.
    bool IsEnableInvasionList() const;
    void ChangeQuestMode(QuestMode mode, bool isTransit) override;
    bool HasQuestMode(QuestMode mode) const override;
    bool HasEventHub(EventCategory category) const override;
    void TransitToStory() override;
    void TransitToEvent() override;
    /// Through the door of the hub's top that the event's hub declares, as `TransitToPvP` and `TransitToRaid` do.
    void TransitToEventHub(EventCategory category) override;
    /// The history that the event's hub declares, as `TransitToPvPHistory` opens the PvP's.
    void TransitToEventHistory(EventCategory category, Callback<void()> backCallback) override;
    void TransitAchivement() override;
    void TransitTo(const AchievementInfo& achieve) override;
    void GotoShopTop() override;
    // Into the party area, each first opening its top.
    void OnClickPartyEditButton();
    void OnClickOpenBuildupButton();
    void OnClickOpenLaboButton() override;
    void OnClickOpenSellUnit();
    void OnClickOpenUnitList();
    void OnClickOpenPictureBook();
    void TransitToPartyEditBuildup(std::shared_ptr<CharaParam> cp) override;

    // The shared unit detail and the weapon-material alerts (home_scene_units.cpp).
    Ref<UnitDetail> GetUnitDetailInstance() const override;
    bool OpenUnitDetail(const CharaParamBase& unit, UnitDetailMode mode, Callback<void()> onBack,
                        bool onAreaFightStatus = false) override;
    void OnUpdateMixAlert() override;
    /// Switches the footer's badge, when the marks or the player data changed since the last check.
    void UpdateMixAlertBadge();
    void UpdateAlert() { UpdateMixAlertBadge(); }
    bool IsMixAlert() const override;
    /// The marked units grouped by how near their weapons are to the next level; empty without marks.
    MixAlertList GetMixAlertList() const;
    /// The marked units that can be mixed now.
    std::vector<std::shared_ptr<CharaParam>> GetMixAlertPossibleList() const;
    void OpenMixAlertDialog(bool isPlaySe) override;
    void MixAlertCleanupGarbage(int64_t no) override;
    void MixAlertCleanupGarbage() override;

    // Battle launches (home_scene_launch.cpp).
    /// Starts the story or event quest that the hub's battle record names.
    void OnSelectStory();
    /// The map cinematics of the invasion's new activity.
    void OnInvasionPV();
    /// The jingle of a battle's start.
    static void PlayStartJingle();

private:
    COMPONENT(HomeScene, ManagerPageBase<HomeScene, PageNavigator>);
    void OnAwake() override;
    void Cleanup() override;
    void OnBegin() override;

    Routine StartUp();
    Routine InitializeInvasionScene();
    Routine Init();
    Routine LoadPucture();
    void RequestQuestTokenCreate();
    void RequestQuestSneak(const std::string& token);
    /// A launch stopped before the battle: the party page stays and can start again.
    void StayOnPartyPage();
    void OnQuestSneak(const std::string& token, const Responce_quest_sneak& response);
    void ToPrologue();
    void TopInit();
    void InitTopManager();
    /// Runs a hub entry, when there is a hub, and shows the footer.
    void EnterHub(FunctionRef<void(HomeManager&)> entry);
    /// What the quest hub runs when a story or event quest has been chosen.
    Callback<void()> LaunchActions();
    /// The party editor's save action: the hub takes fresh copies of the parties.
    Callback<void()> HubResetUnitList();

    TopSceneMode _topSceneMode = TopSceneMode::HomeTop;
    Ref<SceneObject> _homeScrollObj;
    Ref<HomeManager> _homeManager;
    Ref<HomeFooterManager> _footerManager;
    Ref<Camera> _uiCameraFront;
    Ref<Camera> _uiCameraBack;
    Ref<Camera> _effectCameraBack;
    Ref<InvasionScene> invasionScene;
    Ref<OrderResultTextureUtill> _orderResultUtill;
    Ref<InvasionHeader> _invasionHeader;
    std::shared_ptr<MixAlertManager> mixAlertManager;
};

} // namespace drevan
