/*
 * Tests the six-place deck from editing to battle. PartyTest keeps shared unit records and builds
 * decks from them, so ExpectDeck can compare the deck's places with the position noted in each
 * record. On top of that the tests cover the validity rules, the candidates greyed out in the unit
 * list, the JSON sent to the server, and the members that Party::Initialize takes from the
 * player's deck, the opponent's or a default.
 */
#include "battle/flow/party.h"
#include "engine/core/json.h"
#include "pvp/pvp_data_info.h"
#include "support/master_data_fixture.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"
#include "units/party/server_party_data.h"
#include "units/player/player_data.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using testing::ElementsAre;
using enum PartyPosType;

class PartyTest : public MasterDataFixture {
protected:
    // Deck numbers count from 1, so a unit's place in this deck is kept at posInParty[2].
    static constexpr int kDeckNo = 3;

    /// Unit n has the serial n, except that 8 is a second copy of unit 2.
    PartyTest() {
        // Index 0 is left null, which makes serial 0 stand for an empty place in the arrays below.
        for (int no = 1; no <= 8; ++no) {
            owned[no] = std::make_shared<PlayerUnitInfo>(no, no == 8 ? 2 : no, 1);
        }
    }

    /// From the serial at each place.
    PartyData Deck(std::array<int, 6> serials) {
        PartyData deck(true);
        deck.partyNo = kDeckNo;
        for (const PartyPosType position : kPartyPositions) {
            // Positions run from 1 to 6 and the array from 0: Leader, Left, Right, SubLeader,
            // SubLeft, SubRight. AddUnit is also called with null for the empty places.
            deck.AddUnit(owned[serials[int(position) - 1]], position);
        }
        return deck;
    }

    /// Checks the deck, and that the owned records agree with it.
    void ExpectDeck(const PartyData& deck, std::array<int, 6> serials) {
        for (const PartyPosType position : kPartyPositions) {
            EXPECT_EQ(deck.GetUnit(position) ? deck.GetUnit(position)->id : 0, serials[int(position) - 1]);
        }
        for (int no = 1; no <= 8; ++no) {
            const auto place = std::ranges::find(serials, no);
            // The record holds the place counted from 1, or 0 for a unit outside the deck. With
            // {6, 0, 1, 4, 0, 2}, unit 2 must say 6 and unit 5 must say 0.
            EXPECT_EQ(owned[no]->posInParty[kDeckNo - 1], place == serials.end() ? 0 : place - serials.begin() + 1)
                << no;
        }
    }

    static SelectPartyUnit Slot(const PartyData& deck, PartyPosType position) {
        return {._unitId = deck.GetUnit(position) ? deck.GetUnit(position)->id : 0, ._partyPosIndex = int(position)};
    }

    // Starts a fresh Party each time and returns serial and position pairs in the order in which
    // the party lists its members.
    static std::vector<std::pair<int, PartyPosType>> Members(bool isPvPEnemy) {
        std::vector<std::pair<int, PartyPosType>> members;
        Party party;
        for (const auto& member : party.Initialize(PlayerType::User, nullptr, 0, isPvPEnemy).partyMember) {
            members.emplace_back(member->charaId(), member->posType);
        }
        return members;
    }

    std::array<PlayerUnitInfo::Ptr, 9> owned;
};

TEST_F(PartyTest, EditsKeepTheOwnedRecordsInStep) {
    PartyData deck = Deck({1, 2, 3, 4, 5, 0});
    deck.AddUnit(owned[6], Right);
    ExpectDeck(deck, {1, 2, 6, 4, 5, 0});
    // Units 1 and 6 trade places. The next line shows the two refusals: a unit already standing
    // there, and one that is not in the deck.
    EXPECT_TRUE(deck.ChangePos(owned[1], Right));
    EXPECT_FALSE(deck.ChangePos(owned[1], Right) || deck.ChangePos(owned[7], Left));
    ExpectDeck(deck, {6, 2, 1, 4, 5, 0});
    // Unit 2 leaves Left for the empty SubRight, and unit 5, which stood behind it at SubLeft,
    // drops out as well.
    EXPECT_TRUE(deck.AddEmptyPos(owned[2], SubRight));
    ExpectDeck(deck, {6, 0, 1, 4, 0, 2});
    // Unit 1 leaves Right, and by the check below unit 2 behind it at SubRight is gone too. Unit
    // 4, the sub-leader, is removed by the next call.
    deck.RemoveUnit(Right);
    EXPECT_TRUE(deck.DeleteLeaderUnit(*deck.subLeaderUnit()));
    ExpectDeck(deck, {6, 0, 0, 0, 0, 0});
}

TEST_F(PartyTest, QuickEditingTogglesAUnit) {
    PartyData deck = Deck({1, 2, 3, 4, 5, 6});
    // A full deck refuses unit 7. Picking unit 5, a member, takes it out, and unit 7 then lands in
    // the freed SubLeft although the slot passed is the leader's.
    EXPECT_FALSE(deck.AllChange(owned[7], Slot(deck, Leader)));
    EXPECT_TRUE(deck.AllChange(owned[5], Slot(deck, Leader)));
    EXPECT_TRUE(deck.AllChange(owned[7], Slot(deck, Leader)));
    ExpectDeck(deck, {1, 2, 3, 4, 7, 6});
}

TEST_F(PartyTest, EditingACloneLeavesTheDeckAndItsUnitsAlone) {
    const PartyData deck = Deck({1, 2, 0, 0, 0, 0});
    const auto copy = deck.Clone();
    EXPECT_FALSE(PartyData::IsPartyEdit(deck, *copy));
    copy->DeleteUnit(Left);
    EXPECT_TRUE(PartyData::IsPartyEdit(deck, *copy));
    // Unit 2 must still note its place at Left: removing it from the copy may not write through to
    // the shared record.
    ExpectDeck(deck, {1, 2, 0, 0, 0, 0});
}

TEST_F(PartyTest, ADeckNeedsALeaderAndSomebodyInFrontOfEachBackUnit) {
    // Unit 6 at SubRight has unit 3 at Right before it, and no sub-leader is required. The failing
    // decks lack the leader, the Left before SubLeft, and the Right before SubRight.
    EXPECT_TRUE(Deck({1, 0, 3, 0, 0, 6}).IsValid());
    EXPECT_FALSE(Deck({0, 2, 3, 0, 0, 0}).IsValid());
    EXPECT_FALSE(Deck({1, 0, 0, 0, 5, 0}).IsValid());
    EXPECT_FALSE(Deck({1, 0, 0, 0, 0, 6}).IsValid());
}

TEST_F(PartyTest, GreysOutCandidatesThatWouldBreakTheDeck) {
    // Unit 2 is blind for Left, where it already stands, and for SubLeft, which would empty the
    // place in front. Unit 1 may swap with unit 3 but not move to an empty place, which would
    // leave no leader. Unit 8, the second copy of unit 2, may only replace that copy at Left.
    const PartyData deck = Deck({1, 2, 3, 0, 0, 6});
    for (const auto& [position, candidate, isBlind] : {std::tuple{Left, 2, true},
                                                       {SubLeft, 2, true},
                                                       {SubRight, 3, false},
                                                       {SubLeft, 1, true},
                                                       {Right, 1, false},
                                                       {SubLeft, 3, false},
                                                       {Right, 8, true},
                                                       {SubLeft, 8, true},
                                                       {Left, 8, false},
                                                       {SubLeft, 7, false}}) {
        EXPECT_EQ(deck.IsBlindUnit(Slot(deck, position), CharaParam(owned[candidate])), isBlind)
            << EnumName(position) << candidate;
    }
}

TEST_F(PartyTest, TravelsInTheServersOrder) {
    ServerPartyData wire;
    // The server counts leader, sub-leader, then each front place followed by the one behind it.
    // So the sub-leader, unit 4, becomes position2 and unit 2 at Left becomes position3.
    wire.CastPartyData(Deck({0, 2, 0, 4, 0, 6}));
    EXPECT_EQ(
        ToJson(wire),
        R"({"deckNo":3,"unitsNo":{"position1":0,"position2":4,"position3":2,"position4":0,"position5":0,"position6":6}})");
}

TEST_F(PartyTest, ABattleGetsTheChosenDeckTheOpponentsOrTheDeveloperParty) {
    using testing::Pair;
    // With no deck given yet, the party still comes up with six members.
    EXPECT_EQ(Members(false).size(), 6);
    Player().PartyDatas = {std::make_shared<PartyData>(Deck({7, 0, 3, 0, 0, 0}))};
    EXPECT_THAT(Members(false), ElementsAre(Pair(7, Leader), Pair(3, Right)));

    auto& opponent = PvP().pvpOpponentData.deckUnits;
    // Positions arrive in the server's order, so 2 is the sub-leader and 3 is Left. The entries
    // without a unit yield no member, but they bring the list to its six entries.
    FromJson(
        R"([{"positionId":1,"unitId":4}, {"positionId":2,"unitId":5}, {"positionId":3,"unitId":6}, {}, {"positionId":9}, {}])",
        opponent);
    EXPECT_THAT(Members(true), ElementsAre(Pair(4, Leader), Pair(6, Left), Pair(5, SubLeader)));
    // Five entries are not accepted as a deck, so none of the opponent's three units decides the
    // result and six members return.
    opponent.pop_back();
    EXPECT_EQ(Members(true).size(), 6);
}

} // namespace
} // namespace drevan
