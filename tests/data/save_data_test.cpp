/*
 * Checks what the saved player slot gives back after it has been stored, damaged, migrated or
 * deleted. The usual path is a JSON text encrypted and put into Preferences under the slot's key,
 * then SaveData::LoadSlot, then the getters. SaveData, Preferences and Settings are reached
 * through static calls, so the tests share one state, and the helpers WithStored and Played bring
 * it to a known point. Tests that need real files open Paths on a temporary folder before they
 * construct an Engine, because the engine's store then lives in that folder.
 */
#include "data/save/save_data.h"

#include <gmock/gmock.h>

#include "areafight/area_fight_milestone.h"
#include "battle/flow/battle_milestone.h"
#include "data/save/game_state_xml.h"
#include "data/save/local_saved_objects.h"
#include "data/save/slot_data.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/scene/engine.h"
#include "engine/storage/paths.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"

#include <nlohmann/json.hpp>
#include <random>
#include <set>

namespace drevan {
namespace {

// printf SlotData | openssl dgst -sha256 -hmac 1
constexpr std::string_view kSlotKey = "7ca623c14436afdec1ce088a13c8a68062a8918e768d6f9594a8b75c5fc5a8d1";

// The default key is looked up again at each call, so an overridden setting takes effect here too.
// Passing another key gives well-formed text that the slot's reader cannot decrypt.
std::string Encrypted(std::string_view json, std::string_view key = Settings::Get("save.key")) {
    return GameStateXML::EncryptRJ(json, key, Settings::Get("save.iv"));
}

// Goes round the setters and writes the stored text itself, so a test can hold values no setter
// would produce. The result refers to the shared SaveData, and the next load replaces what it
// holds.
SaveData& WithStored(std::string_view json) {
    Preferences::SetString(kSlotKey, Encrypted(json));
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns one.
    EXPECT_TRUE(SaveData::Get().LoadSlot());
    return SaveData::Get();
}

// Reloading throws away what is only in memory, so a value that comes back was stored by its
// setter. The user name is the counterexample: SetUserName alone stores nothing, and it reads
// empty after the load.
TEST(SaveData, ASetterSurvivesWithoutAnExplicitSave) {
    SaveData& save = SaveData::Get();
    save.SetBGMVolume(0.3f);
    save.SetSort(SortedList::UnitSell, 5);
    // An id of 2^60 does not fit in 32 bits, so a narrowing anywhere between the setter and the
    // stored text would lose this mark.
    save.SetCharaFavorite(int64_t(1) << 60, 1);
    save.SetPartyName(4, "夜警", PartyMode::AreaFightEdit);
    save.SetUserName("unsaved");

    ASSERT_TRUE(save.LoadSlot());
    EXPECT_EQ(save.GetBGMVolume(), 0.3f);
    EXPECT_EQ(save.GetSort(SortedList::UnitSell), 5);
    EXPECT_TRUE(save.GetCharaFavorite(int64_t(1) << 60));
    // Written under AreaFightEdit and read under AreaFightSelect: the two modes share their names,
    // while the default mode on the next line has its own and stays empty.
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
    // Each list has its own range of sorts. 99 is refused for friends and reads as 2, 5 is refused
    // for the order list and reads as 4, and 20 is accepted for units for sale.
    EXPECT_EQ(save.GetSort(SortedList::Friend), 2);
    EXPECT_EQ(save.GetSort(SortedList::OrderList), 4);
    EXPECT_EQ(save.GetSort(SortedList::UnitSell), 20);
    // The stored array has two entries, the second of them null. Setting index 9 has to lengthen
    // it without losing the name at index 0.
    save.SetPartyName(9, "last");
    EXPECT_EQ(save.GetPartyName(0), "a");
}

TEST(SaveData, ADamagedSlotBecomesAFreshOne) {
    // The texts fail at different depths: nothing at all, characters outside base64, and valid
    // base64 that decodes to three and to sixteen bytes.
    for (const char* stored : {"", "not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        Preferences::SetString(kSlotKey, stored);
        EXPECT_EQ(LocalSavedObjects::RetrieveUserId(), "") << stored;
        EXPECT_EQ(SaveData::Get().GetGraphicLevel(), 100) << stored;
    }
}

/// A player with an account, whose last two saves differ in their volumes.
SaveData& Played() {
    SaveData& save = SaveData::Get();
    save.SetAgreement(true);
    LocalSavedObjects::SaveUserIdAndUuid("4021", "4d1c-uuid", "Wren");
    save.SetBGMVolume(0.3f);
    // Must come after the BGM volume. Each setter saves, so the last save has 0.3 and 0.5, and the
    // one before it has 0.3 and the default 1. The tests tell the two saves apart by this volume.
    save.SetSEVolume(0.5f);
    return save;
}

// A failure here is reported at a line of this helper, so callers that loop add a SCOPED_TRACE to
// show which case it was.
void ExpectTheAccount(const SaveData& save) {
    EXPECT_EQ(save.UserId(), "4021");
    EXPECT_EQ(save.UUID(), "4d1c-uuid");
    EXPECT_EQ(save.UserName(), "Wren");
    EXPECT_TRUE(save.GetAgreement());
}

TEST(SaveData, TheAccountSurvivesAnyDamageToTheSlot) {
    using Document = nlohmann::json;
    SaveData& save = Played();
    // Taken before the loops, which overwrite the stored text; the cuts and flipped bits further
    // down start from this copy.
    const std::string stored = Preferences::GetString(kSlotKey);
    const Document last = Document::parse(ToJson(save.slotData));
    const Document defaults = Document::parse(ToJson(SlotData()));

    // Each member of the wrong type or out of range: the others are read as they were, and that one keeps its default
    // unless it can still be read. The account is the one kept apart.
    const std::set<std::string> identity = {"_deviceid", "_uuid",       "_userid",   "_username",
                                            "_inherit",  "_facebookId", "_agreement"};
    int damaged = 0;
    for (const auto& [name, value] : last.items()) {
        // An object, a number past 32 bits (2^40) and a string. One of them may be legal for a
        // given member, as the string is for a name, so the expected value is worked out and not
        // assumed to be the default.
        for (const Document& wrong : {Document{{"x", {1}}}, Document(std::int64_t{1} << 40), Document("text")}) {
            SCOPED_TRACE(name + " = " + wrong.dump());
            Document slot = last;
            slot[name] = wrong;
            // Encrypted properly with the current key, so decryption succeeds and the JSON member
            // is the one thing wrong.
            Preferences::SetString(kSlotKey, Encrypted(slot.dump()));
            ASSERT_TRUE(save.LoadSlot());
            ExpectTheAccount(save);
            // Reads the member in a slot of its own to learn what the reader makes of the value.
            // If that works, its result is expected; if it fails, the default is. Members of the
            // account are expected unchanged in either case.
            const auto alone = TryFromJson<SlotData>(Document{{name, wrong}}.dump());
            const Document expected = identity.contains(name) ? last[name]
                                      : alone                 ? Document::parse(ToJson(*alone))[name]
                                                              : defaults[name];
            Document read = Document::parse(ToJson(save.slotData));
            EXPECT_EQ(read[name], expected);
            // With the tested member put back, comparing the whole document shows that the bad
            // value disturbed no other member.
            read[name] = last[name];
            EXPECT_EQ(read, last);
            ++damaged;
        }
    }

    // The slot unreadable as a whole: the one before it, and the account as ever.
    std::vector<std::pair<std::string, std::string>> wholly = {
        {"empty", ""}, {"another key", Encrypted(last.dump(), "0123456789abcdef")}};
    // Steps of ten cut both on and off base64's groups of four characters: 20 is on a boundary, 10
    // and 30 are not. The full length is never reached, so each text really is shortened.
    for (size_t length = 0; length < stored.size(); length += 10) {
        wholly.emplace_back("cut at " + std::to_string(length), stored.substr(0, length));
    }
    // The seed is fixed and the standard defines this generator's output, so a failing round can
    // be repeated.
    std::mt19937 random(29);
    for (int round = 0; round < 10; ++round) {
        std::string flipped = stored;
        for (int bit = 0; bit < 40; ++bit) {
            flipped[random() % flipped.size()] ^= char(1 << (random() % 8));
        }
        wholly.emplace_back("40 flipped bits, round " + std::to_string(round), flipped);
    }
    for (const auto& [what, text] : wholly) {
        SCOPED_TRACE(what);
        Preferences::SetString(kSlotKey, text);
        ASSERT_TRUE(save.LoadSlot());
        ExpectTheAccount(save);
        EXPECT_EQ(save.GetBGMVolume(), 0.3f);
        // The 0.5 was in the slot that can no longer be read. Reading 1 shows that the values came
        // from the save before it.
        EXPECT_EQ(save.GetSEVolume(), 1);
        ++damaged;
    }
    // Keeps the test from passing when the loops have run over next to nothing.
    EXPECT_GT(damaged, 30);

    // A damaged slot is never kept as the one before: saving over it keeps the last good one.
    save.SetCVVolume(0.7f);
    // The save just made replaced the last damaged text. Blanking it forces the load back to the
    // earlier copy, which still has the BGM volume of 0.3 but not the new CV volume.
    Preferences::SetString(kSlotKey, "");
    save.LoadSlot();
    EXPECT_EQ(save.GetBGMVolume(), 0.3f);
    EXPECT_EQ(save.GetCVVolume(), 1);
    ExpectTheAccount(save);
}

TEST(SaveData, TheAccountOutlivesTheStoreAndGoesOnlyWithTheSlot) {
    namespace fs = std::filesystem;
    const TemporaryDirectory folder;
    Paths::Open(folder.path());
    const fs::path store = folder.path() / "preferences.sqlite";
    {
        const Engine engine;
        // The engine's scope closes here, so the store is no longer in use when its file is cut.
        Played();
    }
    EXPECT_EQ(fs::status(folder.path() / "identity-1").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A store cut short, then a folder in its place: nothing of the slot is left, but the account is.
    fs::resize_file(store, 100);
    // SQLite can keep recent writes in the -wal file beside the database. Left in place, it could
    // bring back content that the cut was meant to remove.
    fs::remove(store.string() + "-wal");
    // The order matters: the first pass needs the shortened file, which the second replaces with a
    // folder.
    for (const bool isFolder : {false, true}) {
        SCOPED_TRACE(isFolder ? "a folder" : "cut short");
        if (isFolder) {
            fs::remove(store);
            fs::create_directory(store);
        }
        const Engine engine;
        SaveData& save = SaveData::Get();
        save.LoadSlot();
        ExpectTheAccount(save);
        EXPECT_EQ(save.GetBGMVolume(), 1);
        // A file cut short is still a place the store can work with, whereas a folder under its
        // name is not, and only that case is reported.
        EXPECT_EQ(Preferences::UnusableFile().has_value(), isFolder);
    }

    // Deleting the slot is the one way to lose the account.
    fs::remove(store);
    {
        const Engine engine;
        // Deleted under one engine and looked up under the next, so the account must be gone from
        // disk and not just from memory.
        SaveData::Get().Delete();
    }
    const Engine engine;
    EXPECT_EQ(SaveData::Get().UUID(), "");
    EXPECT_FALSE(SaveData::Get().GetAgreement());
    Paths::Close();
}

TEST(SaveData, AnotherSaveKeyInTheDataFolderKeepsTheAccount) {
    const TemporaryDirectory folder;
    Paths::Open(folder.path());
    {
        const Engine engine;
        Played();
    }
    Paths::Close();
    // Another install's settings, copied in: the slot that the build's key wrote still reads, and is written anew.
    WriteFileAtomic(folder.path() / "settings.conf", "save.key = Zx8@Lq4!Vn7#Rb2*\n");
    // The first launch reads the slot written with the former key, and the second reads what the
    // first one wrote.
    for (int launch = 0; launch < 2; ++launch) {
        Paths::Open(folder.path());
        const Engine engine;
        SaveData& save = SaveData::Get();
        EXPECT_TRUE(save.LoadSlot());
        ExpectTheAccount(save);
        // Setting a value saves the slot, which is what writes it again under the key now in
        // force.
        save.SetBGMVolume(0.25F);
        Paths::Close();
    }
    // The override outlives the folder. Left in place, it would change the key that Encrypted
    // picks up in later tests.
    Settings::ClearOverrides();
}

TEST(SaveData, TheVersionCheckRunsOnlyTheStepsThatAreDue) {
    // Sort 3 where the defaults are 2 (friends) and 8 (units for sale), and one guide pop-up already shown.
    const struct {
        // Below 1 both steps run, at 1 only the friends' step, and from 2 on neither. A slot of
        // version 3 still ends at 2.
        int format;
        bool listsReset;
        bool friendsReset;
    } cases[] = {{0, true, true}, {-3, true, true}, {1, false, true}, {2, false, false}, {3, false, false}};
    for (const auto& [format, listsReset, friendsReset] : cases) {
        SaveData& save = WithStored(fmt::format(
            R"({{"_version":{},"_friendSortFilter":{{"_sort":3}},"_unitSellSortFilter":{{"_sort":3}},"_descriptionPopup":[7]}})",
            format));
        save.CheckVersion();
        // Loading again after the check shows that its changes were stored and not merely made in
        // memory.
        save.LoadSlot();
        EXPECT_EQ(save.Version(), 2) << format;
        EXPECT_EQ(save.GetSort(SortedList::Friend), friendsReset ? 2 : 3) << format;
        EXPECT_EQ(save.GetSort(SortedList::UnitSell), listsReset ? 8 : 3) << format;
        EXPECT_EQ(save.GetDescriptionPopup(7), !listsReset) << format;
    }
}

TEST(SaveData, MarksFollowWhatIsOwnedAndRead) {
    SaveData& save = WithStored(R"({"_charaMixAlert":[{"_no":1},{"_no":2},{"_no":3}]})");
    save.ClampMixAlert(std::array<int64_t, 2>{3, 9});
    // Of the marks 1, 2 and 3 only 3 is among the owned ids. The owned 9 had no mark and does not
    // gain one.
    EXPECT_THAT(save.GetMixAlert(), testing::ElementsAre(3));

    save.SetGDPR(std::array{GDPRMarkRead{1, 4}, GDPRMarkRead{1, 5}});
    EXPECT_FALSE(save.IsUpdateGDPR({1, 5}));
    EXPECT_TRUE(save.IsUpdateGDPR({1, 6}));
    // A first number without any mark counts as updated, even with a second number of 0.
    EXPECT_TRUE(save.IsUpdateGDPR({2, 0}));
}

TEST(SaveData, DeletingTheSlotForgetsEveryFightItCouldResume) {
    // The resume records follow the stored slot information, which need not be the slot's own.
    constexpr int kOther = 327680;
    // Makes the stored slot information differ from kSlotInfo, so records under both numbers must
    // be gone after the deletion.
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

TEST(SaveData, AFightsRecordIsErasedOrLeftButNeverFailsWhatFollowsTheFight) {
    const TemporaryDirectory folder;
    std::filesystem::create_directory(folder.path() / "preferences.sqlite");
    Paths::Open(folder.path());
    {
        const Engine engine;
        // Without an unusable store the calls below would succeed anyway and prove nothing.
        ASSERT_TRUE(Preferences::UnusableFile());
        EXPECT_NO_THROW(BattleMilestone().Save(SaveData::kSlotInfo, 0));
        EXPECT_NO_THROW(BattleMilestone::Delete(SaveData::kSlotInfo));
        EXPECT_NO_THROW(AreaFightMilestone::Delete(SaveData::kSlotInfo));
    }
    Paths::Close();
}

TEST(GameStateXML, ARecordSurvivesTheRoundTrip) {
    // The name has markup characters and blanks at both ends, which XML loses unless they are
    // escaped and kept. The slot is copied out of SaveData, so later loads cannot change it.
    const SlotData slot = WithStored(R"({"_username":" <a & b> ","_charaFavorite":[{"_no":7,"_state":1}]})").slotData;
    EXPECT_EQ(ToJson(GameStateXML::DeserializeObject<SlotData>(GameStateXML::SerializeObject(slot))), ToJson(slot));
    // Unlike loading a slot, which falls back to defaults, reading a malformed record throws.
    EXPECT_ANY_THROW(GameStateXML::DeserializeObject<SlotData>("?"));
}

} // namespace
} // namespace drevan
