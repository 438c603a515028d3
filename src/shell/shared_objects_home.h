#pragma once

#include "api/login/banner_data.h"

#include <memory>
#include <vector>

namespace drevan {

class CampaignData;
class FooterMessageData;
class HomeData;
class HomeInfo;
struct QuestManagerData;
class TipsController;

/// What the home scene is handed and what the server last said of it. A part of the hub: see `HomeHub()`.
struct HomeHubPart {
    /// home/home_hub_part.cpp
    HomeHubPart();

    std::shared_ptr<HomeInfo> homeInfo;
    std::shared_ptr<HomeData> homeData;
    std::shared_ptr<CampaignData> campaignData;
    std::shared_ptr<FooterMessageData> eventMassageData;
    std::shared_ptr<TipsController> tipsController;
    /// The player's quests (story/quests/quest_data.h). Null before the first login.
    std::shared_ptr<QuestManagerData> questData;
    std::vector<BannerData> HomeBanner;

    void ReloadHome();
    /// Starts the tips shown while a scene loads.
    void StartTips();
    /// Home opens where it would for a new login.
    void ForgetNextHome();
};

/// The hub as `HomeHubPart`: include this header alone where a file needs no more of the hub.
HomeHubPart& HomeHub();

} // namespace drevan
