/*
 * Follows player data from the sandbox server's answers into the hub, the player and the features
 * that take a part of it. Most tests log in, change the answer on the server or in memory, apply
 * it with ApplyGetPlayerData and look at what was replaced and what was kept. Others drive the
 * full download through its dialogs, or compare the answers of purchases and recoveries with that
 * of the player data call. The hub's state carries over from step to step within a test, so the
 * order of the steps matters.
 */
#include "units/player/player_data.h"

#include "areafight/server/area_fight_calls.h"
#include "battle/flow/battle_info.h"
#include "data/save/save_data.h"
#include "gacha/gacha_lineup.h"
#include "gacha/shop/model/exchange_calls.h"
#include "gacha/shop/model/item_shop_calls.h"
#include "home/home_data.h"
#include "invasion/model/invasion_info.h"
#include "shell/heard_answer.h"
#include "shell/logged_in_fixture.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects.h"
#include "story/quests/quest_data.h"
#include "support/expected_errors.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/modes/title.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"
#include "units/player/player_data_call.h"

namespace drevan {
namespace {

using PlayerDataTest = LoggedInFixture;
using PlayerDataAnswersTest = Hearing<LoggedInFixture>;

// Gives one id for each place, in order, with 0 for an empty place, so that a comparison shows
// gaps as well as units.
std::vector<int> UnitIds(const PlayerData::CharaParams& units) {
    std::vector<int> ids;
    for (const auto& unit : units) {
        ids.push_back(unit ? unit->unitInfo->unitId : 0);
    }
    return ids;
}

TEST_F(PlayerDataTest, ALoginFillsTheHub) {
    LogIn("ranked");
    EXPECT_EQ(Hub().UserInfoData().rank, 12);
    EXPECT_EQ(Hub().GetPossess(ItemKind::Money, 0).num, 1'234'567);
    EXPECT_EQ(Hub().GetPossessZoPoint(), 50);
    EXPECT_EQ(Hub().GetItemPossess(ItemKind::Ticket, 3001).num, 0);
    EXPECT_EQ(Hub().GetUnitPossessionNum(false), "30/100");
    // The shown amount is capped: 1'000'000 friend points are displayed as 99'999.
    EXPECT_EQ(Hub().GetMaxDisplayValue(ItemKind::FriendPoint, 1'000'000), 99'999);
    EXPECT_GT(Hub().gameParams->friends.maxFriendRequest, 0);
    EXPECT_EQ(Player().presentCount(), 6);
    EXPECT_EQ(Await(QvApi::Call_player_getuserdata)->player->rank, 12);

    ASSERT_EQ(Player().PartyDatas.size(), 10);
    EXPECT_EQ(Hub().GetPartyData(), Player().SelectQuestPartyData());
    EXPECT_EQ(UnitIds(Hub().GetPartyCharaParam()), (std::vector{1, 3, 5, 7, 11, 13}));

    const QuestManagerData& quests = *Hub().questData;
    // Kept from the server, not left at 0, else every daily group would be refused.
    EXPECT_EQ(quests.lastDailySneakLimit, 3);
    ASSERT_EQ(quests.storyQuest.size(), 2);
    const QuestGroupData& chapter = *quests.storyQuest.front();
    EXPECT_EQ(chapter.name, "The Low Quay");
    EXPECT_EQ(chapter.category, int(QuestType::Story));
    EXPECT_TRUE(chapter.normal.at(2)->IsCleared());
    EXPECT_EQ(chapter.normal.at(2)->sessionList.size(), 3);
    EXPECT_EQ(chapter.hard.at(0)->trophyDatas.size(), 3);
    EXPECT_TRUE(chapter.hard.at(0)->IsQuestOpen());
}

TEST_F(PlayerDataTest, AnAnswerWithPartsMissingKeepsWhatWasThere) {
    LogIn();
    const auto quests = Hub().questData;
    const auto answer = Await(QvApi::Call_login_home);
    answer->quests = nullptr;
    answer->eventMessage = nullptr;
    answer->items.reset();
    answer->player->currentAreaFightDeckNo = 9;
    // Deck numbers count from 1, so deck 2 is the party at index 1 below.
    answer->player->currentDeckNo = 2;
    const int64_t gone = 987'654'321;
    // The alert is put on a serial that none of the player's units has. Applying an answer clears
    // such alerts, but only when it brings a list of units to compare with.
    SaveData::Get().AddMixAlert(gone);
    // The list is dropped from a copy, because the second application needs the same answer with
    // its units still in it.
    auto withoutUnits = *answer;
    withoutUnits.units.reset();
    Hub().ApplyGetPlayerData(withoutUnits);
    EXPECT_TRUE(SaveData::Get().IsMixAlert(gone)) << "no list of units says that one is gone";
    Hub().ApplyGetPlayerData(*answer);

    EXPECT_EQ(Hub().questData, quests);
    EXPECT_EQ(Hub().GetPossessZoPoint(), 50);
    EXPECT_EQ(Player().SelectQuestPartyData(), Player().PartyDatas.at(1));
    EXPECT_FALSE(SaveData::Get().IsMixAlert(gone)) << "the answer's units leave that one out";
}

// The gachas, the quests and the invasion's state are places of the answer that those features register.
TEST_F(PlayerDataTest, TheLoginHandsTheGachasTheLabsCountsAndTheInvasionToTheirFeatures) {
    // The patch changes the server's answer to the player data call, so it has to be in place
    // before LogIn fetches that answer.
    server.Command(R"(patch player/getdata {"gachas":[{"no":3,"name":"Harbour Lights"},{"no":5,"name":"Low Tide"}],)"
                   R"("labo":{"Designated":{"R":2,"SR":4,"SSR":6}},)"
                   R"("invasionInfo":{"eventBannerUrl":"siege.png","reachRewardBadge":2}})");
    LogIn();
    ASSERT_EQ(Gachas().gashaDatas.size(), 2);
    EXPECT_EQ(Gachas().gashaDatas[1]->no, 5);
    EXPECT_EQ(Gachas().gashaDatas[1]->name, "Low Tide");
    EXPECT_EQ(Hub().homeData->laboNeedItemCount.Designated.SR, 4);
    EXPECT_TRUE(Invasion().IsInitialized());
    EXPECT_EQ(Invasion().eventBannerUrl, "siege.png");
    EXPECT_EQ(Invasion().reachedRewardCount, 2);

    server.Command(R"(patch player/getdata {"gachas":null,"invasionInfo":null})");
    Hub().ApplyGetPlayerData(*Await(QvApi::Call_login_home));
    EXPECT_TRUE(Gachas().gashaDatas.empty()) << "each login lists the gachas afresh";
    EXPECT_EQ(Invasion().eventBannerUrl, "siege.png") << "an answer without the invasion's state keeps it";
}

// Without the player the answer would make one of rank 0 who can hold no unit, and the box would seem to run over.
TEST_F(PlayerDataTest, PlayerDataWithoutThePlayerIsAnAnswerThatCannotBeRead) {
    // The player is required of a successful answer alone: with res 0 a null player throws, while
    // an answer with the error code 102 is read without one.
    EXPECT_THROW(ApiAdapter::Read<Response_home_login>(R"({"res":"0","player":null})"), JsonError);
    EXPECT_NO_THROW(ApiAdapter::Read<Response_home_login>(R"({"res":"102"})"));

    LogIn("ranked");
    server.Command(R"(patch player/getdata {"player":null})");
    // The unreadable answer ends in a dialog and not in an exception here. Nothing of it is
    // applied, so the rank and the unit count stay those of the login.
    Hub().ReloadHome();
    StepUntil(DialogManager::IsOpenDialog);
    EXPECT_EQ(Player().userData.rank, 12);
    EXPECT_EQ(Hub().GetUnitPossessionNum(false), "30/100");
}

TEST_F(PlayerDataTest, TheLoginBonusRecordReachesTheHomeDataAndTheCountersAreRead) {
    LogIn("new");
    server.Command(R"(patch player/getdata {"achievement":{"achieveRewardCount":4},"invasionId":7,)"
                   R"("loginBonusData":{"id":3,"totalDays":7,"resource":"sheet_03","title":"Week of the Quay",)"
                   R"("itemDatas":[{"id":1,"days":2,"openType":1,)"
                   R"("item":{"category":1,"itemId":3001,"amount":5,"itemLevel":0}}]}})");
    const auto answer = Await(QvApi::Call_login_home);
    // The nested achieveRewardCount of the patch is what availableAchievementCount() reports.
    EXPECT_EQ(answer->achievement.availableAchievementCount(), 4);
    EXPECT_EQ(answer->invasionId, 7);
    Hub().ApplyGetPlayerData(*answer);

    const LoginBonusData& bonus = Hub().homeData->loginBonusData;
    EXPECT_EQ(bonus.id, 3);
    EXPECT_EQ(bonus.totalDays, 7);
    EXPECT_EQ(bonus.resource, "sheet_03");
    EXPECT_EQ(bonus.title, "Week of the Quay");
    ASSERT_EQ(bonus.itemDatas.size(), 1);
    EXPECT_EQ(bonus.itemDatas[0].days, 2);
    EXPECT_EQ(bonus.itemDatas[0].openType, 1);
    EXPECT_EQ(bonus.itemDatas[0].item.itemId, 3001);
    EXPECT_EQ(bonus.itemDatas[0].item.amount, 5);

    server.Command(R"(patch player/getdata {"loginBonusData":null})");
    Hub().ApplyGetPlayerData(*Await(QvApi::Call_login_home));
    EXPECT_EQ(Hub().homeData->loginBonusData.id, 0) << "each download replaces the record";
}

TEST_F(PlayerDataTest, TheUnitListIsRebuiltOnlyForNewRecordsAndThePictureBookOnlyGrows) {
    LogIn("new");
    // The first number is the serial, by which GetCharaParam finds a unit, and the second is the
    // unit id that UnitIds returns. The new list has another length than the one from the login,
    // so it keeps the order given here.
    ServerUnitList units = {std::make_shared<PlayerUnitInfo>(9, 2, 1), std::make_shared<PlayerUnitInfo>(8, 1, 1)};
    Player().SetUnitList(units);
    EXPECT_EQ(UnitIds(Player().CharaParamList()), (std::vector{2, 1}));
    // The login has already entered its six units. Unit 1 is among them and is not entered twice,
    // unit 2 is added at the end, and units missing from the new list stay in the book.
    EXPECT_EQ(Player().PictureBooks.unit, (std::vector{1, 3, 5, 7, 11, 13, 2}));

    // Passing the same records again must keep the unit objects: the comparison is between
    // pointers, so a rebuilt unit would fail it even with equal values.
    const auto kept = Player().GetCharaParam(9);
    Player().SetUnitList(units);
    EXPECT_EQ(Player().GetCharaParam(9), kept);

    // A clone has the same contents but is another record, and that is enough to have the list
    // rebuilt.
    units[0] = units[0]->Clone();
    Player().SetUnitList(units);
    EXPECT_EQ(UnitIds(Player().CharaParamList()), (std::vector{1, 2})) << "a list of the same length is sorted";

    // The parties refer to units by serial, and those from the login are no longer in the list.
    // All six places therefore come back empty, which UnitIds gives as 0.
    Player().ResetPartyData();
    EXPECT_EQ(UnitIds(Hub().GetPartyCharaParam()), std::vector<int>(6)) << "serials that are gone leave their places";
}

TEST_F(PlayerDataTest, OnlyCountersOfANoticeThatAreNotNegativeReachTheBadges) {
    std::vector<int> presents;
    Player().presentCallback = [&](int count) { presents.push_back(count); };
    const auto notice = [](int count) {
        // One count fills the counters of presents, friend requests and achievements alike, so
        // each call tests all three.
        Hub().UpdateNotice(std::make_shared<UpdateNotice>(UpdateNotice{0, count, {}, count, count}));
    };
    notice(3);
    // Neither a negative count nor a missing notice changes anything: the counters stay at 3 and
    // the present callback is not called. Zero is a real count, so notice(0) below clears the
    // badge and is reported, which gives the calls 3 and 0.
    notice(-1);
    Hub().UpdateNotice(nullptr);
    EXPECT_TRUE(Player().hasFriendRequest());
    EXPECT_EQ(Player().AchievementNum(), 3);
    notice(0);
    EXPECT_FALSE(Player().hasFriendRequest());
    EXPECT_EQ(presents, (std::vector{3, 0}));
}

TEST_F(PlayerDataTest, PartyNumbersThatWereNeverStoredFollowTheServer) {
    Player().userData.currentDeckNo = 2;
    Player().userData.currentAreaFightDeckNo = 3;
    // An index of 0 stands for one that was never stored, so the quest party falls back to the
    // current deck number, 2.
    SaveData::Get().SetStoryPartyIndex(0);
    EXPECT_EQ(Hub().GetPartyIndex(PartyMode::PvPEdit), 2);
    EXPECT_EQ(Hub().GetPartyIndex(PartyMode::AreaFightEdit), 3);

    // The raid modes share one index: 4 is saved under RaidSelect and found again under
    // RaidSceneEdit.
    Hub().SavePartyIndex(PartyMode::RaidSelect, 4);
    Hub().SavePartyIndex(PartyMode::QuestEdit, 7);
    // Loading the slot again separates what was stored from what was merely set. The raid index 4
    // is still there, but the quest index 7 is not, and the deck number 2 answers in its place.
    SaveData::Get().LoadSlot();
    EXPECT_TRUE(Hub().CheckPartyIndex(PartyMode::RaidSceneEdit, 4));
    EXPECT_EQ(Hub().GetPartyIndex(PartyMode::QuestEdit), 2);
}

TEST_F(PlayerDataTest, OnlyABoxThatHasRunOverStopsThePlayer) {
    LogIn("ranked");
    // The account holds 30 units. A limit of 30 is a full box, shown in red but not yet run over;
    // a limit of 29 is exceeded.
    Player().userData.unitMaxNo = 30;
    EXPECT_FALSE(Player().userData.MaxSearchPossession());
    EXPECT_EQ(Hub().GetUnitPossessionNum(false), "<color=red>30</color>/30");
    Player().userData.unitMaxNo = 29;
    EXPECT_TRUE(Player().userData.MaxSearchPossession());
    // MaxSearchPossession is more than a query: when the box has run over it also opens the
    // dialog.
    EXPECT_TRUE(DialogManager::IsOpenDialog());
}

// Runs DownloadFull with four callbacks that each append a word to `calls`, so a test can compare
// which of them ran and in what order. The words end in a space to keep them apart, and they pile
// up over several downloads in one test.
class FullDownloadTest : public LoggedInFixture {
protected:
    void Begin(TransitMode mode = transit::Title_TitleDownloadData) {
        const auto note = [this](const char* word) { return [this, word] { calls += word; }; };
        Hub().StartRoutine(
            Hub().DownloadFull(mode, note("accept "), note("nothing "), note("cancel "), note("error ")));
    }

    // Waits for a dialog and presses the given button on it, passed as a pointer to the member
    // function. The frames before the press let the dialog settle, and those after it let the
    // consequences run before the test looks at them.
    void Answer(void (DialogBase::*button)()) {
        StepUntil(DialogManager::IsOpenDialog);
        engine.StepFrames(30);
        std::invoke(button, *DialogManager::GetActiveDialog());
        engine.StepFrames(30);
    }

    std::string calls;
};

TEST_F(FullDownloadTest, TheTablesLoadOnlyAfterTheDownloadIsAcceptedAndLaterWithoutAsking) {
    // Authenticate is used without the rest of LogIn, which would already have loaded the master
    // data that the download is to bring.
    Authenticate();
    Begin();
    Answer(&DialogBase::onClickNo);
    EXPECT_FALSE(Hub().isDownloadAssetBundle);

    Begin();
    Answer(&DialogBase::onClickYes);
    StepUntil([] { return Hub().isMasterDataLoaded; });

    // The reboot sets isMasterDataLoaded back to false; without it the next wait would pass at
    // once on the old value. The archives are already there, so this third download opens no
    // dialog to answer and reports "nothing".
    Hub().RebootInitialize();
    Begin();
    StepUntil([] { return Hub().isMasterDataLoaded; });
    EXPECT_EQ(calls, "cancel accept nothing ");
}

TEST_F(FullDownloadTest, AManifestOrTablesThatCannotBeHadEndInTheErrorWindow) {
    const ExpectedErrors errors;
    Authenticate();
    // With the manifest failing, the download stops before it can tell whether there is anything
    // to fetch, so "error" is the one callback.
    server.Command("http assets/manifest/* 500 always");
    Begin();
    Answer(&DialogBase::onClickClose);
    EXPECT_EQ(calls, "error ");

    server.Command("mend");
    // This time the manifest arrives and the tables fail. The run therefore reports "nothing" for
    // the archives first and "error" for the tables after it.
    server.Command("http assets/table 404 always");
    Begin(transit::Transit_None);
    Answer(&DialogBase::onClickClose);
    EXPECT_EQ(calls, "error nothing error ");
    EXPECT_FALSE(Hub().isMasterDataLoaded);
}

// A purchase and a recovery answer with the whole player data, each in a record of its own: what they share is read
// as the player data call reads it, and applied as that call's answer is.
TEST_F(PlayerDataAnswersTest, EachAnswerThatBringsThePlayerDataWholeReadsItIntoItsOwnRecord) {
    LogIn("ranked");
    const auto data = Hear(QvApi::Call_login_home);
    const std::vector<std::string> whole = data.Members();
    // Checking both ends guards the comparisons below, which would mean little if the list of
    // members were empty or cut short.
    EXPECT_EQ(whole.front(), "player");
    EXPECT_EQ(whole.back(), "invasionInfo");
    ExpectReadWhole(data);
    // Exchanges and shop purchases bring two lists besides the player data, and these come after
    // the shared members. The recovery brings none, so it is compared with `whole` itself.
    auto withLists = [&whole] {
        std::vector<std::string> members = whole;
        members.insert(members.end(), {"exchange", "userExchangeInfo"});
        return members;
    };

    /// The answer applied leaves the player as the next player data call finds it, with that item changed by the call.
    const auto expectApplied = [this](const PlayerDataResponse& answer, int item, int change) {
        // The server has already carried out the call, but the hub learns of it when the answer is
        // applied in the next line. The count read here is therefore still the one from before the
        // call.
        const int before = Player().GetItemPossessionFromId(item);
        Hub().ApplyGetPlayerData(answer);
        const int jewel = Player().userData.jewel, coin = Player().userData.coin;
        const int owned = Player().GetItemPossessionFromId(item);
        EXPECT_EQ(owned, before + change) << item;
        // Fetching the player data afresh must change nothing: had the answer left out or misread
        // a value, the server's own figures would now differ from the remembered ones.
        Hub().ApplyGetPlayerData(*Await(QvApi::Call_login_home));
        EXPECT_EQ(Player().userData.jewel, jewel);
        EXPECT_EQ(Player().userData.coin, coin);
        EXPECT_EQ(Player().GetItemPossessionFromId(item), owned);
    };

    Request_exchange_deal exchange;
    exchange.exchangeItemId = 101;
    exchange.exchangeItemNum = 2;
    const auto exchanged = Hear(QvApi::Call_player_exchange_deal, exchange);
    EXPECT_EQ(exchanged.Members(), withLists());
    ExpectReadWhole(exchanged);
    expectApplied(*exchanged.record, 4001, 2);

    Request_item_deal purchase;
    purchase.shopItemId = 1;
    const auto bought = Hear(QvApi::Call_player_item_deal, purchase);
    EXPECT_EQ(bought.Members(), withLists());
    ExpectReadWhole(bought);
    expectApplied(*bought.record, 6001, 5);

    // The item is set to 0 on the server and applied to the hub, because expectApplied takes its
    // starting count from the hub. The recovery then has to bring it from 0 to 5.
    server.Command("set items/37 [9101,0]");
    Hub().ApplyGetPlayerData(*Await(QvApi::Call_login_home));
    const auto recovered = Hear(QvApi::Call_areafight_recover, Request_areafight_recover(3, 3));
    EXPECT_EQ(recovered.Members(), whole);
    ExpectReadWhole(recovered);
    expectApplied(*recovered.record, 9101, 5);
}

} // namespace
} // namespace drevan
