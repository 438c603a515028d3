#include "data/save/save_data.h"

#include <gmock/gmock.h>

#include "areafight/area_fight_milestone.h"
#include "battle/flow/battle_milestone.h"
#include "data/save/game_state_xml.h"
#include "data/save/local_saved_objects.h"
#include "data/save/slot_data.h"
#include "engine/core/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"

namespace drevan {
namespace {

// printf SlotData | openssl dgst -sha256 -hmac 1
constexpr std::string_view kSlotKey = "7ca623c14436afdec1ce088a13c8a68062a8918e768d6f9594a8b75c5fc5a8d1";

SaveData& WithStored(std::string_view json) {
    Preferences::SetString(kSlotKey,
                           GameStateXML::EncryptRJ(json, Settings::Get("save.key"), Settings::Get("save.iv")));
    EXPECT_TRUE(SaveData::Get().LoadSlot());
    return SaveData::Get();
}

TEST(SaveData, ASetterSurvivesWithoutAnExplicitSave) {
    SaveData& save = SaveData::Get();
    save.SetBGMVolume(0.3f);
    save.SetSort(SortedList::UnitSell, 5);
    save.SetCharaFavorite(int64_t(1) << 60, 1);
    save.SetPartyName(4, "夜警", PartyMode::AreaFightEdit);
    save.SetUserName("unsaved");

    ASSERT_TRUE(save.LoadSlot());
    EXPECT_EQ(save.GetBGMVolume(), 0.3f);
    EXPECT_EQ(save.GetSort(SortedList::UnitSell), 5);
    EXPECT_TRUE(save.GetCharaFavorite(int64_t(1) << 60));
    EXPECT_EQ(save.GetPartyName(4, PartyMode::AreaFightSelect), "夜警");
    EXPECT_EQ(save.GetPartyName(4), "");
    EXPECT_EQ(save.UserName(), "");
}

TEST(SaveData, AnOldOrOddSlotReadsWithDefaults) {
    SaveData& save = WithStored(R"({"_battleSpeed":5,"_language":7,"_partyNames":["a",null],"_newUnit":null,
        "_friendSortFilter":{"_sort":99},"_invasionOrderListSortFilter":{"_sort":5},"_unitSellSortFilter":{"_sort":20}})");
    EXPECT_EQ(save.GetSEVolume(), 1);
    EXPECT_EQ(save.GetStoryPartyIndex(), 0);
    EXPECT_EQ(save.GetBattleSpeed(), 1);
    EXPECT_EQ(save.ABNLanguage(), "en");
    EXPECT_EQ(save.GetSort(SortedList::Friend), 2);
    EXPECT_EQ(save.GetSort(SortedList::OrderList), 4);
    EXPECT_EQ(save.GetSort(SortedList::UnitSell), 20);
    save.SetPartyName(9, "last");
    EXPECT_EQ(save.GetPartyName(0), "a");
}

TEST(SaveData, ADamagedSlotBecomesAFreshOne) {
    for (const char* stored : {"", "not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        Preferences::SetString(kSlotKey, stored);
        EXPECT_EQ(LocalSavedObjects::RetrieveUserId(), "") << stored;
        EXPECT_EQ(SaveData::Get().GetGraphicLevel(), 100) << stored;
    }
}

TEST(SaveData, TheVersionCheckRunsOnlyTheStepsThatAreDue) {
    SaveData& save = WithStored(R"({"_version":1,"_friendSortFilter":{"_sort":3},"_unitSellSortFilter":{"_sort":3}})");
    save.CheckVersion();
    save.LoadSlot();
    EXPECT_EQ(save.Version(), 2);
    EXPECT_EQ(save.GetSort(SortedList::Friend), 2);
    EXPECT_EQ(save.GetSort(SortedList::UnitSell), 3);
}

TEST(SaveData, MarksFollowWhatIsOwnedAndRead) {
    SaveData& save = WithStored(R"({"_charaMixAlert":[{"_no":1},{"_no":2},{"_no":3}]})");
    save.ClampMixAlert(std::array<int64_t, 2>{3, 9});
    EXPECT_THAT(save.GetMixAlert(), testing::ElementsAre(3));

    save.SetGDPR(std::array{GDPRMarkRead{1, 4}, GDPRMarkRead{1, 5}});
    EXPECT_FALSE(save.IsUpdateGDPR({1, 5}));
    EXPECT_TRUE(save.IsUpdateGDPR({1, 6}));
    EXPECT_TRUE(save.IsUpdateGDPR({2, 0}));
}

TEST(SaveData, DeletingTheSlotForgetsEveryFightItCouldResume) {
    // The resume records follow the stored slot information, which need not be the slot's own.
    constexpr int kOther = 327680;
    SlotData::SaveSlotInfo(kOther);
    for (const int slot : {SaveData::kSlotInfo, kOther}) {
        Preferences::SetString(BattleMilestone::CreateKey(slot), "stored");
        Preferences::SetString(AreaFightMilestone::CreateKey(slot), "stored");
    }
    SaveData::Get().Delete();
    for (const int slot : {SaveData::kSlotInfo, kOther}) {
        EXPECT_FALSE(BattleMilestone::IsExist(slot)) << slot;
        EXPECT_FALSE(AreaFightMilestone::IsExist(slot)) << slot;
    }
}

TEST(GameStateXML, ARecordSurvivesTheRoundTrip) {
    const SlotData slot = WithStored(R"({"_username":" <a & b> ","_charaFavorite":[{"_no":7,"_state":1}]})").slotData;
    EXPECT_EQ(ToJson(GameStateXML::DeserializeObject<SlotData>(GameStateXML::SerializeObject(slot))), ToJson(slot));
    EXPECT_ANY_THROW(GameStateXML::DeserializeObject<SlotData>("?"));
}

} // namespace
} // namespace drevan
