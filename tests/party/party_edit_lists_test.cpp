/*
 * Checks how the party editor's lists pass units on, from a base list and two empty decks up to
 * the save request. Decks are filled from the places that the units record, the picker works on
 * copies of the base list that take its place on an update, and the request turns the player's
 * decks into JSON. The lists are optional values, and whether the edit list exists decides if an
 * update does anything.
 */
#include "engine/core/json.h"

#include "party/hub/party_calls.h"
#include "party/hub/party_edit_manager.h"
#include "support/master_data_fixture.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"
#include <nlohmann/json.hpp>

namespace drevan {
namespace {

using enum PartyPosType;
using Json = nlohmann::json;

class PartyEditLists : public MasterDataFixture {
protected:
    /// Serial n is unit n; `places[n - 1]` lists where it stands in decks 1 and 2.
    PartyEditLists() {
        // 0 means that the unit is not in that deck. Serial 2 has {2, 4}, place 2 of deck 1 and
        // place 4 of deck 2, so it must turn up at index 1 of the first deck and index 3 of the
        // second.
        const std::array<std::array<int, 2>, 4> places = {{{1, 0}, {2, 4}, {0, 1}, {5, 0}}};
        for (int no = 1; no <= 4; ++no) {
            auto owned = std::make_shared<PlayerUnitInfo>(no, no + 1, 1);
            owned->posInParty[0] = places[size_t(no - 1)][0];
            owned->posInParty[1] = places[size_t(no - 1)][1];
            base.push_back(std::make_shared<CharaParam>(owned));
        }
        for (int deckNo = 1; deckNo <= 2; ++deckNo) {
            decks.push_back(std::make_shared<PartyData>(true));
            decks.back()->partyNo = deckNo;
        }
    }

    static std::vector<int64_t> Serials(const PartyData& deck) {
        std::vector<int64_t> serials;
        for (const auto& unit : deck.units) {
            serials.push_back(unit ? unit->id : 0);
        }
        return serials;
    }

    PartyEditManager::Units base;
    PartyEditManager::Decks decks;
};

TEST_F(PartyEditLists, DeckCopiesAreFilledFromThePlacesThatTheBaseListRecords) {
    PartyEditManager::UnitList baseList = base;
    PartyEditManager::InitBattleBaseUnitList(baseList, decks);
    EXPECT_EQ(Serials(*decks[0]), (std::vector<int64_t>{1, 2, 0, 0, 4, 0}));
    EXPECT_EQ(Serials(*decks[1]), (std::vector<int64_t>{3, 0, 0, 2, 0, 0}));
    EXPECT_EQ(decks[0]->GetUnit(Left), base[1]) << "the copies point at the base list's units";
}

TEST_F(PartyEditLists, ThePickersChoicesReplaceTheBaseListOnlyWhenThereAreAny) {
    PartyEditManager::UnitList baseList = base;
    PartyEditManager::UnitList editList;
    auto working = decks[0];
    const auto edited = std::make_shared<PartyData>(true);
    // editList is empty here, so the edited deck is not taken over either.
    PartyEditManager::UpdateBattleBaseUnitList(edited, working, editList, baseList);
    EXPECT_EQ(working, decks[0]);
    EXPECT_FALSE(editList);

    PartyEditManager::InitEditUnitList(editList, baseList);
    ASSERT_TRUE(editList);
    const auto picked = editList->front();
    EXPECT_NE(picked, base.front()) << "the picker works on copies";
    // A second call must not replace the list, as choices already made on its copies would be
    // lost.
    PartyEditManager::InitEditUnitList(editList, baseList);
    EXPECT_EQ(editList->front(), picked) << "an edit list that exists is kept";

    PartyEditManager::UpdateBattleBaseUnitList(edited, working, editList, baseList);
    EXPECT_EQ(working, edited);
    EXPECT_EQ(baseList->front(), picked);
    EXPECT_NE(editList->front(), picked) << "and it starts again from copies of the new base";

    PartyEditManager::ResetPartyUnitList(editList, baseList);
    EXPECT_FALSE(editList);
    EXPECT_FALSE(baseList);
}

TEST_F(PartyEditLists, ASaveSendsEveryDeckInTheWiresOrderOfPlaces) {
    PartyEditManager::UnitList baseList = base;
    PartyEditManager::InitBattleBaseUnitList(baseList, decks);
    // The request is given no decks; it reads them from the player data, so they must be in place
    // before it is built.
    Player().PartyDatas = decks;
    const Request_party_saveParty request(2);
    EXPECT_EQ(request.currentDeckNo, 2);
    const Json sent = Json::parse(request.decksJson);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].at("deckNo"), 1);
    // Leader, sub-leader, left, sub-left, right, sub-right; an empty place is 0.
    EXPECT_EQ(sent[0].at("unitsNo"), Json::parse(R"({"position1": 1, "position2": 0, "position3": 2,
                                                   "position4": 4, "position5": 0, "position6": 0})"));
}

} // namespace
} // namespace drevan
