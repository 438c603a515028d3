/*
 * Schemas for debug request and legion records come first, then builders of made-up user, friend,
 * player, gacha and story data. GetPlayerData wraps the sample user, and GetFriendData gives each
 * friend a leader from GetFriendUnit, which picks from the master unit table. That pick and the
 * friends' times are random, so two calls can give different friends.
 */
#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/debug_records.h"

#include "engine/core/random.h"
#include "gacha/gasha_data.h"
#include "shell/player/user_data.h"
#include "story/player/story_data.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/master/player_unit_info.h"
#include "units/party/friend_data.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(DebugMode_Request, FIELDS(debugResponseCode));
SCHEMA(Request_debug_endorder, FIELDS(invasionId, areaNumberList));
SCHEMA(DebugLegionUnit, FIELDS(unitID, unitLevel, equipLevel, resonance, name, skill, overrideAbility, ability));
SCHEMA(DebugLegion, FIELDS(units));
SCHEMA(DebugLegionParam, FIELDS(legions));
SCHEMA(DebugAllLegion, FIELDS(players, isMirror));

// With clearUnitId false the slot keeps its unit and loses only the settings made for it.
void DebugLegionUnit::Clear(bool clearUnitId) {
    if (clearUnitId) {
        unitID = 0;
    }
    unitLevel = equipLevel = resonance = 0;
    name.clear();
    overrideAbility = false;
    std::ranges::fill(skill, 0);
    std::ranges::fill(ability, 0);
}

std::shared_ptr<DebugAllLegion> DebugAllLegion::Clone() const {
    // Copies field by field, so a field added to the type must be added here too, or clones would
    // carry its default.
    auto copy = std::make_shared<DebugAllLegion>();
    copy->players = players;
    copy->isMirror = isMirror;
    return copy;
}

namespace DebugUserData {

UserData GetUserData() {
    UserData user;
    user.name = "ワーズワース";
    user.rank = 10;
    user.unitMaxNo = 120;
    user.experience = 5000;
    user.nextRankExp = 7000;
    user.jewel = 1000;
    user.maxCrystal = 9999;
    user.coin = 50000;
    user.maxMoney = 99999;
    user.currentDeckNo = 1;
    user.currentPvPDeckNo = 1;
    return user;
}

std::shared_ptr<PlayerUnitInfo> GetFriendUnit() {
    // Of the ids from 1 to 19, only those that the unit table has: another would be refused.
    std::vector<int> ids;
    for (const auto& row : MasterData().masterUnitInfos.rows()) {
        if (row->id >= 1 && row->id <= 19) {
            ids.push_back(row->id);
        }
    }
    // The drawn index must stay below ids.size(), as at() throws beyond it. When the table has
    // none of the wanted ids, the draw is skipped and id 1 is passed on.
    auto unit = PlayerUnitInfo::CreatePreviewUnit(
        ids.empty() ? 1 : ids.at(size_t(Random::Decor::Range(0, int(ids.size())))), 1, MasterData());
    unit->level = 20;
    unit->resonanceCount = 2;
    // Ten entries, all zero.
    unit->posInParty = std::vector<int>(10);
    return unit;
}

UserFriendListData GetFriendData() {
    UserFriendListData data;
    data.playerId = "123456789A";
    // The pointers lead to the lists inside data, so one loop fills all three in place.
    const std::pair<FriendDataList*, const char*> lists[] = {
        {&data.friendList, "フレンド"}, {&data.approvalList, "ユーザー"}, {&data.requestList, "リクエストユーザー"}};
    for (const auto& [list, prefix] : lists) {
        // Ids run from 0 to 9 in each list, so the same userId occurs in all three and the name's
        // prefix tells the entries apart: i = 3 in the first list gives "フレンド3" with rank 4.
        for (int i = 0; i < 10; ++i) {
            auto friendData = std::make_shared<FriendData>();
            friendData->userId = i;
            friendData->name = prefix + std::to_string(i);
            friendData->rank = i + 1;
            // The two times are drawn independently, so neither can be relied on to be the earlier
            // one.
            friendData->latestAccessUtcTime = 1000 + Random::Decor::Range(1, 1000);
            friendData->entryUtcTime = 1000 + Random::Decor::Range(1, 1000);
            friendData->leaderUnit = GetFriendUnit();
            list->push_back(std::move(friendData));
        }
    }
    return data;
}

} // namespace DebugUserData

namespace DebugPlayerData {

std::shared_ptr<PlayerData> GetPlayerData() {
    auto player = std::make_shared<PlayerData>();
    // The rest of PlayerData stays as its constructor leaves it.
    player->userData = DebugUserData::GetUserData();
    return player;
}

} // namespace DebugPlayerData

namespace DebugGashaData {

const std::array<const char*, 3> bannerName = {"無料ガシャ", "プレミアムガシャ", "イベントガシャ"};

std::vector<std::shared_ptr<GashaData>> GetGashaData() {
    // Stones pay for the premium and event gachas, friend points for the normal one.
    const std::tuple<int, const char*, GashaType, GashaCategory> rows[] = {
        {1, "プレミアムガシャ", GashaType::Premium, GashaCategory::Jewel},
        {2, "イベントガシャ", GashaType::Event, GashaCategory::Jewel},
        {3, "ノーマルガシャ", GashaType::Friend, GashaCategory::Friend}};
    std::vector<std::shared_ptr<GashaData>> gachas;
    // Each row's spend category goes to both buttons, which differ in price: 50 for the first, 500
    // for the second.
    for (const auto& [no, name, category, spend] : rows) {
        auto gacha = std::make_shared<GashaData>();
        gacha->no = no;
        gacha->type = 1;
        gacha->name = name;
        gacha->category = category;
        gacha->button1.spendItemCategory = spend;
        gacha->button1.spendItemCount = 50;
        gacha->button2.spendItemCategory = spend;
        gacha->button2.spendItemCount = 500;
        // Every gacha gets the same three unit pickups: ids 1, 9 and 14 at display orders 1, 2 and
        // 3.
        for (const auto& [order, itemId] : {std::pair{1, 1}, {2, 9}, {3, 14}}) {
            gacha->pickups.push_back({.displayOrder = order, .itemCategory = GashaItemType::Unit, .itemId = itemId});
        }
        gachas.push_back(std::move(gacha));
    }
    return gachas;
}

std::vector<GashaBannerData> GetBannerData() {
    std::vector<GashaBannerData> banners;
    for (size_t i = 0; i < bannerName.size(); ++i) {
        // Banner ids are positions in bannerName, 0 to 2, so reordering the names changes them.
        // GetGashaData counts from 1 and lists its gachas in another order, so a banner's id is
        // not a gacha's no.
        banners.push_back({.id = int(i), .name = bannerName[i]});
    }
    return banners;
}

} // namespace DebugGashaData

namespace DebugStoryData {

const std::array<const char*, 22> OpeningStory = {
    "港の灯がひとつ、またひとつと消えていく。",
    "夕暮れの鐘が鳴り終わるころ、霧が波止場を覆った。",
    "誰もが知っていた。今夜もあれが来ると。",
    "ペルムの調査員たちは、古い地図を広げた。",
    "二十三の区画。そのすべてに、影が潜んでいる。",
    "ドレヴァンは夜の底から現れる。",
    "彼らは奪い、そして守る。自分たちの居場所を。",
    "調査員たちもまた、守るべきものを抱えていた。",
    "灯台守は最後の油を注ぎ足した。",
    "遠くで汽笛が鳴る。まだ船は来ない。",
    "低い桟橋の下で、何かが水をかいた。",
    "一人の新米調査員が、初めての任務に就く。",
    "手には古びたランタンと、一冊の手帳。",
    "手帳には、前任者の走り書きが残されていた。",
    "「霧の中では、音を信じろ」",
    "石畳に足音が響く。ひとつではない。",
    "ランタンの光が、紫の瞳を照らし出した。",
    "逃げるか、戦うか。答えは決まっていた。",
    "仲間が駆けつける。六人の影が並んだ。",
    "港の夜は長い。夜明けまで、まだ遠い。",
    "それでも、灯はまだ消えていない。",
    "物語は、ここから始まる。",
};

std::vector<std::shared_ptr<StoryData>> GetstoriesData() {
    std::vector<std::shared_ptr<StoryData>> stories;
    for (size_t i = 0; i < OpeningStory.size(); ++i) {
        // One separate default-built StoryData for each opening line, 22 with the array above, so
        // changing one entry leaves the others alone.
        stories.push_back(std::make_shared<StoryData>());
    }
    return stories;
}

} // namespace DebugStoryData

} // namespace drevan

#endif
