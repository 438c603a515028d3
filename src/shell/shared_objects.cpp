#include "shell/shared_objects.h"

#include "api/addresses.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/master/area_fight_master_holder.h"
#include "assets/loaders/async_archive_loader.h"
#include "assets/loaders/atlas_storage.h"
#include "assets/loaders/banner_utill.h"
#include "assets/ondemand/on_demand_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/ai/ai_data_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/motion/motion_script_loader.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/ui_vfx_manager.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "battle/rules/base_model_height.h"
#include "battle/rules/battle_param.h"
#include "data/master/master_data_holder.h"
#include "data/save/save_data.h"
#include "data/text/localized_strings.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "gacha/gasha_data.h"
#include "home/footer/footer_message_data.h"
#include "home/home_data.h"
#include "home/home_info.h"
#include "invasion/effects/special_effect_view_manager.h"
#include "invasion/model/invasion_info.h"
#include "lists/icons/icon_atlas_manager.h"
#include "lists/portraits/portrait_asset_holder.h"
#include "pvp/master/pvp_master_holder.h"
#include "pvp/pvp_data_info.h"
#include "raid/raid_data_info.h"
#include "shell/debug_log.h"
#include "shell/game_manager.h"
#include "shell/player/game_params.h"
#include "shell/player/player_data.h"
#include "shell/services/facebook_manager.h"
#include "shell/services/review_manager.h"
#include "story/quests/campaign_data.h"
#include "story/quests/master/quest_master_holder.h"
#include "title/guides/description_manager.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/tips/tips.h"

namespace drevan {

SCHEMA(SharedObjects, FIELDS(_gameManager, facebookManager, reviewManager, tutorialManager, descriptionManager,
                             soundManager, animManager, uiVFXManager, aiDataManager));

BattleHubPart& BattleHub() {
    return Hub();
}

BattleStartHubPart& BattleStartHub() {
    return Hub();
}

BattleDataHubPart& BattleDataHub() {
    return Hub();
}

BattleManagersHubPart& BattleManagersHub() {
    return Hub();
}

HomeHubPart& HomeHub() {
    return Hub();
}

FiltersHubPart& FiltersHub() {
    return Hub();
}

LoginHubPart& LoginHub() {
    return Hub();
}

UserInfoHubPart& UserInfoHub() {
    return Hub();
}

MarqueeHubPart& MarqueeHub() {
    return Hub();
}

PlayerHubPart& PlayerHub() {
    return Hub();
}

InvasionHubPart& InvasionHub() {
    return Hub();
}

PvPHubPart& PvPHub() {
    return Hub();
}

RaidHubPart& RaidHub() {
    return Hub();
}

AreaFightHubPart& AreaFightHub() {
    return Hub();
}

GachaHubPart& GachaHub() {
    return Hub();
}

MasterDataHubPart& MasterDataHub() {
    return Hub();
}

DownloadHubPart& DownloadHub() {
    return Hub();
}

SceneHubPart& SceneHub() {
    return Hub();
}

GuideHubPart& GuideHub() {
    return Hub();
}

ManagerHubPart& ManagerHub() {
    return Hub();
}

LoaderHubPart& LoaderHub() {
    return Hub();
}

NoticeHubPart& NoticeHub() {
    return Hub();
}

ShopHubPart& ShopHub() {
    return Hub();
}

PartyHubPart& PartyHub() {
    return Hub();
}

StartupHubPart& StartupHub() {
    return Hub();
}

MasterDataHolder& MasterData() {
    return *Hub().masterDataHolder;
}

QuestMasterHolder& QuestMasters() {
    return *Hub().questMasterHolder;
}

bool HubExists() {
    return SharedObjects::IsExist();
}

SharedObjects::SharedObjects() {
    battleInfo = std::make_shared<BattleInfo>();
    homeInfo = std::make_shared<HomeInfo>();
    homeData = std::make_shared<HomeData>();
    gashaInfo = std::make_shared<GashaInfo>();

    pvpInfo = std::make_shared<PvPDataInfo>();
    raidInfo = std::make_shared<RaidDataInfo>();
    invasionInfo = std::make_shared<InvasionInfo>();
    areaFightData = std::make_shared<AreaFightDataInfo>();
    specialEffectData = std::make_shared<SpecialEffectViewManager>();

    playerData = std::make_shared<PlayerData>();
    gameParams = std::make_shared<GameParams>();
    campaignData = std::make_shared<CampaignData>();
    eventMassageData = std::make_shared<FooterMessageData>();

    motionScriptLoader = std::make_shared<MotionScriptLoader>();
    abLoadManager = std::make_shared<AssetBundleLoadManager>();
}

SharedObjects& StartupHubPart::Create() {
    if (!SharedObjects::IsExist()) {
        const auto layout = Resources::Load<ObjectTemplate>("shell/shared_objects");
        if (!layout) {
            throw Fault("the hub's layout is missing");
        }
        Scenes::KeepAcrossScenes(*layout->Instantiate());
        Hub().FirstInitialize();
    }
    return Hub();
}

void SharedObjects::FirstInitialize() {
    DebugLog::Initialize();
    FacebookManager::Initialize();

    QvApi::InitializeSlotInfo();
    SaveData::Get().LoadSlot();
    LocalizedStrings::Get().LoadLocalStringTable(SaveData::Get().ABNLanguage());

    battleParam = Resources::Load<BattleParam>(battleParamResourcePath);
    baseModelHeight = Resources::Load<BaseModelHeight>(baseModelHeightResourcePath);

    masterDataHolder = std::make_shared<MasterDataHolder>();

    questMasterHolder = std::make_shared<QuestMasterHolder>();

    pvpMasterHolder = std::make_shared<PvPMasterHolder>();
    areaFightMasterHolder = std::make_shared<AreaFightMasterHolder>();

    tipsController = TipsController::CreateInstance();

    DialogManager::CreateDialogManager();

    modelManager = std::make_shared<ModelManager>();

    bannerUtill = object().AddComponent<BannerUtill>();
    helpUtil = object().AddComponent<AsyncThreadHelpLoader>();
    charaPictureManager = object().AddComponent<PortraitAssetHolder>();
    charaPictureManager->Initialize(AssetBundleLoadManager::LoadCharacterPortrait,
                                    AssetBundleNames::TextureChara2dABNPrefix);
    atlasManager = std::make_shared<UIAtlasStorageManager>();
    AssetBundleManager::CreateInstance();

    soundManager->Initialize();

    uiVFXManager->Initialize();

    CreateGameManager();
    _isInitialized = true;
}

void SharedObjects::CreateGameManager() {
    if (!Scenes::FindComponent<GameManager>()) {
        Instantiate(_gameManager);
    }
}

void StartupHubPart::RebootInitialize() {
    SharedObjects& hub = Hub();
    AssetBundleManager::UnloadAll();
    hub.atlasManager->UnloadAll();
    hub.atlasManager->PreLoad();
    hub.bannerUtill->UnloadAll();
    hub.charaPictureManager->UnloadAll();

    EffectManager::Instance().ReleaseAllAsync();

    OnDemandManager::Instance().Reboot();

    hub.modelManager->UnloadAll();

    hub.InitializeAbLoadManager();
    IconAtlasManager::UnloadAll();

    hub.UnloadAllHelpTexture();
    hub.homeInfo = std::make_shared<HomeInfo>();
    hub.playerData->userData = {};
    hub.filters = {};
    hub.descriptionManager->ClearDescriptionDisplayData();
    hub.tutorialManager->ResetData();

    Bg2DManager::Instance().UnloadAll();

    LocalizedStrings::Get().LoadLocalStringTable(SaveData::Get().ABNLanguage());
    Resources::ReleaseUnused();
    hub.ForgetDownloads();
}

void SharedObjects::InitializeAbLoadManager() {
    abLoadManager = std::make_shared<AssetBundleLoadManager>();
    abLoadManager->Initialize();
}

void StartupHubPart::UnloadAllHelpTexture() {
    Hub().helpUtil->UnloadAll();
}

void SharedObjects::ForgetDownloads() {
    manifestDownloadResult = ManifestDownloadResult::None;
    isMasterDataLoaded = false;
    isDownloadAssetBundle = false;
}

} // namespace drevan
