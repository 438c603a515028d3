#pragma once

#include <memory>
#include <string>

#include "engine/core/service.h"

namespace drevan {

class GDPRManager;

/// What start-up and login have learned.
struct BootInfo : Service {
    struct Misc {
        /// No user id was stored at the last start-up.
        bool cleanBoot = false;
        /// A start-up or login sequence has completed.
        bool isStartup = false;
        /// An access key is held.
        bool isLoggedIn = false;
        bool sceneLoaded_Title = false;
    };

    static BootInfo& Get() { return GetService<BootInfo>(); }

    /// Keeps the asset and opt-out addresses and the consent manager, which the next start-up replaces.
    void Reset();
    /// Whether agreements are waiting to be read.
    bool IsUpdateGDPR() const;

    std::string assetbundleUrl;
    std::string privacyPolicyUrl;
    std::string termOfUseUrl;
    std::string supportUrl;
    std::string optoutUrl;
    std::string storeUrl;

    // As `TimeManager::GetNowAppTime` gives them.
    int bootTime = 0;
    int lastAuthTime = 0;
    /// On the server's clock, unshifted.
    int lastLoginBonusGetTime = 0;

    /// The data revisions that the client runs with; 0 until the first login.
    int version_assets = 0;
    int version_master = 0;

    std::shared_ptr<GDPRManager> gdprManager;
    Misc misc;
};

namespace QvApi {

/// The game's day turns at `DateLine_Hours` on a clock `DateLine_TimeZone` east of UTC. Both are in seconds.
inline constexpr int DateLine_TimeZone = 9 * 3600;
inline constexpr int DateLine_Hours = 0;

} // namespace QvApi

} // namespace drevan
