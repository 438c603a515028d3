#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_milestone.h"
#include "battle/menu/battle_continue_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "battle/rules/game_status.h"
#include "battle/rules/quest_enums.h"
#include "battle/story_battle_fixture.h"
#include "data/run/scene_names.h"
#include "data/save/slot_data.h"
#include "engine/core/random.h"
#include "shell/shared_objects_battle_managers.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_parties.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_scenes.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace drevan {
namespace {

using State = BattleManager::State;

/// A battle that has not ended after this many frames (about an hour of play at normal speed) is taken to hang.
constexpr int kFramesBeforeHang = 60 * 60 * 60;

struct Tally {
    int wins = 0;
    int losses = 0;
    int turns = 0;
    int64_t frames = 0;
};

struct QuestChoice {
    std::shared_ptr<QuestGroupData> group;
    std::shared_ptr<QuestData> quest;
    DifficaltyType difficulty;
};

/// How many battles each seed plays: a few by default, any number with `game-tests --battles N` (which sets
/// DREVAN_BATTLES).
int BattlesPerSeed() {
    const char* count = std::getenv("DREVAN_BATTLES");
    return count ? std::max(1, std::atoi(count)) : 2;
}

/// The first of the three seeds (DREVAN_BATTLE_SEED), so that long runs can be split between processes.
unsigned FirstSeed() {
    const char* seed = std::getenv("DREVAN_BATTLE_SEED");
    return seed ? unsigned(std::atoi(seed)) : 1u;
}

/// Plays story battles one after another with auto play, auto skills and double speed, each over a random party of
/// the player's own units and a random quest of every chapter and difficulty, and wants each to end by itself.
class BattlesAlwaysEnd : public StoryBattleFixture {
protected:
    void SetUp() override {
        LogIn("ranked");
        // The drops of a long run would fill the unit box, which refuses further quests.
        server.Command("set unitMaxNo 100000");
        for (const auto& group : HomeHub().questData->storyQuest) {
            for (const auto& quest : group->normal) {
                quests.push_back({group, quest, DifficaltyType::Normal});
            }
            for (const auto& quest : group->hard) {
                quests.push_back({group, quest, DifficaltyType::Hard});
            }
        }
        ASSERT_FALSE(quests.empty());
    }

    /// One to six distinct owned units, from the Leader's place on; a back place is left empty now and then.
    void DrawParty(std::mt19937& draw) {
        PlayerData& player = *PlayerHub().playerData;
        auto owned = player.CharaParamList();
        std::ranges::shuffle(owned, draw);
        const auto deck = std::make_shared<PartyData>(true);
        deck->isCurrent = true;
        const size_t size = 1 + draw() % PartyData::MaxPartyUnitNum;
        size_t next = 0;
        for (const PartyPosType place : kPartyPositions) {
            if (next < std::min(size, owned.size()) && !(IsBack(place) && draw() % 4 == 0)) {
                deck->AddUnit(owned[next++], place);
            }
        }
        player.PartyDatas.at(size_t(CurrentBattle().partyIndex)) = deck;
    }

    static std::string DescribeParty(const PartyData& party) {
        std::string units;
        for (const auto& unit : party.units) {
            units += (unit ? std::to_string(unit->charaId()) : "-") + " ";
        }
        return units;
    }

    /// Where each unit stands, for a battle that hangs.
    static std::string DescribeUnits(BattleManager& manager) {
        std::string units;
        for (const Ref<BattleActor>& unit : manager.charaManager()->GetActors()) {
            const auto head = unit->PeekAttackCommand();
            units += EnumName(unit->side()) + " " + EnumName(unit->posType()) + " " + EnumName(unit->stat()) + " hp " +
                     std::to_string(unit->charaStatus()->GetHp()) + (head ? " command" : "") + "; ";
        }
        units += BattleManagersHub().animManager->IsPlayingAnimation() ? "a production plays" : "no production";
        return units;
    }

    void OpenBattle(const QuestChoice& choice) {
        BattleInfo& info = CurrentBattle();
        info.questId = choice.quest->id;
        info.questGroupId = choice.quest->questGroupId;
        info.questData = choice.quest;
        info.questDifficulty = int(choice.difficulty);
        info.ToStoryBattle();
        const auto answer =
            Await(QvApi::Call_quest_sneak, Request_quest_Sneak(Await(QvApi::Call_quest_tokenCreate)->questToken));
        QvApi::AuthInfo().questHash = answer->hash;
        BattleStartHub().SetNormalQuestRes(*answer);
        SceneHub().OnChangeScene(SceneNames::GetCurrentScene(), SceneNames::BattleStandby);
        StepUntil([] { return BattleManager::IsExist() && battle().IsOnStagePlayerUI(); });
    }

    /// Plays one battle to its end: a win reaches the result, a defeat refuses the continue, gives up and goes home.
    void PlayOne(std::mt19937& draw, Tally& tally) {
        const QuestChoice& choice = quests[draw() % quests.size()];
        DrawParty(draw);
        SCOPED_TRACE(testing::Message() << "quest " << choice.quest->id << ", party "
                                        << DescribeParty(*PartyHub().GetPartyData()));
        OpenBattle(choice);
        BattleManager& manager = battle();
        manager.SetChangeAutoPlay(true);
        manager.SetChangeAutoUseSkill(true);
        bool isLost = false;
        int frame = 0;
        for (; !SceneNames::IsScene(SceneNames::Result) && !SceneNames::IsScene(SceneNames::Home); ++frame) {
            ASSERT_LT(frame, kFramesBeforeHang)
                << "quest " << choice.quest->id << " hangs in " << EnumName(manager.CurrentState()) << " at turn "
                << manager.BattleGameStatus()->gameTurn() << "; units " << DescribeUnits(manager);
            if (BattleManager::IsExist() && battle().CurrentState() == State::Continue) {
                // A defeat: no to the continue, yes to giving up.
                isLost = true;
                BattleContinueManager& offer = *battle().continueFlow();
                if (offer.CurrentState() == BattleContinueManager::State::ConfirmContinue) {
                    offer.OnAnswerContinue(1);
                } else if (offer.CurrentState() == BattleContinueManager::State::ConfirmGiveUp) {
                    offer.OnAnswerGiveUp(true);
                }
            }
            if (BattleManager::IsExist() && battle().BattleGameStatus()) {
                tallyTurn = battle().BattleGameStatus()->gameTurn();
            }
            engine.Step();
        }
        // The result closes the quest with the server, and with it the battle's snapshot.
        StepUntil([] { return !BattleMilestone::IsExist(SlotData::LoadSlotInfo()); });
        tally.frames += frame;
        tally.turns += tallyTurn;
        (isLost ? tally.losses : tally.wins) += 1;
    }

    std::vector<QuestChoice> quests;
    int tallyTurn = 0;
};

TEST_F(BattlesAlwaysEnd, AutoPlayedBattlesOverRandomPartiesAndQuestsEndWithoutHangingOrFaults) {
    const int count = BattlesPerSeed();
    const auto started = std::chrono::steady_clock::now();
    Tally tally;
    const unsigned first = FirstSeed();
    for (const unsigned seed : {first, first + 1, first + 2}) {
        std::mt19937 draw(seed);
        Random::Seed(int(seed));
        for (int i = 0; i < count; ++i) {
            PlayOne(draw, tally);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    std::cout << "battles " << 3 * count << ": won " << tally.wins << ", lost " << tally.losses << ", turns "
              << tally.turns << ", frames " << tally.frames << ", in " << seconds << " s\n";
    EXPECT_EQ(tally.wins + tally.losses, 3 * count);
}

} // namespace
} // namespace drevan
