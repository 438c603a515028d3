#include "api/user_auth_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/quest_battle_calls.h"
#include "gacha/gacha_lineup.h"
#include "gacha/gasha_calls.h"
#include "shell/heard_answer.h"
#include "shell/logged_in_fixture.h"
#include "shell/shared_objects_battle_start.h"
#include "story/quests/quest_calls.h"
#include "title/tutorial/tutorial_calls.h"

namespace drevan {
namespace {

/// The tutorial's steps of a new player, each answered by the sandbox as the player reaches it.
class TutorialAnswersTest : public Hearing<LoggedInFixture> {
protected:
    /// Fights a quest up to its clear, and gives the clear's request.
    Request_quest_clear Fight(QuestType type, int groupId, int questId) {
        BattleInfo& battle = CurrentBattle();
        battle.questCategory = type;
        battle.questGroupId = groupId;
        battle.questId = questId;
        const auto start =
            Await(QvApi::Call_quest_sneak, Request_quest_Sneak(Await(QvApi::Call_quest_tokenCreate)->questToken));
        QvApi::AuthInfo().questHash = start->hash;
        Request_quest_clear clear;
        clear.hash = start->hash;
        clear.questToken = Await(QvApi::Call_quest_token_create, {QuestTokenType::Clear, start->hash})->questToken;
        clear.dropResult = clear.clearTrophyList = clear.updateAchieveList = "[]";
        return clear;
    }

    /// The members of an answer as the server sent them, after the envelope.
    template <class Response>
    static std::vector<std::string> Sent(const HeardAnswer<Response>& answer) {
        static const auto envelope = nlohmann::ordered_json::parse(ToJson(QvApiResponseBase{}));
        std::vector<std::string> names;
        for (const auto& [key, value] : answer.text.items()) {
            if (!envelope.contains(key)) {
                names.push_back(key);
            }
        }
        return names;
    }
};

// The steps that stand for a quest's clear and for a draw answer as those calls do, and are read into their records:
// nothing that a step's answer sends is left unread, and each sends what the call that it stands for sends.
TEST_F(TutorialAnswersTest, EachStepThatStandsForACallIsReadWholeIntoThatCallsRecord) {
    LogIn("tutorial-1");
    EXPECT_EQ(Await(QvApi::Call_tutorial)->step, 1);

    const auto first = Hear(QvApi::Call_tutorial_updatestep2, Fight(QuestType::Tutorial, 1, 11));
    ExpectReadWhole(first);
    EXPECT_GT(first.record->gainCoin, 0);
    ASSERT_TRUE(first.record->player.has_value());
    EXPECT_FALSE(first.record->units.empty());
    const auto second = Hear(QvApi::Call_tutorial_updatestep3, Fight(QuestType::Tutorial, 1, 12));
    ExpectReadWhole(second);
    EXPECT_EQ(Sent(second), Sent(first));
    EXPECT_EQ(Await(QvApi::Call_tutorial)->step, 3);

    Refresh();
    ASSERT_FALSE(Gachas().gashaDatas.empty()) << "the tutorial's gacha is on offer";
    const auto drawn =
        Hear(QvApi::Call_tutorial_updatestep4,
             Request_gasha_Play(*Gachas().gashaDatas.front(), GashaMode::Single, Gachas().gachaDrawToken));
    ExpectReadWhole(drawn);
    EXPECT_FALSE(drawn.record->gachaItems.empty());
    EXPECT_FALSE(drawn.record->gachaDrawToken.empty());
    EXPECT_EQ(Await(QvApi::Call_tutorial)->step, 4);

    // Past the tutorial, the calls themselves answer with the same members.
    EXPECT_EQ(Sent(Hear(QvApi::Call_quest_clear, Fight(QuestType::Story, 101, 1011))), Sent(first));
    Refresh();
    ASSERT_FALSE(Gachas().gashaDatas.empty());
    const auto again = Hear(QvApi::Call_gasha_play, Request_gasha_Play(*Gachas().gashaDatas.front(), GashaMode::Single,
                                                                       Gachas().gachaDrawToken));
    EXPECT_EQ(Sent(again), Sent(drawn));
}

} // namespace
} // namespace drevan
