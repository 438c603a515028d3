// Developer commands on the player's progress: quests, tutorials, the login record, achievements, the invasion and its
// legion battle.

#include "engine/core/strings.h"
#include "sandbox/areafight/area_fight_lobby.h"
#include "sandbox/areafight/area_fight_world.h"
#include "sandbox/debug/debug_command.h"
#include "sandbox/inbox/achievements.h"
#include "sandbox/invasion/orders.h"
#include "sandbox/invasion/souls.h"
#include "sandbox/invasion/war.h"
#include "sandbox/pvp/pvp_state.h"
#include "sandbox/story/quest_book.h"
#include "sandbox/title/login_bonus.h"

namespace drevan::sandbox {
namespace {

constexpr int kNoSuchThing = 1;

struct AchievementEdit {
    int id = 0;
    std::int64_t progress = 0;
    int status = 0;
};
STORED(AchievementEdit, id, progress, status);

bool IsStory(World& world, const Json& quest) {
    return GroupOf(world, quest).at("category") == QuestCategory::Story;
}

// Adds each quest to both sets, so that a cleared quest also counts as started; as they are sets,
// clearing a quest twice changes nothing. Ids outside the story are refused here, while
// SetEveryStoryQuest skips them.
void ClearQuests(Call& call) {
    QuestBook& book = call.account().State<QuestBook>();
    for (const int id : call.Parse<std::vector<int>>("questsIdJson")) {
        const Json* quest = call.tables().Find("QuestTable", id);
        Require(quest && IsStory(call, *quest), kNoSuchThing, "no such story quest");
        book.started.insert(id);
        book.cleared.insert(id);
    }
}

// One loop serves both routes. Clearing leaves the trophies as they are, whereas resetting removes
// them too, so that no trophy stays on a quest that counts as unplayed.
template <bool cleared>
void SetEveryStoryQuest(Call& call) {
    QuestBook& book = call.account().State<QuestBook>();
    for (const Json& quest : call.tables().Rows("QuestTable")) {
        if (!IsStory(call, quest)) {
            continue;
        }
        const int id = quest.at("id");
        if (cleared) {
            book.started.insert(id);
            book.cleared.insert(id);
        } else {
            book.started.erase(id);
            book.cleared.erase(id);
            book.trophies.erase(id);
        }
    }
}

void SetTutorialStep(Call& call) {
    // The step is the last part of the path, matched by the * in the route. ParseInt gives an
    // empty optional for text that is not a number, so it is tested before it is read. Step 3 is
    // the one at which TutorialDraw in gacha_routes.cpp accepts a call.
    const auto step = ParseInt(call.pathTail());
    Require(step && *step >= 0 && *step <= 7, Malformed, "no such step");
    call.account().State<TutorialProgress>().step = *step;
}

template <bool finished>
void SetInvasionTutorial(Call& call) {
    auto& guides = call.account().State<Invader>().guides;
    // Emptied in both cases: the finished variant then copies the invasionGuides list from the
    // tables, and the other leaves the set empty.
    guides.clear();
    if (finished) {
        guides = call.tables().Document("sandbox_debug").at("invasionGuides").get<std::set<int>>();
    }
}

void SetDailyCount(Call& call) {
    SetDailyPlaysLeft(call.account(), call.Int("dailySneakCount", 0, 100));
}

// Turns an empty field into no value and keeps 0 as a real count: an empty text gives nullopt, "0"
// gives 0 and "12" gives 12.
std::optional<int> OptionalCount(const Call& call, const std::string& field) {
    return call.String(field).empty() ? std::nullopt : std::optional(call.Int(field, 0, 100'000));
}

void SetLoginRecordCommand(Call& call) {
    SetLoginRecord(call.account(), call.Int("goBackDays", 0, 10'000), OptionalCount(call, "totalLoginCount"),
                   OptionalCount(call, "continousLoginCount"));
}

void SetAchievements(Call& call) {
    for (const AchievementEdit& edit : call.Parse<std::vector<AchievementEdit>>("achieveJson")) {
        Require(call.tables().Find("AchievementTable", edit.id) != nullptr, kNoSuchThing, "no such achievement");
        // A negative progress is stored as 0. For conditions that achievements.cpp works out from
        // the account, such as rank or friends, the stored number is not read, and just the
        // received mark has an effect.
        SetAchievement(call.account(), edit.id, std::max<std::int64_t>(edit.progress, 0), edit.status);
    }
}

void RequireInvasion(Call& call) {
    Require(call.Int("invasionId") == InvasionId(call), kNoSuchThing, "another invasion");
}

void SetSoulsCommand(Call& call) {
    RequireInvasion(call);
    SetSouls(call.account(), call.Int("pvpTicket", 0, 1000));
}

void JoinSide(Call& call) {
    RequireInvasion(call);
    call.account().State<Invader>().side = call.Int("forceType", 0, Side::Human);
}

void EndOrders(Call& call) {
    RequireInvasion(call);
    for (const int ward : call.Parse<std::vector<int>>("areaNumberList")) {
        // Wards without an order are passed over, so one stale number does not stop the rest of
        // the list.
        if (FindOrder(call.account(), ward)) {
            EndOrder(call.account(), ward);
        }
    }
}

/// The area-fight page's record of the running legion battle. A chain of wins longer than the wins is refused.
void SetAreaFightStanding(Call& call) {
    RequireInvasion(call);
    const int id = call.Int("areaFightId");
    RequireOpen(call, id);
    // Read first because it is the upper bound of chainWinCount: with 5 wins a chain of 5 is
    // accepted and one of 6 is refused.
    const int wins = call.Int("winCount", 0, 99'999);
    call.account().State<AreaFightRecord>().standings[id] = {.winCount = wins,
                                                             .loseCount = call.Int("loseCount", 0, 99'999),
                                                             .chainWinCount = call.Int("chainWinCount", 0, wins),
                                                             .ratePoint = call.Int("ratePoint", 1, 99'999)};
}

/// The PvP data page's standing. Its status choice lists "taking part" first and "not taking part" second.
void SetPvPStanding(Call& call) {
    RequireSeason(call, call.Int("pvpId"));
    Account& account = call.account();
    PvPPlayer& player = PlayerOf(account);
    // The page sends the index of the choice, which runs opposite to the stored status: 0 becomes
    // status 1, and 1 becomes status 0.
    const bool joined = call.Int("pvpStatus", 0, 1) == 0;
    player.status = joined ? 1 : 0;
    if (!joined) {
        player.area = 0;
    }
    player.rate = call.Int("pvpCurrentRate", 1, 1000);
    player.previousRate = call.Int("pvpPreviousRate", 1, 1000);
    player.medals = call.Int("pvpMedal", 0, 99'999'999);
    SetSouls(account, call.Int("pvpTicket", 0, 1000));
    const int treasure = call.Int("pvpTreasureId", 0, 3);
    // 0 keeps the treasure that the player already has.
    if (treasure > 0) {
        player.cradle.treasureId = treasure;
    }
    // Must follow the treasure change, since the highest point allowed depends on the treasure now
    // in the cradle.
    player.cradle.point = call.Int("pvpTreasurePoint", 0, CradleKey(call, player.cradle.treasureId));
    player.assaultLevel = call.Int("pvpTreasureAssaultLevel", 0, 10);
}

const DebugCommand commands[] = {
    {"debug/storyquest/clear", ClearQuests},
    {"debug/storyquest/allclear", SetEveryStoryQuest<true>},
    {"debug/storyquest/allnoplay", SetEveryStoryQuest<false>},
    {"debug/tutorial/updatestep/*", SetTutorialStep},
    {"debug/invasiontutorial/allfinish", SetInvasionTutorial<true>},
    {"debug/invasiontutorial/allnotfinish", SetInvasionTutorial<false>},
    {"debug/quest/modDailySneakCount", SetDailyCount},
    {"debug/loginbonus/modloginbonusstatus", SetLoginRecordCommand},
    {"debug/achieve", SetAchievements},
    {"debug/invasion", SetSoulsCommand},
    {"debug/invasionforce/join", JoinSide},
    {"debug/order/endorder", EndOrders},
    {"debug/areafight", SetAreaFightStanding},
    {"debug/pvp", SetPvPStanding},
};

} // namespace
} // namespace drevan::sandbox
