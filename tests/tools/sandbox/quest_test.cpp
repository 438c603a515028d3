/*
 * Plays quests against a sandbox as a game client would: a token is made, a quest is started, and
 * its battle is cleared, continued or given up. Start keeps the battle's hash in the fixture, and
 * Token and ClearFields send it on, so a Start has to come before the fields of a clear are built.
 * The helpers expect success, while refusals are compared by their result codes.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class QuestRoadTest : public SandboxTest {
protected:
    std::string Token(int type) {
        return Ok("quest/token/create", {{"tokenType", type}, {"hash", hash}}).at("questToken");
    }

    // The group is the quest id without its last digit, and the category and area follow from it:
    // 1011 gives group 101, category 1 and area 4, while 9021 gives group 902, category 2 and area
    // 2.
    Json StartFields(int questId) {
        const int group = questId / 10;
        return {{"questToken", Token(0)},
                {"questId", questId},
                {"questGroupId", group},
                {"difficulty", 1},
                {"questCategory", group > 900 ? 2 : 1},
                {"invasionId", 3},
                {"areaNumber", group == 902 ? 2 : 4}};
    }

    /// The drops of all waves, as a client that got them all would report them.
    Json Start(int questId) {
        const Json answer = Ok("quest/sneak", StartFields(questId));
        hash = answer.at("hash");
        Json drops = Json::array();
        for (const Json& wave : answer.at("sessionSettingList")) {
            // Each drop is copied, since the answer is const and the drop needs its wave's
            // sessionType and order before it can be reported.
            for (Json drop : wave.at("dropList")) {
                drop.update({{"sessionType", wave.at("sessionType")}, {"order", wave.at("order")}});
                drops.push_back(drop);
            }
        }
        return drops;
    }

    // Each call makes a new token of type 3 for the current hash, so a refused clear can be tried
    // again with other fields.
    Json ClearFields(const Json& drops = Json::array(), const std::vector<int>& trophies = {}) {
        Json reported = Json::array();
        for (const int id : trophies) {
            reported.push_back({{"trophyId", id}});
        }
        return {{"questToken", Token(3)},
                {"hash", hash},
                {"dropResult", drops},
                {"clearTrophyList", reported},
                {"updateAchieveList", "null"}};
    }

    static std::vector<int> Listed(const Json& answer, const char* difficulty) {
        std::vector<int> ids;
        for (const Json& chapter : answer.at("quests").at("storyQuest")) {
            for (const Json& quest : chapter.value(difficulty, Json::array())) {
                ids.push_back(quest.at("questId"));
            }
        }
        return ids;
    }

    std::string hash;
};

TEST_F(QuestRoadTest, ClearsOpenTheNextEpisodeThenTheNextChapterAndDifficulty) {
    SignIn("new");
    server.Command("tutorial 7");
    EXPECT_EQ(Listed(Ok("player/getdata"), "normal"), std::vector{1011});
    EXPECT_EQ(Code("quest/sneak", StartFields(1012)), 700);

    Json answer;
    // The order matters: 1012 was refused with 700 before 1011 was cleared, and Start fails the
    // test on a refusal.
    for (const int questId : {1011, 1012, 1013}) {
        Start(questId);
        answer = Ok("quest/clear", ClearFields());
    }
    EXPECT_EQ(Listed(answer, "normal"), (std::vector{1011, 1012, 1013, 1021}));
    EXPECT_EQ(Listed(answer, "hard"), std::vector{2011});
    EXPECT_TRUE(Listed(answer, "hell").empty());
    EXPECT_GT(answer.at("player").at("rank"), 1);
    ASSERT_EQ(answer.at("unitBonusResult").size(), 6);
    EXPECT_GT(answer.at("unitBonusResult").at(0).at("level"), 1);
    EXPECT_EQ(answer.at("units"), Ok("player/getdata").at("units"));
}

TEST_F(QuestRoadTest, OnlyIssuedDropsArePaidAndEachOnce) {
    SignIn("veteran");
    const Json drops = Start(1053);
    EXPECT_EQ(std::ranges::count_if(drops, [](const Json& drop) { return drop.at("dropKind") == 1; }), 3);

    Json invented = drops.back();
    // Moving an issued drop to pos 6 makes one that is refused with 5. The battle stays open for
    // the clear below.
    invented["pos"] = 6;
    EXPECT_EQ(Code("quest/clear", ClearFields(Json::array({invented}))), 5);

    Json doubled = drops;
    doubled.insert(doubled.end(), drops.begin(), drops.end());
    const Json fields = ClearFields(doubled);
    const Json answer = Ok("quest/clear", fields);
    EXPECT_EQ(answer.at("dropUnits").size() + answer.at("dropItems").size(), drops.size());
    EXPECT_EQ(answer.at("units").size(), 1000 + answer.at("dropUnits").size());
    // The same fields, token included, answer 705, the code of a battle that is over, rather than
    // the 701 of a reused token.
    EXPECT_EQ(Code("quest/clear", fields), 705);
}

TEST_F(QuestRoadTest, ATrophyPaysOnceAndSoDoesTheFullSet) {
    SignIn("ranked");
    const auto clearWith = [&](const std::vector<int>& trophies) {
        Start(1011);
        return Ok("quest/clear", ClearFields(Json::array(), trophies));
    };
    const Json first = clearWith({1, 1});
    EXPECT_EQ(first.at("clearQuestTrophies").size(), 1);
    EXPECT_FALSE(first.contains("trophiesCompleteReward"));
    EXPECT_EQ(first.at("player").at("jewel"), 251);

    // Trophy 1 was won before, so 2 and 11 are the two that count, and the jewels go from 251 to
    // 253. The same report once more leaves them at 253.
    const Json second = clearWith({1, 2, 11});
    EXPECT_EQ(second.at("clearQuestTrophies").size(), 2);
    EXPECT_EQ(second.at("player").at("jewel"), 253);
    EXPECT_EQ(clearWith({1, 2, 11}).at("player").at("jewel"), 253);

    // A clear ends its battle, so the refused trophy needs a new one; without it the answer would
    // be 705 and not 5.
    Start(1011);
    EXPECT_EQ(Code("quest/clear", ClearFields(Json::array(), {14})), 5);
}

TEST_F(QuestRoadTest, ABattleOutlastsALoginUntilItIsEndedOrReplaced) {
    const auto account = SignIn("ranked");
    Start(1011);
    const std::string replaced = hash;
    Start(1012);
    LogIn(account.uuid);
    EXPECT_EQ(Code("quest/battlemilestone", {{"hash", replaced}}), 705);
    EXPECT_EQ(Code("quest/battlemilestone", {{"hash", hash}}), 0);

    EXPECT_EQ(Code("quest/giveup", {{"hash", hash}, {"questToken", Token(1)}}), 701);
    Ok("quest/giveup", {{"hash", hash}, {"questToken", Token(2)}});
    EXPECT_EQ(Code("quest/battlemilestone", {{"hash", hash}}), 705);
}

TEST_F(QuestRoadTest, AContinueCostsAStoneAndItsToken) {
    SignIn("ranked");
    server.Command("set freeJewel 1");
    Start(1011);
    Json fields = {{"hash", hash}, {"questId", "1011"}, {"questToken", Token(1)}};
    EXPECT_EQ(Ok("quest/continue", fields).at("player").at("jewel"), 0);
    // No stone is left either, yet the spent token is what gets reported. A fresh token brings out
    // the missing stone as 702.
    EXPECT_EQ(Code("quest/continue", fields), 701);
    fields["questToken"] = Token(1);
    EXPECT_EQ(Code("quest/continue", fields), 702);
}

TEST_F(QuestRoadTest, AnOverfullBoxAndSpentDailyPlaysRefuseAStart) {
    SignIn("ranked");
    // None of these battles is cleared, so the starts alone use up the daily plays.
    for (int play = 0; play < 3; ++play) {
        Start(9021);
    }
    EXPECT_EQ(Code("quest/sneak", StartFields(9021)), 703);
    server.Command("clock +1d");
    EXPECT_EQ(Ok("player/getdata").at("quests").at("lastDailySneakLimit"), 3);
    // The new day's first play is counted from none.
    Start(9021);
    EXPECT_EQ(Ok("player/getdata").at("quests").at("lastDailySneakLimit"), 2);

    server.Command("set unitMaxNo 29");
    EXPECT_EQ(Code("quest/sneak", StartFields(1011)), 706);
}

TEST_F(QuestRoadTest, TheTutorialOffersItsTwoQuestsInTurn) {
    SignIn("tutorial-1");
    EXPECT_EQ(Listed(Ok("player/getdata"), "normal"), std::vector{11});
    EXPECT_EQ(Code("quest/sneak", StartFields(1011)), 700);
    Start(11);
    // Step 3 does not take the battle of quest 11, and its refusal leaves that battle open for
    // step 2.
    EXPECT_EQ(Code("tutorial/updatestep/3", ClearFields()), 5);
    EXPECT_EQ(Listed(Ok("tutorial/updatestep/2", ClearFields()), "normal"), (std::vector{11, 12}));
    Start(12);
    Ok("tutorial/updatestep/3", ClearFields());
}

TEST_F(QuestRoadTest, EveryListedQuestCanBeWonWithAllItsDrops) {
    SignIn("veteran");
    const Json data = Ok("player/getdata");
    // The veteran's 1000 units and the drops of 45 clears have to fit, or a start would be refused
    // with 706.
    server.Command("set unitMaxNo 2000");
    for (const char* difficulty : {"normal", "hard", "hell"}) {
        EXPECT_EQ(Listed(data, difficulty).size(), 15);
        for (const int questId : Listed(data, difficulty)) {
            // Start runs as the argument, before ClearFields reads the hash, so token and hash
            // belong to this quest.
            Ok("quest/clear", ClearFields(Start(questId)));
        }
    }
}

} // namespace
} // namespace drevan::sandbox
