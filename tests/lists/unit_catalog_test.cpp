/*
 * Runs the unit picker against a deck of three placed units and two free ones, in both of its
 * uses: choosing a unit for one slot, and changing the whole party. Each test hands the picker its
 * units, slot and deck, taps through SelectUnit, and reads the list, the chosen frame and the
 * picker's own party. The deck passed in must stay as it was throughout, because changes leave the
 * picker only through its callbacks. A last test checks which pages the home and party pickers
 * answer to.
 */
#include "engine/scene/scene_object.h"
#include "lists/catalog/unit_catalog.h"
#include "support/master_data_fixture.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/party.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"

namespace drevan {
namespace {

using enum PartyPosType;

/// Serial n is a unit of master n + 1; units 1, 2 and 4 stand in the deck as leader, left and sub-left.
class UnitPicker : public MasterDataFixture {
protected:
    UnitPicker() {
        // Places count from 1 and 0 means not in the deck, while the frame ids the picker reports
        // count from 0: place 2 is left, which is frame 1.
        const std::array<int, 5> places = {1, 2, 0, 5, 0};
        for (int no = 1; no <= 5; ++no) {
            auto owned = std::make_shared<PlayerUnitInfo>(no, no + 1, 1);
            owned->posInParty[0] = places[size_t(no - 1)];
            units.push_back(std::make_shared<CharaParam>(owned));
        }
        // The deck gets a number but no units. The picker has to find the members through the
        // place each unit records for itself.
        deck->partyNo = 1;
    }

    // A unitId of 0 stands for a slot with nobody in it.
    static SelectPartyUnit Slot(PartyPosType position, int64_t unitId) {
        SelectPartyUnit slot;
        slot._partyPosIndex = int(position);
        slot._unitId = unitId;
        slot._partyId = 1;
        return slot;
    }

    void Single(PartyPosType position, int64_t unitId) {
        picker->SetChangeSingleData(
            units, UnitCatalog::SelectCallback([this](UnitCatalog::Party party, UnitCatalog::Unit unit) {
                // The callback keeps the last unit and party handed over, so a test can look at
                // them after SelectUnit returns.
                chosen = unit;
                chosenParty = party;
            }),
            {}, {}, {}, Slot(position, unitId), deck, UnitCatalog::CatalogMode::PartyEdit);
    }

    static std::vector<int64_t> Serials(const std::vector<UnitCatalog::Unit>& list) {
        std::vector<int64_t> serials;
        for (const auto& unit : list) {
            serials.push_back(unit ? unit->id : 0);
        }
        return serials;
    }

    Ref<UnitCatalog> picker = SceneObject::Create("Picker")->AddComponent<UnitCatalog>();
    UnitCatalog::Units units;
    std::shared_ptr<PartyData> deck = std::make_shared<PartyData>(true);
    UnitCatalog::Unit chosen;
    UnitCatalog::Party chosenParty;
};

TEST_F(UnitPicker, TheRemovalTileIsOfferedOnlyWhereTheSlotMayBeEmptied) {
    const struct {
        PartyPosType position;
        int64_t unitId;
        bool offered;
    } cases[] = {
        {Leader, 1, false}, // the leader never leaves
        {Left, 2, true},    // another front unit remains
        {SubLeft, 4, true}, // a back slot
        {Right, 0, false},  // nothing to take out
    };
    for (const auto& c : cases) {
        Single(c.position, c.unitId);
        const auto data = picker->itemData();
        // The removal tile is a null entry at the front of the list. The same picker is set up
        // anew for each case, so a tile from the case before must not linger.
        EXPECT_EQ(!data.empty() && !data.front(), c.offered) << "position " << int(c.position);
    }
}

TEST_F(UnitPicker, TheDecksUnitsComeFirstAndTheDeckItselfIsLeftAlone) {
    Single(Right, 0);
    // Each part in the list's own order: by rarity, the rarest first.
    EXPECT_EQ(Serials(picker->unitList()), (std::vector<int64_t>{1, 4, 2, 3, 5}));
    picker->SelectUnit({}, units[2]);
    EXPECT_EQ(chosen, units[2]);
    ASSERT_TRUE(chosenParty);
    EXPECT_NE(chosenParty, deck) << "the picker works on a copy";
    EXPECT_EQ(chosenParty->GetUnitCharaID(Left), units[1]->charaId());
    // The copy has its left member filled in, while the deck passed in still has no leader, so the
    // filling was done on the copy alone.
    EXPECT_FALSE(deck->GetUnitBase(Leader));
}

TEST_F(UnitPicker, TheWholePartyChangeTakesMembersOutAndFillsTheFreeSlots) {
    SelectPartyUnit slot;
    slot._partyId = 1;
    UnitCatalog::Party handed;
    picker->SetAllChangeParty(units, {},
                              Callback<void(UnitCatalog::Party)>([&](UnitCatalog::Party party) { handed = party; }), {},
                              {}, slot, deck);
    EXPECT_EQ(picker->selectFrameId(), 2) << "the first free position, right";
    EXPECT_FALSE(picker->IsBlind(*units[0])) << "members are never blinded";
    EXPECT_FALSE(picker->IsBlind(*units[2]));

    picker->SelectUnit({}, units[1]);
    EXPECT_FALSE(picker->selectParty()->GetUnitBase(Left)) << "a member leaves at a tap";
    // The emptied left slot is now the first free one, ahead of the right slot that was chosen
    // before.
    EXPECT_EQ(picker->selectFrameId(), 1);

    picker->SelectUnit({}, units[2]);
    EXPECT_EQ(picker->selectParty()->GetUnitCharaID(Left), units[2]->charaId()) << "another takes the chosen slot";
    // With left taken again, the choice moves on to the next free position.
    EXPECT_EQ(picker->selectFrameId(), 2);

    picker->SelectUnit({}, units[4]);
    picker->SelectUnit({}, units[1]);
    // Units 1 to 5 stand in the deck; one more fills it.
    const auto sixth = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(6, 7, 1));
    picker->SelectUnit({}, sixth);
    // -1 means that no free position is left.
    EXPECT_EQ(picker->selectFrameId(), -1);
    // This unit has a serial and a master id that nobody in the party has, so only the full party
    // can blind it.
    const auto outsider = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(7, 8, 1));
    EXPECT_TRUE(picker->IsBlind(*outsider)) << "a full party blinds every other unit";

    picker->OnResetParty();
    EXPECT_EQ(picker->selectParty()->GetSetNum(), 0);
    // Serial 8 has master id 2, the same as unit 1. The party was emptied first, so that a full
    // party cannot be the reason for the blinding.
    const auto twin = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(8, 2, 1));
    picker->SelectUnit({}, units[0]);
    EXPECT_TRUE(picker->IsBlind(*twin)) << "no two units of one character";

    picker->OnSelectParty();
    // The party handed over is the very object the picker worked on, not another copy.
    EXPECT_EQ(handed, picker->selectParty());
    EXPECT_FALSE(deck->GetUnitBase(Left)) << "nothing reaches the deck before OK";
}

// The home scene has the quest hub's picker on its unit list page, so the party scene's picker leaves that page to it.
TEST_F(UnitPicker, TheQuestHubsPageBelongsToTheHomePickerAlone) {
    const Ref<SceneObject> object = SceneObject::Create("Pickers");
    const Ref<UnitCatalog> home = object->AddComponent<UnitCatalog>();
    // The party picker is held through the base type, so the checks below depend on
    // isOnTransitMode being resolved by the actual type of the object.
    const Ref<UnitCatalog> party = object->AddComponent<PartyUnitCatalog>();
    EXPECT_TRUE(home->isOnTransitMode(transit::Home_UnitCatalog));
    EXPECT_FALSE(party->isOnTransitMode(transit::Home_UnitCatalog));
    // Each of these pages must be claimed by the party picker and by it alone, the reverse of the
    // quest hub's page above.
    for (const TransitMode mode :
         {transit::Party_UnitList, transit::Party_PartyUnitCatalog, transit::Party_PartySetAttachmentSelect}) {
        EXPECT_TRUE(party->isOnTransitMode(mode));
        EXPECT_FALSE(home->isOnTransitMode(mode));
    }
}

} // namespace
} // namespace drevan
