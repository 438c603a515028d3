#pragma once

#include <memory>

namespace drevan {

class CampaignData;
class FooterMessageData;
class HomeData;
class HomeInfo;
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

    void ReloadHome();
    /// Starts the tips shown while a scene loads.
    void StartTips();
    /// Home opens where it would for a new login.
    void ForgetNextHome();
};

/// The hub as `HomeHubPart`: include this header alone where a file needs no more of the hub.
HomeHubPart& HomeHub();

} // namespace drevan
