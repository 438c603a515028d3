/*
 * Creates the hub, starts and restarts its contents, and hands it out in parts. Each accessor
 * returns the same SharedObjects as one of its base classes, so a feature includes just the part
 * it uses, and a change through one part shows in the others. Create must run before the accessors
 * are used. FirstInitialize follows once for the new hub, and RebootInitialize later resets it in
 * place without making another.
 */
#include "shell/shared_objects.h"

#include "api/addresses.h"
#include "data/save/save_data.h"
#include "data/text/localized_strings.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "shell/debug_log.h"
#include "shell/game_manager.h"
#include "shell/player/game_params.h"
#include "shell/player/user_data.h"
#include "shell/services/facebook_manager.h"
#include "shell/services/review_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/game_start_link.h"

namespace drevan {
namespace {

/// The game has started once the hub has run its first initialisation.
class HubStartLink final : public GameStartLink {
public:
    // HubExists is tested first because StartupHub needs a hub to refer to. During FirstInitialize
    // the hub exists but this is still false.
    bool HasStarted() const override { return HubExists() && StartupHub().IsInitialized(); }
};

const GameStartLink::Maker started{[]() -> std::unique_ptr<GameStartLink> { return std::make_unique<HubStartLink>(); }};

} // namespace

SCHEMA(SharedObjects, FIELDS(_gameManager, facebookManager, reviewManager));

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

// Dereferences the holder without a check, so the hub and its tables must have been made first.
// The same holds for QuestMasters.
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
    // Gives the pointer an object from the start; its numbers are zero until others are set.
    gameParams = std::make_shared<GameParams>();
}

SharedObjects& StartupHubPart::Create() {
    // Later calls return the existing hub and skip both the loading and the initialisation.
    if (!SharedObjects::IsExist()) {
        const auto layout = Resources::Load<ObjectTemplate>("shell/shared_objects");
        // Without the layout no hub can be made, so the start stops here with a clear message.
        if (!layout) {
            throw Fault("the hub's layout is missing");
        }
        // The hub must outlive the scene that is open now. Instantiating comes first, since Hub()
        // on the next line looks for the living object.
        Scenes::KeepAcrossScenes(*layout->Instantiate());
        Hub().FirstInitialize();
    }
    return Hub();
}

// The order matters: the steps build on one another, and the flag that reports the start as done
// is set last.
void SharedObjects::FirstInitialize() {
    FindGuides(object());
    DebugLog::Initialize();
    FacebookManager::Initialize();

    QvApi::InitializeSlotInfo();
    // The slot is loaded before the strings, because the language that selects the string table
    // comes from the save data.
    SaveData::Get().LoadSlot();
    LocalizedStrings::Get().LoadLocalStringTable(SaveData::Get().ABNLanguage());

    LoadTuning();

    MakeGeneralTables();
    MakeQuestTables();
    MakePvPTables();
    MakeAreaFightTables();

    StartTips();

    DialogManager::CreateDialogManager();

    MakeAssetManagers(object());
    MakePortraits(object());
    MakePresentationManagers(object());

    CreateGameManager();
    // HubStartLink reads this flag, so setting it earlier would report the game as started while
    // managers are still being made.
    _isInitialized = true;
}

void SharedObjects::CreateGameManager() {
    // A scene may already hold a game manager; the prefab is used only when none is found, which
    // avoids a second one.
    if (!Scenes::FindComponent<GameManager>()) {
        Instantiate(_gameManager);
    }
}

// Returns a running hub to a fresh state. The hub object itself stays, so references to it remain
// valid, while the user info and the filters go back to their defaults.
void StartupHubPart::RebootInitialize() {
    SharedObjects& hub = Hub();
    hub.RebootAssets();
    hub.RebootPortraits();
    hub.RebootPresentation();
    hub.RenewDownloads();

    hub.ForgetNextHome();
    hub.UserInfoData() = {};
    hub.filters = {};
    hub.RebootGuides();

    // Read again because the language in the save data may have changed since the first start.
    LocalizedStrings::Get().LoadLocalStringTable(SaveData::Get().ABNLanguage());
    // Comes after the resets above, so that what they let go of can be released.
    Resources::ReleaseUnused();
    hub.ForgetDownloads();
}

// Clears the three download marks together, so that the hub again counts the manifest, master data
// and asset bundles as not yet fetched.
void SharedObjects::ForgetDownloads() {
    manifestDownloadResult = ManifestDownloadResult::None;
    isMasterDataLoaded = false;
    isDownloadAssetBundle = false;
}

} // namespace drevan
