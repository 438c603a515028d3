/*
 * Turns the server's answers into the state that the rest of `InvasionInfo` reads. A full update
 * goes from the player to the schedules, the contents, the wards and then the dispatches, because
 * each ward is built from the player's side and the open contents, and dispatches are written into
 * finished wards. The preview update runs only the later part of that path and relies on the
 * player and contents already held. Wards are replaced by new objects, so a ward pointer kept
 * across an update shows the old state.
 */
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/invasion_records.h"
#include "shell/util/picking.h"
#include "story/quests/quest_utill.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

template <class Record>
std::vector<Record> InWard(const std::vector<Record>& records, int number) {
    return Where(records, &Record::areaNumber, number);
}

/// A JSON list may hold nulls.
template <class T>
std::vector<std::shared_ptr<T>> WithoutGaps(std::vector<std::shared_ptr<T>> list) {
    std::erase(list, nullptr);
    return list;
}

// Goes through the owned units, so ids in the order that the player does not own are left out of
// both lists. A unit named as both out and jailed counts as out, since that is tested first.
void ApplyOrder(const InvResOrder& order, WardData& ward) {
    std::vector<int> dispatched;
    std::vector<InvResJailedUnit> jailed;
    for (const auto& unit : Player().CharaParamList()) {
        const auto out = std::ranges::find(order.unitList, unit->id, &InvResOrderUnit::unitNo);
        const auto held = std::ranges::find(order.jailedUnitList, unit->id, &InvResJailedUnit::unitNo);
        if (out != order.unitList.end()) {
            unit->SetUnitState(order.areaNumber, InvasionUnitState::Dispatch);
            dispatched.push_back(out->unitNo);
        } else if (held != order.jailedUnitList.end()) {
            unit->SetUnitState(order.areaNumber, InvasionUnitState::Capture);
            jailed.push_back(*held);
        }
    }
    ward.dispatchStatus.SetOrderStatus(order);
    ward.dispatchStatus.SetDispatchUnit(dispatched);
    ward.dispatchStatus.SetJailedUnit(jailed);
    ward.rewardItems = order.pickupReward;
}

} // namespace

void InvasionInfo::Initialize(const InvResInvasion& res) {
    UpdateInvasionInfo(res);
    // Set only after the whole answer has been taken in; `UpdateInvasionInfo` alone does not set
    // it.
    isInitialized = true;
}

void InvasionInfo::UpdateInvasionInfo(const InvResInvasion& res) {
    eventBannerUrl = res.eventBannerUrl;
    // Must come first: the schedules are matched against `invasionId`, and the wards and the bonus
    // depend on the side set here.
    UpdateUser(res.user);
    gameParam = res.gameParams;
    reachedRewardCount = res.reachRewardBadge;
    // Only the first entry counts, and an empty list keeps the earlier side.
    if (!res.joinLimit.empty()) {
        joinlimit = res.joinLimit.front();
    }
    forceSetting.clear();
    for (const InvResForceSetting& setting : res.forceSetting) {
        forceSetting.push_back({setting.forceType, setting.symbolBannerUrl, setting.symbolVoiceFileName});
    }
    UpdateSchedule(res.invasionSchedule);
    UpdatePastSchedule(res.invasionPastSchedule);
    // Must precede the wards, because `CreateWard` asks which quests are open and when the seasons
    // end.
    UpdateContents(res);

    UpdateDispatchPreview(res);
    UpdateSpecialBoostDatas(res.exclusiveItemEffects);
    UpdateBestWardNumber();
    dispatchManager->Initialize();
}

void InvasionInfo::UpdateDispatchPreview(const InvResInvasion& res) {
    UpdateWardDatas(res);
    // The wards have just been made anew and know nothing of their dispatches, so this has to
    // follow them.
    UpdateDispatch(res.orders);
    for (const InvResInvBonus& bonus : res.warStatus.invasionBonus) {
        // Without an entry for the player's side the earlier bonus stays.
        if (bonus.forceType == GetAffiliation()) {
            invasionBonus.SetInvasionBonus(bonus);
        }
    }
    warStatus.SetTime(res.warStatus.warStatusReleaseUtcTime, res.warStatus.warStatusExpireUtcTime);
    UpdateUsedBoostData(res.itemEffects);
}

// Takes its list by value because `RegistOrderStatus` passes `orderStatus` itself: the copy is
// complete before the member is overwritten.
void InvasionInfo::UpdateDispatch(std::vector<InvResOrder> orders) {
    orderStatus = std::move(orders);
    // Every unit is first put back to no state, since the orders name only those out or captive.
    // Without this, a unit that has come home would keep its old mark.
    for (const auto& unit : Player().CharaParamList()) {
        unit->SetUnitState(InvalidId, UnitState::None);
    }
    for (const InvResOrder& order : orderStatus) {
        // An order for a ward that is not held is skipped, and its units stay unmarked.
        if (const Ward ward = GetWardByNumber(order.areaNumber)) {
            ApplyOrder(order, *ward);
        }
    }
}

void InvasionInfo::UpdateAreaEffect(const std::vector<InvResAreaEffect>& effects) {
    for (const Ward& ward : wardDatas) {
        ward->SetAreaEffectData(InWard(effects, ward->wardNumber));
    }
}

void InvasionInfo::UpdateInvasionSoul(const InvResUser& user) {
    UpdateInvasionSoul(user.pvpTicket, user.pvpTicketSpendUtcTime);
    invasionSoul.pvpTicketMax = user.pvpTicketMax;
}

// For answers that tell only the count and the time of spending; the maximum stays as it was.
void InvasionInfo::UpdateInvasionSoul(int pvpTicket, int pvpTicketSpendUtcTime) {
    invasionSoul.pvpTicket = pvpTicket;
    invasionSoul.pvpTicketSpendUtcTime = pvpTicketSpendUtcTime;
}

// No list and an empty list remain different here: `GetPVP` hands the optional on as it is.
void InvasionInfo::UpdatePvPData(std::optional<PvpList> seasons) {
    if (seasons) {
        seasons = WithoutGaps(std::move(*seasons));
    }
    contentData.PvPDataList = std::move(seasons);
}

void InvasionInfo::UpdateRaidData(RaidList raids) {
    contentData.RaidDataList = WithoutGaps(std::move(raids));
}

// With raids 1, 2 and 3 held, 2 asked about and an answer of only 3, raid 2 is erased, raid 3 is
// replaced in its place and raid 1 stays. An id not held before is added at the end.
void InvasionInfo::MergeRaidData(const RaidList& raids, int askedRaidId) {
    RaidList& held = contentData.RaidDataList;
    // The nulls must go first, since the search below reads the id of every entry.
    const RaidList answered = WithoutGaps(raids);
    const auto raidId = [](const auto& raid) { return raid->raidId; };
    if (std::ranges::find(answered, askedRaidId, raidId) == answered.end()) {
        std::erase_if(held, [askedRaidId](const auto& kept) { return kept->raidId == askedRaidId; });
    }
    for (const auto& raid : answered) {
        const auto same = std::ranges::find(held, raid->raidId, raidId);
        if (same == held.end()) {
            held.push_back(raid);
        } else {
            *same = raid;
        }
    }
}

void InvasionInfo::UpdateUser(const InvResUser& user) {
    invasionId = user.invasionId;
    invasionPoint = user.invasionPoint;
    invasionRank = user.invasionPointRank;
    invasionData = {user.invasionId, user.forceNumber};
    playerInfo = {user.forceType};
    UpdateInvasionSoul(user);
}

// Needs `invasionId` from `UpdateUser`. With 7 as the player's event, entry 7 becomes the present
// schedule and entry 8 the next; among several others, the last one listed is kept as the next.
void InvasionInfo::UpdateSchedule(const std::vector<InvResInvSchedule>& schedules) {
    invasionSchedule.clear();
    for (const InvResInvSchedule& entry : schedules) {
        const InvasionSchedule schedule{entry.invasionId, entry.status, entry.releaseUtcTime, entry.expireUtcTime};
        invasionSchedule.push_back(schedule);
        if (entry.invasionId == invasionId) {
            nowInvSchedule = schedule;
        } else {
            nextSchedule = schedule;
        }
    }
}

void InvasionInfo::UpdatePastSchedule(const std::vector<InvResInvSchedule>& schedules) {
    invasionHistory.clear();
    for (const InvResInvSchedule& entry : schedules) {
        invasionHistory.push_back({entry.invasionId, entry.invasionName, entry.releaseUtcTime, entry.expireUtcTime});
    }
    // The steps below take the front as the event that ended last, so the order has to be newest
    // first. If events 5 and 6 were released in that order, the list becomes 6, 5; in preparation
    // 6 is taken as the target and only 5 remains in the history.
    std::ranges::stable_sort(invasionHistory, std::greater(), &InvasionRankingHistoryData::releaseUtcTime);

    // Between two events, the rankings to show are those of the one that has just ended.
    targetRankingInvasionId = invasionId;
    if (IsPreparation() && !invasionHistory.empty()) {
        targetRankingInvasionId = invasionHistory.front().invasionId;
        invasionHistory.erase(invasionHistory.begin());
    }
}

void InvasionInfo::UpdateContents(const InvResInvasion& res) {
    // Gaps are removed before the conversion, so it never receives a null group.
    contentData.eventQuestData = QuestUtill::GetServerEventDataConvert(WithoutGaps(res.quests.eventQuest));
    UpdatePvPData(res.pvp);
    UpdateRaidData(res.raid);
    contentData.AreaFightData = WithoutGaps(res.areaFightQuests);
}

// Every number from 1 to `kWardCount` gets a plain ward first, so a ward that the answer leaves
// out still exists. The map keeps the wards sorted by number, and a second entry for the same
// number replaces the first.
void InvasionInfo::UpdateWardDatas(const InvResInvasion& res) {
    std::map<int, Ward> wards;
    for (int number = 1; number <= kWardCount; ++number) {
        wards[number] = std::make_shared<WardData>(number);
    }
    for (const InvResArea& area : res.warStatus.area) {
        // The map has no place for any other number.
        if (wards.contains(area.areaNumber) || area.areaNumber == kAllWardNumber) {
            wards[area.areaNumber] = CreateWard(res, area);
        }
    }
    wardDatas.clear();
    for (auto& [number, ward] : wards) {
        wardDatas.push_back(std::move(ward));
    }
}

// Own raids take the main place, and the other contents then become the sub event. The other
// side's raids always take the sub place: with a quest and an enemy raid, the quest is main and
// the raid sub; with raids of both sides, the quest is not passed on at all.
InvasionInfo::Ward InvasionInfo::CreateWard(const InvResInvasion& res, const InvResArea& area) const {
    std::vector<InvResEvent> contents;
    std::vector<InvResEvent> raids;
    std::vector<InvResEvent> otherSideRaids;
    for (const InvResEvent& event : InWard(res.events, area.areaNumber)) {
        // An event without a side belongs to everyone.
        const bool isOurs = event.forceType == Affiliation::None || event.forceType == GetAffiliation();
        // A quest must be open now. Of the other types only PvP and area fights pass here, as
        // raids are sorted out separately below.
        const bool isPlayable = event.eventType == EventCategory::QuestEvent
                                    ? IsOpenEventQuest(event.eventId)
                                    : !IsDispatchEventCatagory(event.eventType);
        if (event.eventType == EventCategory::RaidEvent) {
            (isOurs ? raids : otherSideRaids).push_back(event);
        } else if (isOurs && isPlayable) {
            contents.push_back(event);
        }
    }

    const Ward ward = std::make_shared<WardData>(GetAffiliation(), area, raids.empty() ? contents : raids,
                                                 InWard(res.warStatus.condition, area.areaNumber),
                                                 InWard(res.areaEffects, area.areaNumber));
    if (!otherSideRaids.empty()) {
        ward->SetSubEventData(otherSideRaids);
    } else if (!raids.empty()) {
        ward->SetSubEventData(contents);
    }
    // Both steps read the event type and ids that the ward was given above, so they can only run
    // once it is built.
    ward->SetEventExpireTime(GetEventExpireTime(*ward));
    ward->isSudden = ward->openEventType == EventCategory::QuestEvent && IsEnableSuddenEvent(*ward);
    return ward;
}

} // namespace drevan
