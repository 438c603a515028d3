/*
 * Brings the home scene up and moves it between its top areas and the stories. StartUp waits for
 * the shared data, then RequestHomeData, OnInit and Init follow, and TopInit enters the area that
 * NextHome asks for. ChangeTopMode does the switching through the callbacks of the HomeArea table:
 * it leaves the other areas, starts the music and enters the new one. PlayStory hides the areas
 * and EndStory brings back the home top. NextHome carries requests that are spent on use, so the
 * order of reading and resetting them matters.
 */
#include "api/login/login.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/presentation/effects/effect_manager.h"
#include "home/footer/home_footer_manager.h"
#include "home/home_scene.h"
#include "story/quests/home_info.h"
#include "ui/guides/description_popups.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/quest_modes.h"

#include "assets/icons/icon_atlas_manager.h"
#include "data/run/tutorial_state.h"
#include "home/hub/home_manager.h"
#include "home/menu/menu_page_manager.h"
#include "invasion/cinematics/pv_manager.h"
#include "invasion/dispatch/order_result_texture_utill.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_scene.h"
#include "party/hub/party_area.h"
#include "party/hub/party_edit_manager.h"
#include "shell/game_manager.h"
#include "shell/header/user_info_manager.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_scenes.h"
#include "shell/shared_objects_startup.h"
#include "shell/shared_objects_user_info.h"
#include "story/player/story_loaders.h"
#include "story/player/story_manager.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/menu.h"
#include "ui/pages/modes/story.h"
#include "ui/pages/transition_manager.h"
#include "units/detail/unit_detail.h"
#include "units/player/player_data.h"
#include "units/player/player_data_call.h"

namespace drevan {
namespace {

// Looked up at each call, because the area entries below are global objects that exist apart from
// any scene. Their callbacks do nothing when the result is null.
Ref<HomeScene> Home() {
    return HomeScene::Existing();
}

// The quest hub, where the home button's invasion top stands.
const HomeArea::Maker questHub({
    .mode = TopSceneMode::HomeTop,
    .prepare =
        [] {
            if (const Ref<HomeScene> home = Home()) {
                home->PrepareQuestHub();
            }
        },
    .enter =
        [] {
            if (const Ref<HomeScene> home = Home()) {
                home->EnterQuestHub();
            }
        },
    .leave =
        [] {
            if (const Ref<HomeScene> home = Home()) {
                home->LeaveQuestHub();
            }
        },
    .music = [] { Sound().PlayBgm(SharedInvasion() ? Invasion().GetBgmId() : BgmId::BGM_HOM_01); },
    .keepsReturnPoint = true,
});

// The story of the quest just fought, before the home top.
const HomeArea::Maker epilogue({
    .mode = TopSceneMode::Epilogue,
    .enter =
        [] {
            if (const Ref<HomeScene> home = Home()) {
                home->ToEpilogue();
            }
        },
    .keepsReturnPoint = true,
});

// The invasion's join page, when the invasion says that it is due.
const HomeArea::Maker invasionJoin({
    .mode = TopSceneMode::InvasionStartTop,
    .enter =
        [] {
            if (const Ref<HomeScene> home = Home(); home && home->GetInvasionScene()) {
                home->GetInvasionScene()->ToInvasionJoin();
            }
        },
});

} // namespace

void HomeScene::OnBegin() {
    StartRoutine(StartUp());
}

Routine HomeScene::StartUp() {
    // Both the hub and the start-up data must be there before the panels and shared managers below
    // are used.
    co_await Until([] { return HubExists() && StartupHub().IsInitialized(); });
    if (const Ref<UnitDetailManager> unitDetail = FindPanel<UnitDetailManager>()) {
        unitDetail->object().SetActive(false);
    }
    TransitionManager& cover = TransitionManager::Instance();
    cover.ChangeBgColor(cover.ThemeBgColor());
    cover.ChangeBgEnabled(true);
    cover.ChangeLoadingEnabled(true);
    if (GameManager::IsExist()) {
        GameManager::Instance().SetEventSystem(true);
    }

    // The invasion's pages join the scene while the cover is still up and before RequestHomeData,
    // because the first area entered may already need invasionScene.
    co_await InitializeInvasionScene();
    if (const Ref<InvasionPVManager> cinematics = InvasionPVManager::Existing()) {
        cinematics->Initialize();
    }
    _homeScrollObj->SetActive(false);
    _topSceneMode = TopSceneMode::HomeTop;

    co_await Until([] { return MasterDataHub().isMasterDataLoaded; });
    if (UserInfoManager::IsExist()) {
        UserInfoManager::Instance().GetUserInfo().InitializeInfoButtonDics();
    }
    SetEnableInvasionHeader(false);
    if (IsTutorialUser()) {
        co_await TutorialSteps::Instance().LoadTutorialData();
    }
    RequestHomeData();
}

Routine HomeScene::InitializeInvasionScene() {
    // The search takes in inactive objects, so an invasion scene that starts hidden is found too.
    // Without one the pointer stays null, which is why the methods that use it test it. The panels
    // are added as pages before Initialize runs.
    invasionScene = Scenes::FindComponent<InvasionScene>(Include::Inactive);
    if (!invasionScene) {
        co_return;
    }
    for (const Ref<UIBase>& panel : invasionScene->GetUIBaseList()) {
        AddPage(panel);
    }
    co_await invasionScene->Initialize(this, _uiCameraFront, _uiCameraBack);
}

void HomeScene::RequestHomeData() {
    QvApi::Boot_Login(Bind([this](BootLoginResultCode result, const std::vector<std::string>&) {
        if (result != BootLoginResultCode::Ok) {
            return;
        }
        // With gameParams present, OnInit follows the login directly and the home call is left
        // out. On the other path OnInit runs whatever success flag the answer brings.
        if (PlayerHub().gameParams) {
            OnInit();
            return;
        }
        // The title has applied the player data already; this answer only has to come.
        QvApi::Call_login_home(QvApi::Create_login_home(),
                               Bind([this](bool, std::shared_ptr<Response_home_login>) { OnInit(); }));
    }));
}

void HomeScene::OnInit() {
    UserInfoHub().SetUserInfoData(Player().userData);
    StartRoutine(Init());
    UserInfoManager::CheckTodaysLoginBonus();
}

Routine HomeScene::LoadPucture() {
    co_await IconAtlasManager::InitCharaIconCombiner();
    co_await IconAtlasManager::InitAttachmentIconCombiner();
    co_await IconAtlasManager::InitWeaponIconCombiner();
    co_await IconAtlasManager::InitQuestIconCombiner();
    if (DescriptionPopups::IsExist()) {
        co_await DescriptionPopups::Instance().LoadDescriptionDataList();
    }
    co_await GachaHub().LoadGashaBannerURL();
}

Routine HomeScene::Init() {
    co_await LoadPucture();
    if (const Ref<EffectManager> effects = EffectManager::Existing()) {
        effects->ReleaseAllAsync();
        co_await effects->LoadAllAsync(EffectManager::EffectType::Home);
    }
    if (_orderResultUtill) {
        _orderResultUtill->Initialize();
    }
    // Both bars begin parked, out of sight.
    SetFooterActive(true);
    _footerManager->SetDisplayImmediate(true);
    if (UserInfoManager::IsExist()) {
        UserInfoManager::Instance().SetDisplayImmediate(true);
    }
    _footerManager->SetHomeData(Bind(&HomeScene::InvasionDialogClose));

    HomeInfo& homeInfo = NextHome();
    // A due join page takes precedence over whatever top mode was asked for, except in the
    // tutorial. SharedInvasion() is tested first because Invasion() is used right after it.
    if (!IsTutorialUser() && SharedInvasion() && Invasion().IsTransitJoin()) {
        homeInfo.firstDispTopSceneMode = TopSceneMode::InvasionStartTop;
        Invasion().SetTransitJoinFlg();
    }
    // Kept apart because TopInit sets the field back to HomeTop. If Epilogue was asked for,
    // reading the field afterwards would give HomeTop, and the cover could open here instead of
    // when the story ends.
    const TopSceneMode asked = homeInfo.firstDispTopSceneMode;
    TopInit();
    if (IsStartOpenFade(asked)) {
        TransitionManager::Instance().FadeIn(FADE_TIME);
    }
}

Callback<void()> HomeScene::HubResetUnitList() {
    return Bind(&HomeScene::ResetHubUnitList);
}

// Tells whether Init opens the cover itself. The answer is false where a later step does it:
// ToEpilogue fades in when the story ends, and RequestInvasion fades in once the invasion's state
// has come. For example, HomeTop with firstDispMode at an event hub's mode gives false, while
// ShopTop with the same mode gives true. The tutorial test comes first and overrides both cases.
bool HomeScene::IsStartOpenFade(TopSceneMode topMode) {
    if (IsTutorialUser()) {
        return true;
    }
    if (topMode == TopSceneMode::Epilogue) {
        return false;
    }
    if ((topMode == TopSceneMode::HomeTop || topMode == TopSceneMode::StoryTop) &&
        IsInvasionQuestMode(NextHome().firstDispMode)) {
        return false;
    }
    return true;
}

bool HomeScene::IsInvasionQuestMode(QuestMode mode) {
    const QuestModeEntry* entry = FindQuestMode(mode);
    return entry && entry->eventHub;
}

// A mode without an area clears as well, so the quest data of the last battle survives only in an
// area that sets keepsReturnPoint.
bool HomeScene::IsClearHomeQuestInfo(TopSceneMode topscene) {
    const HomeArea* area = FindHomeArea(topscene);
    return !area || !area->keepsReturnPoint;
}

void HomeScene::TopInit() {
    _homeScrollObj->SetActive(true);
    InitTopManager();
    if (UserInfoManager::IsExist()) {
        UserInfoManager::Instance().SetMenuCallback(Bind(&HomeScene::OnMenuView),
                                                    Bind(&HomeScene::OnClickFriendTopButton));
        UserInfoManager::Instance().SetMenuAvailable(bool(FindPanel<MenuPageManager>()));
    }
    HomeInfo& homeInfo = NextHome();
    const int firstSlot = _footerManager->SlotOf(homeInfo.firstDispTopSceneMode);
    _footerManager->SetScrollPos(firstSlot);
    _footerManager->FlashSizeAnim(firstSlot, false);
    ChangeTopMode(homeInfo.firstDispTopSceneMode);
    // The request is spent here, so a later start without a new one opens the home top.
    homeInfo.firstDispTopSceneMode = TopSceneMode::HomeTop;
}

void HomeScene::InitTopManager() {
    for (const HomeArea& area : HomeAreas()) {
        area.prepare();
    }
}

// Only an area whose present test fails counts as lacking. A mode with no entry in the table gives
// true, and ChangeTopMode then closes the other areas without entering one.
bool HomeScene::HasArea(TopSceneMode mode) const {
    const HomeArea* area = FindHomeArea(mode);
    return !area || !area->present || area->present();
}

void HomeScene::ChangeTopMode(TopSceneMode mode) {
    // An area that the scene lacks is no place to go: the present one stays.
    if (!HasArea(mode)) {
        return;
    }
    // The mode is recorded first because CloseTop and ChangeBGM both work from _topSceneMode.
    // Entering comes last: an enter callback may itself change the mode, as ToEpilogue does when
    // there is no story to play, and no later step here then acts on the old one.
    _topSceneMode = mode;
    CloseTop();
    UserInfoManager::SetActive(true);
    ChangeBGM();
    if (const HomeArea* area = FindHomeArea(mode)) {
        area->enter();
    }
}

void HomeScene::CloseTop() {
    for (const HomeArea& area : HomeAreas()) {
        // The area being entered is passed over, so choosing the present area again does not close
        // it first.
        if (area.mode != _topSceneMode) {
            area.leave();
        }
    }
    if (IsClearHomeQuestInfo(_topSceneMode)) {
        BattleStartHub().ResetBattleQuestInfo();
    }
    // An area that is entered without a page change would otherwise leave the menu over it.
    if (const Ref<MenuPageManager> menu = FindPanel<MenuPageManager>(); menu && menu->object().active()) {
        menu->Close();
    }
}

void HomeScene::ChangeBGM() {
    if (const HomeArea* area = FindHomeArea(_topSceneMode)) {
        area->music();
    }
}

// Gives the hub its callbacks and resets its party state without opening a page. EnterQuestHub
// does the same through SetData, which goes on to open the quest mode that NextHome asks for.
void HomeScene::PrepareQuestHub() {
    if (_homeManager) {
        _homeManager->ResetUnitList();
        _homeManager->Init(LaunchActions(), Bind(&HomeScene::OnInvasionPV));
    }
}

void HomeScene::EnterQuestHub() {
    // The hub's own page comes first, because SetData may move on at once to another page that
    // this transit would otherwise replace.
    TransitTo(transit::Home_HomeTop);
    if (_homeManager) {
        _homeManager->ResetUnitList();
        _homeManager->SetData(LaunchActions(), Bind(&HomeScene::OnInvasionPV));
    }
}

void HomeScene::LeaveQuestHub() {
    if (_homeManager) {
        _homeManager->Close();
    }
}

void HomeScene::ResetHubUnitList() {
    if (_homeManager) {
        _homeManager->ResetUnitList();
    }
}

void HomeScene::OnClickHomeTopButton() {
    Sound().PlaySeSwipe();
    ChangeTopMode(TopSceneMode::HomeTop);
}

void HomeScene::OnClickStoryTopButton() {
    ChangeTopMode(TopSceneMode::StoryTop);
}

void HomeScene::OnClickPartyEditTopButton() {
    Sound().PlaySeSwipe();
    PartyArea::Open(&PartyEditManager::OpenPartyTop, false);
}

void HomeScene::OnClickGashaTopButton() {
    Sound().PlaySeSwipe();
    if (Player().userData.MaxSearchPossession()) {
        return;
    }
    ChangeTopMode(TopSceneMode::GashaTop);
}

void HomeScene::OnClickShopTopButton() {
    Sound().PlaySeSwipe();
    ChangeTopMode(TopSceneMode::ShopTop);
}

void HomeScene::OnClickFriendTopButton() {
    Sound().PlaySeSwipe();
    TransitToFriendTop();
}

void HomeScene::OnClickInvasionTopButton() {
    Sound().PlaySeSwipe();
    if (invasionScene) {
        invasionScene->CloseSubTopMenu();
    }
    TransitToInvasion(false);
}

void HomeScene::OnMenuView() {
    const Ref<MenuPageManager> menu = FindPanel<MenuPageManager>();
    if (!menu) {
        return;
    }
    // The menu opens over a page and its second tap goes back there: the footer keeps that page's button lit.
    if (!menu->isOnTransitMode(transitMode())) {
        Sound().PlaySeWindowOpen();
        // The page is noted before the transit, since afterwards transitMode() would no longer
        // name the page to go back to.
        menu->SetBackMenuTransit(transitMode());
        // A sub-menu left by the footer must not make the top's back lead to the top again.
        menu->ResetDispSubMenuFlag();
        TransitTo(transit::Menu_MenuPageTop);
    } else {
        Sound().PlaySeCancel();
        TransitTo(menu->backMenuTransit());
        menu->ResetDispSubMenuFlag();
    }
}

void HomeScene::TransitToHome() {
    SetFooterActive(true);
    _footerManager->SetScrollPos(TopSceneMode::HomeTop);
    ChangeTopMode(TopSceneMode::HomeTop);
}

void HomeScene::TransitToFriendTop() {
    SetFooterActive(true);
    // The friends light the footer themselves as they open, once they took the button lit before them.
    ChangeTopMode(TopSceneMode::FriendTop);
}

// Hides the areas and hands the story to the player, which gets the callback for its end. In a
// scene without a player the callback runs straight away, so the flow that waits for the story,
// such as the way into battle, still goes on.
void HomeScene::PlayStory(std::shared_ptr<StoryDataManager> story, Callback<void()> callback) {
    CloseAllScene();
    TransitTo(transit::Story_Manager);
    if (const Ref<StoryManager> player = FindPanel<StoryManager>()) {
        SceneHub().storyManager = player;
        player->StartStory(std::move(story), std::make_shared<StoryManagerLoadServer>(), std::move(callback));
    } else if (callback) {
        callback();
    }
    SetFooterActive(false);
}

// Unlike CloseTop, this leaves the present area too and keeps _topSceneMode as it is. It also
// hides the scroll object, which EndStory must show again.
void HomeScene::CloseAllScene() {
    for (const HomeArea& area : HomeAreas()) {
        area.leave();
    }
    _homeScrollObj->SetActive(false);
}

void HomeScene::EndStory() {
    _homeScrollObj->SetActive(true);
    if (_homeManager) {
        _homeManager->Open();
    }
    if (const Ref<StoryManager> player = FindPanel<StoryManager>()) {
        player->object().SetActive(false);
    }
    TransitToHome();
}

void HomeScene::OnPlayStory(std::shared_ptr<StoryDataManager> story) {
    TransitionManager::Instance().FadeOut(0.5f, Bind([this, story] {
                                              PlayStory(story, Bind([this] {
                                                            EndStory();
                                                            // This must follow EndStory, whose way through
                                                            // ChangeTopMode starts the home top's own music; in
                                                            // the other order that music would win.
                                                            Sound().PlayBgm(BgmId::BGM_HOM_03);
                                                            TransitionManager::Instance().FadeIn(0.5f);
                                                        }));
                                          }));
}

void HomeScene::ToEpilogue() {
    // Runs after the epilogue, or at once when the battle has none to show, so both ways end at
    // the home top with the cover opened. Init leaves the fade to this callback when Epilogue was
    // asked for.
    const Callback<void()> onEnd = Bind([this] {
        EndStory();
        TransitionManager::Instance().FadeIn(FADE_TIME);
    });
    const BattleInfo& battle = CurrentBattle();
    if (battle.isPlayStory && battle.IsPlayCutinStory()) {
        if (const auto quest = MasterDataHub().questMasterHolder->GetQuestInfo(battle.questId);
            quest && quest->HasEpilogue()) {
            PlayStory(StoryDataManager::CreateEpilogue(*quest), onEnd);
            return;
        }
    }
    onEnd();
}

} // namespace drevan
