#pragma once

#include "api/records.h"
#include "engine/core/asset.h"
#include "engine/core/schema.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace drevan {

struct GashaData;
struct PlayerUnitInfo;
struct StoryData;
struct UserData;
struct UserFriendListData;
class PlayerData;

/// Asks the server to answer a developer command with the given code.
struct DebugMode_Request {
    std::string debugResponseCode;
    RECORD(DebugMode_Request);
};

/// Ends the dispatch orders of the listed wards, a JSON array of ward numbers.
struct Request_debug_endorder : QvApiRequestBase {
    int invasionId = 0;
    std::string areaNumberList;
    RECORD(Request_debug_endorder, QvApiRequestBase);
};
using Reqsponse_debug_endorder = QvApiResponseBase;

/// One member of a legion of the developers' area-fight decks.
struct DebugLegionUnit {
    int unitID = 0;
    int unitLevel = 0;
    int equipLevel = 0;
    int resonance = 0;
    std::string name;
    std::vector<int> skill = std::vector<int>(1);
    bool overrideAbility = false;
    std::vector<int> ability = std::vector<int>(5);

    DebugLegionUnit Clone() const { return *this; }
    /// Empties the member, its unit id only when asked to.
    void Clear(bool clearUnitId);
    RECORD(DebugLegionUnit);
};

struct DebugLegion {
    /// A leader and its supporters.
    std::vector<DebugLegionUnit> units = std::vector<DebugLegionUnit>(3);
    DebugLegion Clone() const { return *this; }
    RECORD(DebugLegion);
};

struct DebugLegionParam {
    std::vector<DebugLegion> legions = std::vector<DebugLegion>(6);
    DebugLegionParam Clone() const { return *this; }
    RECORD(DebugLegionParam);
};

/// Two players' area-fight decks of six legions, for trying the area fight.
struct DebugAllLegion : Asset {
    static constexpr int NUM_PLAYER = 2;
    std::vector<DebugLegionParam> players = std::vector<DebugLegionParam>(NUM_PLAYER);
    bool isMirror = false;
    /// A copy that shares nothing with this one.
    std::shared_ptr<DebugAllLegion> Clone() const;
    RECORD(DebugAllLegion);
};

/// Sample records made in code, for screens tried without a server.
namespace DebugUserData {
UserData GetUserData();
UserFriendListData GetFriendData();
std::shared_ptr<PlayerUnitInfo> GetFriendUnit();
} // namespace DebugUserData

namespace DebugPlayerData {
std::shared_ptr<PlayerData> GetPlayerData();
}

/// A gacha banner of the sample data.
struct GashaBannerData {
    int id = 0;
    std::string name;
};

namespace DebugGashaData {
/// The banners' names, in the order of their ids.
extern const std::array<const char*, 3> bannerName;
std::vector<std::shared_ptr<GashaData>> GetGashaData();
std::vector<GashaBannerData> GetBannerData();
} // namespace DebugGashaData

namespace DebugStoryData {
/// The opening story's narration, a line a slot.
extern const std::array<const char*, 22> OpeningStory;
std::vector<std::shared_ptr<StoryData>> GetstoriesData();
} // namespace DebugStoryData

} // namespace drevan
