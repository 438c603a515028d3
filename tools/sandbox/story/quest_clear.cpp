/*
 * Settles a won battle. Clear finds the battle by its hash, uses up the token, marks the quest as
 * cleared and pays coins, experience, reported drops and new trophies, while helpers write their
 * part into the answer. Other features then add theirs, and only after that is the battle closed.
 * The player, unit, item and quest figures are read last, so that they include every reward. The
 * tutorial calls move the step on and then run the same clear.
 */
#include "sandbox/core/route.h"
#include "sandbox/player/player_data.h"
#include "sandbox/player/unit_growth.h"
#include "sandbox/story/open_quest.h"
#include "sandbox/story/quest_book.h"
#include "sandbox/story/waves.h"

namespace drevan::sandbox {
namespace {

/// A list in JSON text, which is `null` when the client has none.
Json ReportedList(Call& call, const std::string& field) {
    // A null is passed on as it is: a loop over it runs zero times, so the callers need no test of
    // their own.
    Json list = call.Parse<Json>(field);
    Require(list.is_null() || list.is_array(), Malformed, field + " is not a list");
    return list;
}

void GrantDrops(Call& call, const OpenQuest& battle, Json& answer) {
    std::vector<Goods> units;
    std::vector<Goods> items;
    // ClaimDrops checks the whole report before the loop begins, so one false entry refuses it
    // before any drop is granted. What is granted comes from the stored waves, not from the
    // client.
    for (const Goods& drop : ClaimDrops(battle.waves, ReportedList(call, "dropResult"))) {
        Grant(call.account(), drop);
        (drop.category == Category::Unit ? units : items).push_back(drop);
    }
    answer["dropUnits"] = RewardsJson(units);
    answer["dropItems"] = RewardsJson(items);
}

/// The client is the judge of what was achieved. A trophy pays once, and so does completing the set.
void GrantTrophies(Call& call, const Json& quest, Json& answer) {
    Account& account = call.account();
    const auto offered = quest.value("trophyIDs", std::set<int>());
    // The first clear of a quest creates an empty set here.
    std::set<int>& held = account.State<QuestBook>().trophies[quest.at("id")];
    Json& won = answer["clearQuestTrophies"] = Json::array();
    for (const Json& report : ReportedList(call, "clearTrophyList")) {
        // An entry that is no object or has no id becomes 0, which the next line refuses unless
        // the quest offers a trophy 0.
        const int id = report.is_object() ? report.value("trophyId", 0) : 0;
        Require(offered.contains(id), Malformed, "the quest has no such trophy");
        // A trophy already held is accepted but neither paid nor listed again, so the client may
        // report all it achieved each time.
        if (held.insert(id).second) {
            std::vector<Goods> reward;
            for (const Json& slot : call.tables().Row("QuestTrophyTable", id).at("itemInfos")) {
                reward.push_back({slot.at("category"), slot.value("content", 0), slot.at("count")});
            }
            GrantAll(account, reward);
            won.push_back({{"trophyId", id}, {"reward", RewardsJson(reward)}});
        }
    }
    // The set pays only in the clear that adds its last trophy. With 1, 2 and 3 offered and 1 and
    // 2 held, reporting 3 pays; a later report of all three wins nothing new, so `won` is empty
    // and no stones follow.
    if (const Goods stones{Category::Stone, 0, quest.value("rewardJewel", 0)};
        !won.empty() && held == offered && stones.amount > 0) {
        Grant(account, stones);
        answer["trophiesCompleteReward"] = {{"body", call.Text("SV_ALL_TROPHIES")}, {"reward", RewardsJson({stones})}};
    }
}

/// The player's figures that a clear changes, and no more: the rank, experience, stones, credits and friend points.
Json ClearedPlayerJson(const Account& account) {
    const Json whole = PlayerJson(account);
    Json figures = Json::object();
    for (const char* member : {"rank", "experience", "jewel", "coin", "friendPoint"}) {
        figures[member] = whole.at(member);
    }
    return figures;
}

Json Clear(Call& call) {
    Account& account = call.account();
    // A reference to the stored battle, not a copy: its deck and waves are needed below, so it
    // must not be reset before they have been used.
    OpenQuest& battle = RunningQuest(call);
    UseQuestToken(call, QuestToken::Clear);
    const Json& quest = call.tables().Row("QuestTable", battle.questId);
    const int coins = quest.value("rewordCoin", 0);
    const int experience = quest.value("rewardUserExp", 0);
    const int unitExperience = quest.value("rewardUnitExp", 0);

    // Marked before the quest list is built at the end, so that the answer already shows the
    // quests this clear opens.
    account.State<QuestBook>().cleared.insert(battle.questId);
    Grant(account, {Category::Money, 0, coins});
    GainExperience(account, experience);
    Json answer = {{"gainCoin", coins},
                   {"gainUserExprience", experience},
                   {"gainUnitExprience", unitExperience},
                   {"gainInvasionPoint", 0},
                   {"invasionCondition", Json::array()},
                   {"unitBonusResult", RewardDeck(account, battle.deck, unitExperience)}};
    GrantDrops(call, battle, answer);
    GrantTrophies(call, quest, answer);
    answer = QuestClearShare::AddAll(call, std::move(answer));
    // Closed only after the shares have run, because they read the open battle. From here on its
    // hash no longer names one.
    battle = {};

    answer["player"] = ClearedPlayerJson(account);
    answer["units"] = UnitsJson(account);
    answer["items"] = ItemsJson(account);
    answer["quests"] = QuestsJson(account);
    return answer;
}

/// The clear of a tutorial quest, which is also the step after it.
template <int kStep>
Json ClearTutorialQuest(Call& call) {
    int& step = call.account().State<TutorialProgress>().step;
    // The number in the path is the step to reach: "updatestep/2" is accepted at step 1 only. A
    // repeated call is refused, as the step has moved on by then.
    Require(step == kStep - 1, Malformed, "the tutorial is at another step");
    // Set before Clear, whose quest list depends on the step; in the other order the answer would
    // lack the next tutorial quest.
    step = kStep;
    return Clear(call);
}

const Route routes[] = {
    {"quest/clear", Clear},
    {"tutorial/updatestep/2", ClearTutorialQuest<2>},
    {"tutorial/updatestep/3", ClearTutorialQuest<3>},
};

const AccountKind tutorialKinds[] = {
    {"tutorial-1", "new", [](Account& account) { account.State<TutorialProgress>().step = 1; }},
    {"tutorial-2", "new", [](Account& account) { account.State<TutorialProgress>().step = 2; }},
};

/// A player a few points short of the next rank, whom the next clear raises.
const AccountKind rankKinds[] = {
    {"rank-edge", "ranked",
     [](Account& account) {
         const Json* row = account.world().tables().Find("UserRankTable", account.rank);
         // An `exp` of 100 gives 95. A missing row or a figure below 5 gives 0, never a negative
         // experience.
         account.experience = std::max(0, (row ? row->value("exp", 0) : 0) - 5);
     }},
};

} // namespace
} // namespace drevan::sandbox
