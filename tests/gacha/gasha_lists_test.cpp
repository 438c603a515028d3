/*
 * Checks how gachas are sorted into the lists a page shows, how many draws a balance pays for,
 * when a page must reload and which pictures a rarity gets. Small builders make gachas that differ
 * just in number, kind, time window or ticket item, and Numbers turns the resulting lists into
 * plain numbers to compare. The list tests pass their own time, while the reload test reads the
 * running clock. Possession comes from the shared player data, which the fixture fills before each
 * test.
 */
#include "gacha/hub/gasha_lists.h"

#include "api/time/time_manager.h"
#include "gacha/production/gasha_folder.h"
#include "gacha/production/gasha_production.h"
#include "shell/player/user_data.h"
#include "support/master_data_fixture.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

// Passed to BuildGashaLists as the present, so the tests can stand exactly on a boundary, such as
// an expiry equal to now.
constexpr int kNow = 1'800'000'000;

// The default window runs from 0 to the permanent time, so a gacha is open unless a test narrows
// it.
std::shared_ptr<GashaData> Gasha(int no, GashaType category, int release = 0, int expire = TimeManager::PermanentTime) {
    auto gasha = std::make_shared<GashaData>();
    gasha->no = no;
    gasha->category = category;
    gasha->releaseUtcTime = release;
    gasha->expireUtcTime = expire;
    return gasha;
}

std::shared_ptr<GashaData> Ticket(int no, int itemId) {
    auto gasha = Gasha(no, GashaType::TicketNormal);
    gasha->button1.spendItemCategory = GashaCategory::Item;
    gasha->button1.spendItemId = itemId;
    return gasha;
}

// A null entry becomes 0, a number no test gacha uses, so an expected list can also state where
// nulls end up.
std::vector<int> Numbers(const GashaDataList& list) {
    std::vector<int> numbers;
    for (const auto& gasha : list) {
        numbers.push_back(gasha ? gasha->no : 0);
    }
    return numbers;
}

class GashaListsTest : public MasterDataFixture {
protected:
    // Three of item 1002 and none of 1001: this difference is what puts one ticket gacha before
    // another in the tests below.
    GashaListsTest() { Player().SetItemList(std::vector<SeverItemData>{{.itemId = 1002, .category = 7, .amount = 3}}); }
};

TEST_F(GashaListsTest, TicketGachasStandAsOneEntryAndThoseHeldComeFirst) {
    const GashaLists lists = BuildGashaLists(
        {Gasha(1, GashaType::Premium), Ticket(2, 1001), Gasha(3, GashaType::Event), Ticket(4, 1002)}, kNow);
    // The first ticket gacha, 2, holds the place of both at index 1, and 4 takes no place here.
    // The ticket list has both, with 4 first because its item 1002 is held.
    EXPECT_EQ(Numbers(lists.normal), (std::vector{1, 2, 3}));
    EXPECT_EQ(lists.ticketGroupIndex, 1);
    EXPECT_EQ(Numbers(lists.tickets), (std::vector{4, 2}));

    GashaDataList tickets = {Ticket(5, 1001), nullptr, Ticket(6, 1002), Ticket(7, 1002), Ticket(8, 1001)};
    TicketGashaSort(tickets);
    // Within the held pair 6, 7 and the unheld pair 5, 8 the given order stays, so the sort must
    // be stable. The null goes last and must not be dereferenced while comparing.
    EXPECT_EQ(Numbers(tickets), (std::vector{6, 7, 5, 8, 0}));
}

TEST_F(GashaListsTest, TimesAndKindsDecideWhereAGachaGoes) {
    const GashaLists lists =
        BuildGashaLists({Gasha(1, GashaType::Friend, 0, kNow - 1), Gasha(2, GashaType::Premium, kNow + 60),
                         Gasha(3, GashaType::Tutorial), Gasha(4, GashaType(0)), Gasha(5, GashaType::Max),
                         Gasha(6, GashaType::Comeback, 0, kNow), Gasha(7, GashaType::Attachment)},
                        kNow);
    // Gacha 6 expires exactly at now and still counts as open, while 1, expired one second
    // earlier, appears in none of the lists.
    EXPECT_EQ(Numbers(lists.normal), (std::vector{6, 7}));
    EXPECT_EQ(Numbers(lists.tutorial), (std::vector{3, 4, 5}));
    EXPECT_EQ(Numbers(lists.notOpen), (std::vector{2}));
    // With no ticket gacha there is no group entry, and -1 says so where 0 would name a real
    // place.
    EXPECT_EQ(lists.ticketGroupIndex, -1);
}

TEST_F(GashaListsTest, WhatADrawSpendsIsCountedByItsKind) {
    UserData& user = Player().userData;
    user.friendPoint = 70;
    user.SetJewel(120, 20);
    EXPECT_EQ(GetUserItemCount(GashaCategory::Friend, 0), 70);
    EXPECT_EQ(GetUserItemCount(GashaCategory::Jewel, 0), 120);
    EXPECT_EQ(GetUserItemCount(GashaCategory::PurchaseJewel, 0), 20);
    EXPECT_EQ(GetUserItemCount(GashaCategory::Item, 1002), 3);
    EXPECT_EQ(GetUserItemCount(GashaCategory::Item, 1001), 0);
    // Kinds without a countable balance give -1, which differs from owning 0. GetGashaCount must
    // therefore cope with -1 as an owned amount, as its cases below do.
    EXPECT_EQ(GetUserItemCount(GashaCategory::Credit, 0), -1);
    EXPECT_EQ(GetUserItemCount(GashaCategory::None, 0), -1);

    // owned, price -> draws
    const std::tuple<int, int, int> cases[] = {{25, 10, 2}, {5, 10, 1}, {500, 10, 10}, {-1, 10, 1}, {7, 0, 1}};
    // The quotient is held between 1 and 10: 25 / 10 gives 2, 5 / 10 gives 0 and is raised to 1,
    // 500 / 10 gives 50 and is cut to 10. A price of 0 gives 1 without dividing.
    for (const auto& [owned, price, draws] : cases) {
        EXPECT_EQ(GetGashaCount(owned, price), draws) << owned << " / " << price;
    }
}

TEST(GashaTime, APageReloadsWhenAGachaOpensOrClosesButNotForAPermanentOne) {
    int reloads = 0;
    const Callback<void()> reload = [&reloads] { ++reloads; };
    const int now = TimeManager::GetNowUtcTime();
    // The margin of 100 keeps the result steady if the clock ticks between the calls. The second
    // list's gacha is not open yet either, but being permanent it asks for no reload, unlike the
    // one with an expiry further down.
    EXPECT_FALSE(GashaData::CheckOpenGashaTime({Gasha(1, GashaType::Premium, now + 100)},
                                               {Gasha(2, GashaType::Premium, now + 100)}, reload));
    EXPECT_TRUE(GashaData::CheckOpenGashaTime({Gasha(1, GashaType::Premium, now)}, {}, reload));
    EXPECT_TRUE(GashaData::CheckOpenGashaTime({Gasha(2, GashaType::Premium, 0, now - 1)}, reload));
    EXPECT_TRUE(GashaData::CheckOpenGashaTime({Gasha(2, GashaType::Premium, now + 100, now + 200)}, reload));
    // One call for each check that returned true, and none for the first.
    EXPECT_EQ(reloads, 3);
}

TEST(GashaFolderRarity, RaritiesFallIntoFourClasses) {
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {8, 3}, {0, 0}};
    for (const auto& [rarity, rarityClass] : cases) {
        // Rarities go in pairs, 1 and 2 to class 0 up to 7 and 8 to class 3, and 0 stays in class
        // 0 instead of falling below it.
        EXPECT_EQ(GashaFolder::RarityClass(rarity), rarityClass) << rarity;
    }
    EXPECT_EQ(GashaFolder::EffectName(7), "eff_hm0503_05");
    EXPECT_EQ(GashaFolder::EffectName(5), "eff_hm0502_04");
    EXPECT_EQ(GashaFolder::EffectName(4), "eff_hm0501_03");
}

TEST(GashaFolderRarity, AFolderShowsThePicturesOfItsRarityAndADrevanTheirSecondForm) {
    using Sprites = std::pair<std::string_view, std::string_view>;
    EXPECT_EQ(GashaProduction::FolderSprites(1, false), Sprites("Folder_openN", "Folder_closeN"));
    EXPECT_EQ(GashaProduction::FolderSprites(3, true), Sprites("Folder_openR2", "Folder_closeR2"));
    EXPECT_EQ(GashaProduction::FolderSprites(7, false), Sprites("Folder_openSSR", "Folder_closeSSR"));
    // The highest rarity holding a Drevan, one past the table, and a rarity below 1 stay on it.
    EXPECT_EQ(GashaProduction::FolderSprites(8, true), Sprites("Folder_openSSR2", "Folder_closeSSR2"));
    EXPECT_EQ(GashaProduction::FolderSprites(0, false), Sprites("Folder_openN", "Folder_closeN"));
}

} // namespace
} // namespace drevan
