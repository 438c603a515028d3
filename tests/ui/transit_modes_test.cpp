/*
 * Checks that the pages' modes and the table of their names agree in both directions. A macro
 * turns the blocks of mode declarations into one list of names and constants, which the first test
 * holds against the enum's table. The second test gives ModeNames a short declaration of its own
 * and provokes clashes in it, and the third reads modes out of JSON records.
 */
#include "engine/core/enum.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "ui/pages/mode_names.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/modes/menu.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/modes/present_box.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/modes/raid_boss.h"
#include "ui/pages/modes/result.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/modes/story.h"
#include "ui/pages/modes/title.h"
#include "ui/pages/transit_mode_data.h"

#include <gtest/gtest.h>
#include <set>

namespace drevan {
namespace {

struct NamedMode {
    std::string_view name;
    TransitMode mode;
};

// The block's number is dropped, as the constant in transit already carries it. A pair of
// Home_HomeTop and 100 becomes the text "Home_HomeTop" beside transit::Home_HomeTop.
#define NAMED_MODE(name, value) NamedMode{#name, transit::name},
// clang-format off
const NamedMode kEveryMode[] = {
    TRANSIT_MODES_TITLE(NAMED_MODE)
    TRANSIT_MODES_HOME(NAMED_MODE)
    TRANSIT_MODES_QUEST(NAMED_MODE)
    TRANSIT_MODES_INVASION(NAMED_MODE)
    TRANSIT_MODES_INVASION_LIST(NAMED_MODE)
    TRANSIT_MODES_DISPATCH(NAMED_MODE)
    TRANSIT_MODES_AREA_FIGHT(NAMED_MODE)
    TRANSIT_MODES_PARTY(NAMED_MODE)
    TRANSIT_MODES_FRIEND(NAMED_MODE)
    TRANSIT_MODES_GACHA(NAMED_MODE)
    TRANSIT_MODES_SHOP(NAMED_MODE)
    TRANSIT_MODES_PVP(NAMED_MODE)
    TRANSIT_MODES_PRESENT_BOX(NAMED_MODE)
    TRANSIT_MODES_MENU(NAMED_MODE)
    TRANSIT_MODES_RESULT(NAMED_MODE)
    TRANSIT_MODES_RAID_BOSS(NAMED_MODE)
    TRANSIT_MODES_STORY(NAMED_MODE)
};
// clang-format on
#undef NAMED_MODE

TEST(TransitModes, EveryModeOfEveryBlockIsNamedInTheTableAndNoTwoShareANumber) {
    std::set<int> numbers;
    for (const auto& [name, mode] : kEveryMode) {
        EXPECT_EQ(EnumName(mode), name);
        EXPECT_EQ(ParseEnum<TransitMode>(name), mode) << name;
        // insert gives false for a number already in the set, so the message names the later of
        // the two modes.
        EXPECT_TRUE(numbers.insert(static_cast<int>(mode)).second) << name << " repeats a number";
    }
    EXPECT_EQ(EnumName(transit::Transit_None), "Transit_None");
    // Every block's header is in the table, and the modes that features declare with theirs take numbers of their own.
    std::set<int64_t> inTable;
    for (const EnumTable::Entry& entry : EnumTableOf<TransitMode>().entries()) {
        EXPECT_TRUE(inTable.insert(entry.value).second) << entry.name << " repeats a number";
    }
    // The one more is Transit_None, which is checked above apart from the list. The table may be
    // larger still, since features add modes that these blocks do not have.
    EXPECT_GE(inTable.size(), std::size(kEveryMode) + 1);
}

TEST(TransitModes, AModeThatTakesANameOrANumberAgainIsRefusedNamingBoth) {
    ModeNames names("TransitMode", "Transit_None = -1, Home_HomeTop = 100, Home_PartySelect = 108, ");
    names.Add("Home_JournalTop", 118);
    // Gives the message of the fault, or "accepted" when Add goes through, in which case the name
    // stays added.
    const auto refusal = [&](std::string_view name, int value) {
        try {
            names.Add(name, value);
        } catch (const Fault& fault) {
            return std::string(fault.what());
        }
        return std::string("accepted");
    };
    // Clashes are tried against a declared mode, 108, and against an added one, 118, for the
    // number as well as for the name.
    EXPECT_EQ(refusal("Home_Diary", 108), "TransitMode Home_Diary = 108 takes the number of Home_PartySelect = 108");
    EXPECT_EQ(refusal("Home_HomeTop", 130), "TransitMode Home_HomeTop = 130 takes the name of Home_HomeTop = 100");
    EXPECT_EQ(refusal("Home_Diary", 118), "TransitMode Home_Diary = 118 takes the number of Home_JournalTop = 118");
    EXPECT_EQ(refusal("Home_JournalTop", 119),
              "TransitMode Home_JournalTop = 119 takes the name of Home_JournalTop = 118");
    // This number is free but lies below the declared 108, which tells a sort of the added modes
    // from a sort of the whole list.
    names.Add("Home_Almanac", 104);

    // The added ones follow the declared ones by number, and are read and written by name.
    const EnumTable table(names.Source());
    std::vector<std::string_view> order;
    for (const EnumTable::Entry& entry : table.entries()) {
        order.push_back(entry.name);
    }
    // Home_Almanac, 104, stands before Home_JournalTop, 118, though it was added later, yet after
    // the declared Home_PartySelect, 108. Home_Diary is absent, so a refused mode leaves no entry
    // behind.
    EXPECT_EQ(order, (std::vector<std::string_view>{"Transit_None", "Home_HomeTop", "Home_PartySelect", "Home_Almanac",
                                                    "Home_JournalTop"}));
    EXPECT_EQ(table.Find("Home_JournalTop")->value, 118);
    // Once read, a name added later would be missing from the table.
    EXPECT_EQ(refusal("Home_Late", 140).find("after the names were read") != std::string::npos, true);
}

TEST(TransitModes, ARecordReadsItsModesByNameOrNumber) {
    using Row = TransitModeData::TransitModeParamData;
    const auto row = FromJson<Row>(R"({"from":"Home_HomeTop","to":"Transit_None","marqueeId":"notice"})");
    EXPECT_EQ(row.from, transit::Home_HomeTop);
    EXPECT_EQ(row.to, transit::Transit_None);
    // A bare number is read as the mode that has it, and a record may leave out its other fields.
    EXPECT_EQ(FromJson<Row>(R"({"from":400})").from, transit::Gasha_GashaTop);
    EXPECT_THROW(FromJson<Row>(R"({"from":"Home_NoSuchPage"})"), JsonError);
}

} // namespace
} // namespace drevan
