#pragma once

#include "engine/scene/single_component.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_battle_managers.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_downloads.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_filters.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_guides.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_invasion.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_login.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_marquee.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_notices.h"
#include "shell/shared_objects_parties.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_pvp.h"
#include "shell/shared_objects_raid.h"
#include "shell/shared_objects_scenes.h"
#include "shell/shared_objects_shop.h"
#include "shell/shared_objects_startup.h"
#include "shell/shared_objects_user_info.h"

namespace drevan {

class GameManager;

/// The hub: the one object that outlives every scene. It owns the records and managers of the whole run, changes
/// scenes, and drives the downloads and the master-data load. Reach it with `Hub()`.
///
/// Its members are grouped by feature in parts, each in a header of its own (`shell/shared_objects_*.h`), and a file
/// that needs only some of them includes those and reaches each through its accessor (`BattleHub().battleInfo`):
/// then a change to another part, or to this header, does not recompile it.
///
/// The save (`SaveData::Get()`) and the texts (`Localize`) need no hub.
class SharedObjects : public SingleComponent<SharedObjects>,
                      public BattleHubPart,
                      public BattleStartHubPart,
                      public BattleDataHubPart,
                      public BattleManagersHubPart,
                      public HomeHubPart,
                      public FiltersHubPart,
                      public LoginHubPart,
                      public StartupHubPart,
                      public UserInfoHubPart,
                      public MarqueeHubPart,
                      public PlayerHubPart,
                      public InvasionHubPart,
                      public PvPHubPart,
                      public RaidHubPart,
                      public AreaFightHubPart,
                      public GachaHubPart,
                      public MasterDataHubPart,
                      public DownloadHubPart,
                      public SceneHubPart,
                      public GuideHubPart,
                      public ManagerHubPart,
                      public LoaderHubPart,
                      public NoticeHubPart,
                      public ShopHubPart,
                      public PartyHubPart {
public:
    SharedObjects();

private:
    COMPONENT(SharedObjects, SingleComponent<SharedObjects>);
    friend class StartupHubPart;

    void FirstInitialize();
    void CreateGameManager();
    void ForgetDownloads();

    Ref<GameManager> _gameManager;
};

inline SharedObjects& Hub() {
    return SharedObjects::Instance();
}

} // namespace drevan
