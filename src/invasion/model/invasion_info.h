#pragma once

#include "invasion/boosts/invasion_bonus.h"
#include "invasion/model/invasion_activity.h"
#include "invasion/model/invasion_contents_data.h"
#include "invasion/model/invasion_periods.h"
#include "invasion/model/ward_data.h"
#include "invasion/rankings/invasion_ranking_history_data.h"
#include "invasion/server/dispatch_tables.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class DispatchManager;
enum class BgmId;
enum class BoostCategory;
enum class BoostType;
enum class DispatchState;
enum class InvasionListType;
enum class InvasionStatus;
enum class PartyMode;
struct BoostCostItemData;
struct InvResBoostItemEffect;
struct InvResBoostShopItemEffect;
struct InvResSpecialBoost;
struct InvResInvSchedule;
struct InvResInvasion;
struct InvResUser;

/// The stamina that PvP and raids spend.
struct InvasionSoul {
    // From the server: how many there were when one was last spent.
    int pvpTicket = 0;
    int pvpTicketMax = 0;
    int pvpTicketSpendUtcTime = 0;
    // Worked out from those by the screens that show it.
    int nowPvPTicket = 0;
    int pvpTicketRecoveryTime = 0;
};

/// Which event this is, and the player's world in it.
struct InvasionData {
    int seasonId = 0;
    int world = 0;
};

/// How a side presents itself.
struct ForceSetting {
    InvasionSide affliation = InvasionSide::None;
    std::string symbolUrl;
    /// As the server names it: fetch it only if the manifest lists it.
    std::string symbolVoiceData;
};

struct PlayerInvasionInfo {
    InvasionSide affiliation = InvasionSide::None;
};

/// The running war of the two sides over the wards of the city, as the server last told it. Reach it with `Invasion()`.
/// What is asked for and not there is null, or an empty list.
class InvasionInfo {
public:
    using Affiliation = InvasionSide;
    using EventCategory = drevan::EventCategory;
    using DispatchState = drevan::DispatchState;
    using UnitState = InvasionUnitState;
    using BoostCategory = drevan::BoostCategory;
    using BoostType = drevan::BoostType;
    using InvasionStatus = drevan::InvasionStatus;
    NESTED_ENUM(InvasionBGM, None = 22, Drevan, Human);
    NESTED_ENUM(EventQuestType, Normal = 1, Sudden = 2, Any = 3);
    NESTED_ENUM(MovieFlg, None, Join, InvFinish);

    using Ward = std::shared_ptr<WardData>;
    using QuestGroups = std::vector<std::shared_ptr<QuestGroupData>>;

    /// Only shown. The real limit of a dispatch is `GetDispatchCount`.
    static constexpr int DispatchCountMax = 20;
    static constexpr int InvalidId = -1;
    /// The guide that explains joining.
    static constexpr int DescriptionJoinID = 48;
    static constexpr int NoneBestWardNumber = -1;

    InvasionInfo();

    // Taking the server's answers (invasion_info_updates.cpp).

    void Initialize(const InvResInvasion& res);
    /// Replaces the wards and all else, and forgets the dispatch being put together.
    void UpdateInvasionInfo(const InvResInvasion& res);
    /// Replaces only the wards, the round, the bonus and the boosts in use.
    void UpdateDispatchPreview(const InvResInvasion& res);
    /// Marks the owned units as at home, out or captive, and gives the wards their dispatches.
    void UpdateDispatch(std::vector<InvResOrder> orders);
    /// The same again, for when the owned units have been replaced.
    void RegistOrderStatus() { UpdateDispatch(orderStatus); }
    void UpdateAreaEffect(const std::vector<InvResAreaEffect>& effects);
    void UpdateInvasionSoul(const InvResUser& user);
    void UpdateInvasionSoul(int pvpTicket, int pvpTicketSpendUtcTime);
    void UpdatePvPData(std::optional<PvpList> seasons);
    void UpdateRaidData(RaidList raids);
    /// An answer about some of the raids: each takes the place of the raid of its id, and the others stay; the raid
    /// that was asked about and that the answer does not hold has ended, and leaves the list.
    void MergeRaidData(const RaidList& raids, int askedRaidId);
    void UpdateReachedRewardCount(int count) { reachedRewardCount = count; }

    // The player and the event (invasion_info.cpp).

    bool IsInitialized() const { return isInitialized; }
    int GetInvasionId() const { return invasionData.seasonId; }
    Affiliation GetAffiliation() const { return playerInfo.affiliation; }
    Affiliation GetEnemyAffiliation() const;
    bool IsNonAffiliation() const { return GetAffiliation() == Affiliation::None; }
    const InvasionSchedule& GetNowInvShcedule() const { return nowInvSchedule; }
    /// The present one, until another is announced.
    const InvasionSchedule& GetNextInvSchedule() const { return nextSchedule ? *nextSchedule : nowInvSchedule; }
    InvasionStatus GetInvasionStatus() const { return nowInvSchedule.status; }
    bool IsPreparation() const;
    bool IsWarStatusEnable() const { return warStatus.IsEnable(); }
    bool IsValidTargetRankingInvasionId() const { return targetRankingInvasionId > 0; }
    const ForceSetting* GetTargetForceSetting(Affiliation side) const;
    const std::vector<ForceSetting>& GetForceSettings() const { return forceSetting; }
    std::string GetSymbolVoice(Affiliation side) const;
    BgmId GetBgmId() const;
    static TransitMode GetHomeInitTransiMode();
    static bool IsInvasionContentsPartyTransitMode(TransitMode mode);

    static int SecondsUntil(int time);
    /// "01:02:03"; or else the largest unit only, as "3 days left" or, without the prefix, "3 days".
    static std::string GetConvertedRemainingTime(int time, bool isDigital, bool isPrefix);
    // `Disable` for whatever has no category.
    static EventCategory ConvertToEventCategory(PartyMode mode);
    static EventCategory ConvertToEventCategory(InvasionListType type);
    static bool IsDispatchEventCatagory(EventCategory category) {
        return category != EventCategory::PvPEvent && category != EventCategory::AreaFight;
    }
    static int GetItemPossessCount(const BoostCostItemData& cost, bool clampForDisplay);
    static std::shared_ptr<CharaParam> GetUnitByNumber(int64_t number);
    static DispatchStatus::Units GetUnitsByNumber(const std::vector<int>& numbers);

    // What is waiting to be shown (invasion_info_notices.cpp).

    /// None keeps the old flags.
    void SetMovieFlg(const std::optional<std::vector<int>>& flags);
    bool IsJoinMovieFlg() const;
    bool IsInvasionFinishMovieFlg() const;
    void ClearInvasionFinishMovieFlg();
    /// Whether home should open on the joining of a side. It does so once a run.
    bool IsTransitJoin() const { return isTransitJoin && IsJoinMovieFlg(); }
    void SetTransitJoinFlg() { isTransitJoin = false; }

    void UpdatePopup(std::vector<InvResPopup> list) { popups = std::move(list); }
    /// Takes the first that is due out of the list. Its hash comes as one segment of an address.
    std::optional<InvResPopup> GetPopup();
    /// Shows all that are due, one after another.
    void OpenPopup();

    void UpdateActivity(const std::vector<InvResActivity>& list);
    std::vector<std::string> UpdateActivityText() const;
    InvasionActivityNodes UpdateActivityPV() const { return invasionActivity.PeekIPVActivity(); }
    /// Marks the entry as seen, and with it all that are older.
    void KickedTimeStamp(const InvasionActivityNode& node);

    // Wards (invasion_info_wards.cpp). Unless it says otherwise, a list leaves the whole city out.

    Ward GetSelectedWardData() const { return GetWardData(selectedWardIndex); }
    /// 0 before there are any wards.
    int GetSelectedWardNumber() const { return GetSelectedWardData() ? GetSelectedWardData()->wardNumber : 0; }
    Ward GetWardData(int index) const { return size_t(index) < wardDatas.size() ? wardDatas[index] : nullptr; }
    Ward GetWardByNumber(int number) const;
    /// The whole city, which the server need not send.
    Ward GetAllWardData() const { return GetWardByNumber(kAllWardNumber); }
    /// Its points; 0 to 0 without it.
    InvasionCondition GetAllWardCondition() const;
    int GetWardCount(bool isInAll) const { return int(GetWardDatas(true, isInAll).size()); }
    /// With `isInAll`, every ward and the whole city.
    WardList GetWardDatas(bool isInDisable, bool isInAll) const;
    WardList GetWardDatas(EventCategory category, bool isInSub) const;
    /// The wards, still fought over and open to dispatches, that are in any of those states.
    WardList GetWardDatas(UnitState filter) const;
    /// `InvalidId` stands for any event.
    WardList SearchWardData(EventCategory category, int eventId, bool isInSub) const;
    WardList GetPvPWardDatas(int pvpId) const { return GetWardsOfEvent(EventCategory::PvPEvent, pvpId); }
    WardList GetAreaFightWardDatas(int id) const { return GetWardsOfEvent(EventCategory::AreaFight, id); }
    WardList GetOrderWard() const { return GetWardDatas(UnitState::None); }
    bool IsEnableOrderWard() const { return !GetOrderWard().empty(); }
    bool IsEnableRescueWard() const { return !GetWardDatas(UnitState::Capture).empty(); }
    /// How many wards each side leads.
    InvasionCondition GetWardSituationCond() const;
    /// The ward where the player's side trails by the least.
    int GetBestWardNumber() const;
    static int GetBestWardNumber(const WardList& wards, Affiliation side);

    void SetLastSelectWard(int number);
    void SetBeforeNumberWardIndex();
    void ResetBeforeWardNumber() { beforeWardNumber = 0; }

    const InvResOrderDifficultParam* GetOrderDifficultParam(int level) const {
        return gameParam.order.FindLevel(level);
    }
    /// How many units a dispatch there takes: none when the tables lack the ward's level.
    int GetDispatchCount(const WardData& ward) const;

    // Contents (invasion_info_contents.cpp).

    /// Those that are open now.
    QuestGroups GetEventQuests() const { return contentData.EventQuestData(); }
    std::shared_ptr<QuestGroupData> GetEventQuest(int groupId) const;
    bool IsOpenEventQuest(int groupId) const { return GetEventQuest(groupId) != nullptr; }
    QuestGroups GetEnableQuest(const WardData& ward, EventQuestType flags) const;
    bool IsEnableEvent(const WardData& ward) const { return !GetEnableQuest(ward, EventQuestType::Any).empty(); }
    bool IsEnableSuddenEvent(const WardData& ward) const {
        return !GetEnableQuest(ward, EventQuestType::Sudden).empty();
    }
    /// When the ward's PvP season or sudden quests end.
    std::vector<int> GetEventExpireTime(const WardData& ward) const;

    const std::optional<PvpList>& GetPVP() const { return contentData.PvPDataList; }
    std::shared_ptr<PvpData> GetPVP(int pvpId) const;
    bool IsOpenPVP() const;
    const RaidList& GetRaid() const { return contentData.RaidDataList; }
    std::shared_ptr<RaidData> GetRaid(int raidId) const;
    /// One for each ward with a raid; null where the server has not described it.
    RaidList GetRaidList() const;
    bool IsOpenRaid() const { return !GetRaidList().empty(); }
    const AreaFightList& GetAreaFight() const { return contentData.AreaFightData; }
    std::shared_ptr<AreaFightData> GetAreaFight(int areaFightId) const;
    bool IsOpenAreaFight() const;

    // The side's bonus and the boosts (invasion_info_boosts.cpp).

    int GetAdvantageCount() const { return invasionBonus.advantageAreaCount; }
    int GetBonusLevel() const { return invasionBonus.bonusLevel; }
    const InvasionAbilities& GetInvasionBonus() const { return invasionBonus.bonusEffects; }
    /// One name a line.
    std::string GetInvasionBonusText() const;

    void UpdateBoostShopData(const std::vector<InvResBoostShopItemEffect>& offers);
    void UpdateUsedBoostData(const std::vector<InvResBoostItemEffect>& effects);
    void UpdateSpecialBoostDatas(const std::vector<InvResSpecialBoost>& boosts);
    const InvasionBoostInfo::Offers& GetShopBoostDatas() const { return boostInfo.shopBoostDatas; }
    InvasionBoostInfo::Offers GetShopBoostDatas(BoostCategory category) const;
    /// The ability of the first offer that is paid for with that item, or null.
    std::shared_ptr<const AbilityInfo> TryGetShopBoostAbilityData(int itemId) const;
    const InvasionBoostInfo::Used& GetUsedBoostDatas() const { return boostInfo.usingBoostDatas; }
    InvasionBoostInfo::Used GetUsedBoostDatas(BoostCategory category) const;
    std::shared_ptr<InvasionBoostItemData> GetUsedBoostData(int boostShopDataId) const;
    const InvasionBoostInfo::Specials& GetSpecialBoostItemData() const { return boostInfo.specialBoostDatas; }
    std::shared_ptr<InvasionSpecialBoostItemData> GetSpecialBoostItemData(BoostType type) const;
    bool IsUseBoostSoulInfinity(BoostCategory category) const;
    InvasionAbilities GetBoostAbility() const { return boostInfo.GetUsingBoostDataAsAbility(); }

    int invasionId = 0;
    uint64_t invasionPoint = 0;
    int invasionRank = 0;
    /// The side that a newcomer joins.
    Affiliation joinlimit = Affiliation::Drevan;
    InvasionSoul invasionSoul;
    InvasionActivity invasionActivity;
    InvasionWarStatus warStatus;
    /// Rewards for points that wait to be collected.
    int reachedRewardCount = 0;
    int HumanBestWardNumber = 0;
    int DrevanBestWardNumber = 0;
    std::string eventBannerUrl;
    InvasionData invasionData;
    std::vector<InvasionSchedule> invasionSchedule;
    /// Newest first, without the one whose rankings are shown by default.
    std::vector<InvasionRankingHistoryData> invasionHistory;
    int targetRankingInvasionId = 0;
    int selectedWardIndex = 0;
    /// The ward to select again when the map reopens.
    int beforeWardNumber = 0;
    InvResGameParams gameParam;
    std::shared_ptr<DispatchManager> dispatchManager;

private:
    void UpdateUser(const InvResUser& user);
    void UpdateSchedule(const std::vector<InvResInvSchedule>& schedules);
    void UpdatePastSchedule(const std::vector<InvResInvSchedule>& schedules);
    void UpdateContents(const InvResInvasion& res);
    void UpdateWardDatas(const InvResInvasion& res);
    Ward CreateWard(const InvResInvasion& res, const InvResArea& area) const;
    void UpdateBestWardNumber();
    WardList GetWardsOfEvent(EventCategory category, int id) const;
    bool IsInState(const WardData& ward, UnitState filter) const;

    std::vector<ForceSetting> forceSetting;
    std::vector<InvResPopup> popups;
    std::vector<InvResOrder> orderStatus;
    std::vector<MovieFlg> movieFlg;
    InvasionSchedule nowInvSchedule;
    std::optional<InvasionSchedule> nextSchedule;
    InvasionContentsData contentData;
    /// By number.
    WardList wardDatas;
    PlayerInvasionInfo playerInfo;
    InvasionBonus invasionBonus;
    InvasionBoostInfo boostInfo;
    bool isTransitJoin = true;
    bool isInitialized = false;
};

/// The hub's.
InvasionInfo& Invasion();
/// The same, null until the server has told of an invasion.
const std::shared_ptr<InvasionInfo>& SharedInvasion();

} // namespace drevan
