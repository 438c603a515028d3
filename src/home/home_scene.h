#pragma once

#include "areafight/match_type.h"
#include "engine/core/function_ref.h"
#include "home/home_modes.h"
#include "invasion/model/invasion_enums.h"
#include "ui/pages/manager_page_base.h"
#include "ui/pages/transit_mode.h"
#include "units/detail/unit_detail_mode.h"

namespace drevan {

class Camera;
class GashaManager;
struct AchievementInfo;
class CharaParam;
class CharaParamBase;
class MixAlertList;
class MixAlertManager;
class HomeFooterManager;
class HomeManager;
class PartyEditManager;
class FriendManager;
class PresentBoxManager;
class ShopManager;
class HomeUIBase;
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
struct Responce_raidquest_sneak;

/// The page host of the home scene, where every screen outside battle, story and title lives. It holds the scene's
/// areas, guards each page change against a new data revision and a new day, and opens the area that the return
/// point asks for.
class HomeScene : public ManagerPageBase<HomeScene> {
public:
    using TopSceneMode = drevan::TopSceneMode;

    /// The length of every fade that the scene starts itself.
    static constexpr float FADE_TIME = 0.5f;
    // The battle-start jingle.
    static constexpr float jingleStopTime = 5.6f;
    static constexpr int jingleFadeoutTime = 1000;

    // The page host (home_scene.cpp).
    /// Refused, with the refusing check's dialog, after a new data revision or on a new day.
    bool TransitTo(TransitMode transitMode) override;
    /// Shows that text in the header's title area; empty hides the area.
    void SetWindowText(const std::string& textTag);
    /// The footer's back button: the current panel's back key.
    void BackKeyCallback();
    void DispHeaderFooter(bool enable);
    void SetFooterActive(bool active);
    Ref<HomeFooterManager> FotterManager() const { return _footerManager; }
    Ref<Camera> EffectCameraBack() const { return _effectCameraBack; }
    Ref<Camera> UiCameraBack() const { return _uiCameraBack; }
    Ref<HomeUIBase> NowUiBase() const { return _nowUiBase; }
    void SetNowUiBase(Ref<HomeUIBase> panel) { _nowUiBase = panel; }
    TopSceneMode GetCurrentSceneMode() const { return _topSceneMode; }
    Ref<InvasionScene> GetInvasionScene() const { return invasionScene; }
    /// The order-result title pictures of the invasion's result lists; none in a scene without the holder.
    Ref<OrderResultTextureUtill> OrderResultUtill() const { return _orderResultUtill; }
    /// The line of the PvP win-count bonus for the invasion header: the medal gain that `winCount` wins reach, or no
    /// line while no invasion-point bonus is reached. The last reached entry of each list counts, not the largest.
    static std::vector<std::string> SetWinCountBonus(int winCount);
    /// Shows or hides the bar of the event over the content screens.
    void SetEnableInvasionHeader(bool enable);
    Ref<InvasionHeader> invasionHeader() const { return _invasionHeader; }
    /// Null in a scene without the present box.
    Ref<PresentBoxManager> PresentBox() const { return _presentBoxManager; }
    /// Null in a scene without the shop.
    Ref<ShopManager> GetShopInstance() const { return _shopManager; }
    Ref<UiRect> GetInvasionRectTransform() const;
    void InvasionDialogClose();
    /// The legal notice of the invasion's paid content.
    static void OpenCoutionDialog();
    void ResetSortFliter();

    // Start-up, top areas and story play (home_scene_start.cpp).
    void RequestHomeData();
    void OnInit();
    /// Does nothing for an area that the scene lacks.
    void ChangeTopMode(TopSceneMode mode);
    bool HasArea(TopSceneMode mode) const;
    void CloseTop();
    void ChangeBGM();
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
    void ToHomeTop() { ChangeTopMode(TopSceneMode::HomeTop); }
    void TransitToHome();
    void TransitToFriendTop();
    void PlayStory(std::shared_ptr<StoryDataManager> story, Callback<void()> callback);
    /// A story chosen in the story screens.
    void OnPlayStory(std::shared_ptr<StoryDataManager> story);
    void ToEpilogue();
    void EndStory();
    void CloseAllScene();

    // Transits into feature pages (home_scene_transits.cpp).
    /// Fetches the invasion's state; `onSuccess` runs once the record is rebuilt.
    void RequestInvasion(Callback<void()> onSuccess, Callback<void()> onError, bool isNotResetInfo);
    void TransitToInvasion(bool isReset);
    void TransitToInvasion(EventCategory eventCategory, int eventGroupId, int eventQuestId);
    void TransitToInvasionForSubMenu(TransitMode transit, bool isReload);
    void TransitToInvasionForBoost(BoostCategory category);
    bool IsEnableInvasionList() const;
    void ChangeQuestMode(QuestMode mode, bool isTransit);
    /// Whether the quest hub has the page of that mode.
    bool HasQuestMode(QuestMode mode) const;
    /// Whether the quest hub has the hub of that kind of event.
    bool HasEventHub(EventCategory category) const;
    void TransitToStory();
    void TransitToEvent();
    void TransitToPvP();
    void TransitToRaid();
    void TransitToAreaFight();
    void TransitAchivement();
    /// The past PvP seasons, from elsewhere than the PvP top, with that way back.
    void TransitToPvPHistory(Callback<void()> backCallback);
    /// The past legion battles, with that way back.
    void TransitToAreaFightHistory(Callback<void()> backCallback);
    /// To the page that the achievement's task is about.
    void TransitTo(const AchievementInfo& achieve);
    void GotoShopTop();
    // Into the party area, each first opening its top.
    void OnClickPartyEditButton();
    void OnClickOpenBuildupButton();
    void OnClickOpenLaboButton();
    void OnClickOpenSellUnit();
    void OnClickOpenUnitList();
    void OnClickOpenPictureBook();
    void TransitToPartyEditBuildup(std::shared_ptr<CharaParam> cp);

    // The shared unit detail and the weapon-material alerts (home_scene_units.cpp).
    /// None in a scene without the page.
    Ref<UnitDetail> GetUnitDetailInstance() const;
    /// Shows a unit; the detail's back returns to the page that was showing, then calls `onBack`. False without the
    /// page.
    /// `onAreaFightStatus` opens it on the unit's area-fight values rather than its own.
    bool OpenUnitDetail(const CharaParamBase& unit, UnitDetailMode mode, Callback<void()> onBack,
                        bool onAreaFightStatus = false);
    /// A mark was set or cleared: the next page change checks the materials again.
    void OnUpdateMixAlert();
    /// Switches the footer's badge, when the marks or the player data changed since the last check.
    void UpdateMixAlertBadge();
    void UpdateAlert() { UpdateMixAlertBadge(); }
    /// Some watched unit can take its weapon to the next level now.
    bool IsMixAlert() const;
    /// The marked units grouped by how near their weapons are to the next level; empty without marks.
    MixAlertList GetMixAlertList() const;
    /// The marked units that can be mixed now.
    std::vector<std::shared_ptr<CharaParam>> GetMixAlertPossibleList() const;
    /// The units that can be mixed now, each leading to its weapon's level-up or to its detail.
    void OpenMixAlertDialog(bool isPlaySe);
    /// Drops the marks that can no longer come true: of that unit, or of all.
    void MixAlertCleanupGarbage(int64_t no);
    void MixAlertCleanupGarbage();

    // Battle launches (home_scene_launch.cpp).
    /// Starts the story or event quest that the hub's battle record names.
    void OnSelectStory();
    /// Starts the raid that the raid record names.
    void OnSelectRaid();
    /// A practice match needs no token and leaves no resume record.
    void OnSelectAreaFight(AreaFight::MatchType matchType);
    /// The map cinematics of the invasion's new activity.
    void OnInvasionPV();
    /// Also played by the raid and PvP results.
    static void PlayStartJingle();

private:
    COMPONENT(HomeScene, ManagerPageBase<HomeScene>);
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
    void RequestRaidTokenCreate();
    void RequestRaidQuestSneak(int raidId, int adventId, int areaNumber, int level, const std::string& token);
    void OnRaidSneak(const std::string& token, const Responce_raidquest_sneak& response);
    void StartRaidBattle();
    void RequestAreaFightPracticeMatchStart();
    void RequestAreaFightTokenCreate();
    void RequestAreaFightBattleStart(const std::string& token);
    void StartAreaFightBattle();
    void TopInit();
    void InitTopManager();
    /// Greys out the footer buttons of the areas that this scene lacks.
    void MarkAbsentAreas();
    void OpenPartyArea(void (PartyEditManager::*open)(), bool marksFooter);
    /// Runs a hub entry, when there is a hub, and shows the footer.
    void EnterHub(FunctionRef<void(HomeManager&)> entry);
    /// What the quest hub runs when a story or event quest has been chosen.
    Callback<void()> LaunchActions();
    /// The party editor's save action: the hub takes fresh copies of the parties.
    Callback<void()> HubResetUnitList();

    TopSceneMode _topSceneMode = TopSceneMode::HomeTop;
    Ref<SceneObject> _homeScrollObj;
    Ref<HomeManager> _homeManager;
    Ref<PartyEditManager> _partyEditManager;
    Ref<GashaManager> _gashaManager;
    Ref<ShopManager> _shopManager;
    Ref<StoryManager> _storyManager;
    Ref<HomeFooterManager> _footerManager;
    Ref<Camera> _uiCameraFront;
    Ref<Camera> _uiCameraBack;
    Ref<Camera> _effectCameraBack;
    Ref<InvasionScene> invasionScene;
    Ref<OrderResultTextureUtill> _orderResultUtill;
    Ref<InvasionHeader> _invasionHeader;
    Ref<HomeUIBase> _nowUiBase;
    Ref<PresentBoxManager> _presentBoxManager;
    Ref<FriendManager> _friendManager;
    Ref<MenuPageManager> _menuManager;
    Ref<UnitDetailManager> _unitDetailManager;
    std::shared_ptr<MixAlertManager> mixAlertManager;
};

} // namespace drevan
