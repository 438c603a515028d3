#pragma once

#include <deque>

#include "shell/hub_types.h"
#include "shell/list_filters.h"
#include "shell/scene_names.h"
#include "shell/single_component.h"

namespace drevan {

/// The hub: the one object that outlives every scene. It owns the records and managers of the whole run, changes
/// scenes, and drives the downloads and the master-data load. Reach it with `Hub()`.
///
/// The save (`SaveData::Get()`) and the texts (`Localize`) need no hub.
class SharedObjects : public SingleComponent<SharedObjects> {
public:
    NESTED_ENUM(ManifestDownloadResult, None, Running, Success, Failure);

    static constexpr std::string_view battleParamResourcePath = "Param/BattleParam";
    static constexpr std::string_view baseModelHeightResourcePath = "Param/BaseModelHeight";

    SharedObjects();

    // What scenes hand over to each other.
    std::shared_ptr<BattleInfo> battleInfo;
    std::shared_ptr<BattleClearData> battleClearData;
    std::shared_ptr<HomeInfo> homeInfo;
    std::shared_ptr<GashaInfo> gashaInfo;
    std::shared_ptr<PvPDataInfo> pvpInfo;
    std::shared_ptr<RaidDataInfo> raidInfo;
    std::shared_ptr<AreaFightDataInfo> areaFightData;
    Ref<StoryManager> storyManager;
    ListFilters filters;

    // What the server last said.
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<HomeData> homeData;
    std::shared_ptr<InvasionInfo> invasionInfo;
    std::shared_ptr<SpecialEffectViewManager> specialEffectData;
    std::shared_ptr<GameParams> gameParams;
    std::shared_ptr<CampaignData> campaignData;
    std::shared_ptr<FooterMessageData> eventMassageData;
    std::shared_ptr<drevan::UpdateNotice> updateNotice;
    std::deque<std::shared_ptr<Notification>> notifications;

    // Master data and tuning.
    std::shared_ptr<MasterDataHolder> masterDataHolder;
    std::shared_ptr<QuestMasterHolder> questMasterHolder;
    std::shared_ptr<PvPMasterHolder> pvpMasterHolder;
    std::shared_ptr<AreaFightMasterHolder> areaFightMasterHolder;
    std::shared_ptr<MotionScriptLoader> motionScriptLoader;
    std::shared_ptr<BattleParam> battleParam;
    std::shared_ptr<BaseModelHeight> baseModelHeight;
    ManifestDownloadResult manifestDownloadResult = ManifestDownloadResult::None;
    bool isDownloadAssetBundle = false;
    bool isMasterDataLoaded = false;

    // Managers.
    std::shared_ptr<AssetBundleLoadManager> abLoadManager;
    std::shared_ptr<UIAtlasStorageManager> atlasManager;
    std::shared_ptr<ModelManager> modelManager;
    std::shared_ptr<TipsController> tipsController;
    Ref<SoundManager> soundManager;
    Ref<DataManager> dataManager;
    Ref<AnimationManager> animManager;
    Ref<UIVFXManager> uiVFXManager;
    Ref<AIDataManager> aiDataManager;
    Ref<TutorialManager> tutorialManager;
    Ref<DescriptionManager> descriptionManager;
    Ref<FacebookManager> facebookManager;
    Ref<ReviewManager> reviewManager;
    Ref<BannerUtill> bannerUtill;
    Ref<AsyncThreadHelpLoader> helpUtil;
    Ref<PortraitAssetHolder> charaPictureManager;

    // Start-up (shared_objects.cpp).

    /// Makes the hub from its layout and runs its first initialisation, unless it exists.
    static SharedObjects& Create();
    bool IsInitialized() const { return _isInitialized; }
    /// Forgets what a login loaded, so that the title can start afresh.
    void RebootInitialize();
    void UnloadAllHelpTexture();

    // Scene changes (shared_objects_scenes.cpp).

    /// Returns at once; the scene changes some frames later. Requests are neither queued nor refused.
    void OnChangeScene(SceneNames::Scene currentScene, SceneNames::Scene targetScene);
    void OnChangeScene(std::string_view currentScene, SceneNames::Scene targetScene);
    void UnloadGashaBanner();

    // Downloads and the master-data load (shared_objects_downloads.cpp).

    void FixedAssetBundleURL();
    Routine DownloadManifest(bool forceRetry);
    int ListupDownloadAssetBundle(TransitMode transitMode, bool reset);
    int ListupDownloadAssetBundle(IOnDemand& onDemand);
    Routine DownloadFull(TransitMode transitMode, Callback<void()> onAccept, Callback<void()> onNoDL,
                         Callback<void()> onCancel, Callback<void()> onErrorManifest);
    Routine DownloadAssetBundleFull();
    Routine DownloadOnDemand(std::shared_ptr<IOnDemand> onDemand);
    void CleanCache();
    Routine LoadAndInitializeMasterData();

    // Loaders that many screens share (shared_objects_loaders.cpp).

    Routine LoadAndInitializeTexture();
    Routine LoadGashaEffectTexture();
    Routine LoadGashaBannerURL();
    void PutImageFromUrl(const std::string& url, Ref<RawImage> imageBox, Callback<void()> onError = {},
                         Ref<CircleLoading> circleLoading = {});
    void PutImageFromUrl(const std::string& url, Callback<void(std::shared_ptr<Texture>)> onSuccess,
                         Callback<void()> onError, Callback<void()> onCancel = {},
                         Ref<CircleLoading> circleLoading = {});
    /// Into `modelManager`, unless another is given.
    Routine LoadChara3D(std::shared_ptr<CharaResource> charaResource, bool onDemand,
                        std::shared_ptr<ModelManager> mm = {});
    void OnPlay3DCharaViewAdditive(int unitId, Callback<void()> onLoad, Callback<void()> onFinish);
    Routine LoadAreaFightStage(int stageId);

    // Server answers (shared_objects_responses.cpp).

    void ApplyGetPlayerData(const Response_home_login& res);
    void ReloadHome();
    void ApplyAreaFightGetPlayerData(const Response_areafight_getdata& res);
    void UpdateNotice(std::shared_ptr<drevan::UpdateNotice> notice);
    void ApplyNotification(const Response_login_startup& res);
    /// Null when the queue is empty.
    std::shared_ptr<Notification> PeekNotification() const;
    void DequeueNotification();
    void ApplyShopCampaign(const std::vector<ShopCampaign>& campaign);
    void ApplyShopCampaignAfterBoughtMorrowGem(const ShopButtonAndCampaign& eventMessage);
    bool IsShopCampaign(int category) const;
    void ApplyGetInvasionInfo(const InvResInvasion& resInvasion);
    void ApplyInvasionEffectBattle(const Response_invasion_sneak& res);
    void SetNormalQuestRes(const Responce_quest_sneak& res);
    void SetRaidQuestRes(const Responce_raidquest_sneak& res);
    void SetPvpQuestRes(const Response_pvp_startbattle& res, const std::string& opponentUserId);
    void SetAreaFightRes(const Response_areafight_startBattle& res);
    void InheritOperation(const std::string& newUserId, const std::string& newUuid);
    void RecallDescriptionPopups(TransitMode transitMode);
    void SetLoginBonusList(std::vector<int> categories) { loginBonusCategoryList = std::move(categories); }
    bool IsExistMonthlyLoginBonus() const;

    // The header bar (shared_objects_header.cpp).

    UserData& UserInfoData() const;
    void SetUserInfoData(const UserData& userData);
    void UpdateUserInfo();
    void EnableUserInfo(bool isEnable);
    void SetMarquee(const std::string& text);
    void SetMarquee(const std::vector<std::string>& texts);
    void MarqueeEnable();
    void MarqueeDisable();

    // Possessions (shared_objects_possessions.cpp).

    ItemData GetPossess(ItemKind kind, int id) const;
    ItemData GetItemPossess(ItemKind kind, int id) const;
    std::vector<ItemData> GetItem(const std::vector<ItemKind>& kinds) const;
    int GetPossessZoPoint() const;
    int GetPossessResonanceItemNum() const;
    int GetMaxDisplayPossess(ItemKind kind) const;
    int GetMaxDisplayValue(ItemKind kind, int value) const;
    std::string GetUnitPossessionNum(bool isSplitView) const;
    int GetLaboNeedItemCount(const ItemData* item) const;

    // Parties, the selection and quests (shared_objects_parties.cpp).

    /// The party's number, counted from 1.
    int GetPartyIndex(PartyMode mode);
    /// `index` counts from 0.
    void SavePartyIndex(PartyMode mode, int index);
    bool CheckPartyIndex(PartyMode mode, int index) { return GetPartyIndex(mode) == index + 1; }
    std::shared_ptr<PartyData> GetPartyData() const;
    std::shared_ptr<AreaFightPartyData> GetAreaFightPartyData() const;
    std::vector<std::shared_ptr<CharaParam>> GetPartyCharaParam() const;

    /// The units whose portraits the next on-demand download fetches.
    const std::vector<std::shared_ptr<CharaParam>>& GetSelectedCharacter() const { return selectedCharacters; }
    void ClearSelectedCharacter() { selectedCharacters.clear(); }
    void AddSelectedCharacter(std::shared_ptr<CharaParam> cp) { selectedCharacters.push_back(std::move(cp)); }
    void AddSelectedCharacter(const std::vector<std::shared_ptr<CharaParam>>& list);
    void SetSelectedCharacter(std::shared_ptr<CharaParam> cp) { selectedCharacters = {std::move(cp)}; }
    void SetSelectedCharacter(const std::vector<GashaPickup>& pickups);
    void SetSelectedCharacter(const std::vector<GachaItem>& items);
    void SetSelectedCharacter(const std::vector<std::shared_ptr<PlayerUnitInfo>>& units);

    int GetPvPAreaNumber(bool isPlayer) const;
    bool IsOpenQuest(const QuestData& questData) const;
    void ResetBattleQuestInfo();

private:
    COMPONENT(SharedObjects, SingleComponent<SharedObjects>);

    void FirstInitialize();
    void CreateGameManager();
    void InitializeAbLoadManager();
    void ForgetDownloads();
    Routine ChangeScene(SceneNames::Scene currentScene, SceneNames::Scene targetScene);
    void ReleaseSceneAssets(SceneNames::Scene targetScene);

    Ref<GameManager> _gameManager;
    std::vector<std::shared_ptr<CharaParam>> selectedCharacters;
    std::vector<int> loginBonusCategoryList;
    bool _isInitialized = false;
};

inline SharedObjects& Hub() {
    return SharedObjects::Instance();
}

} // namespace drevan
