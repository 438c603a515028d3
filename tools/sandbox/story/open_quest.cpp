/*
 * Opens, continues and abandons the one quest battle that an account can hold. A start stores the
 * battle with a new hash, and later calls reach it through RunningQuest by sending that hash back.
 * Start, continue and give-up each use up a token of their own kind, which the client has to
 * create first. The rolled waves stay in the stored battle, because a clear compares the reported
 * drops with them.
 */
#include "sandbox/story/open_quest.h"

#include "sandbox/core/chance.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/story/quest_book.h"
#include "sandbox/story/waves.h"

namespace drevan::sandbox {
namespace {

// Start gives "quest/0" and Clear "quest/3". Creating and using a token must build the same text,
// so reordering the enumerators changes the kind of tokens already handed out.
std::string TokenKind(QuestToken type) {
    return "quest/" + std::to_string(static_cast<int>(type));
}

Json CreateToken(Call& call) {
    // Clear is the upper bound because it is the last enumerator; one added after it would be out
    // of range here.
    const auto type = static_cast<QuestToken>(call.Int("tokenType", 0, static_cast<int>(QuestToken::Clear)));
    // A start token is asked for before there is a battle. The other kinds need the hash of the
    // open one.
    if (type != QuestToken::Start) {
        RunningQuest(call);
    }
    return {{"questToken", IssueToken(call.account(), TokenKind(type))}};
}

const Json& PlayableQuest(Call& call) {
    Account& account = call.account();
    const Json* quest = call.tables().Find("QuestTable", call.Int("questId"));
    // An unknown id gives a null pointer, so the pointer is tested before IsUnlocked reads the
    // row.
    Require(quest && IsUnlocked(account, *quest), QuestCode::NotOpen);

    const Json& group = GroupOf(call, *quest);
    // The client knows only two categories here: anything but an event, tutorial and raid
    // included, has to be sent as Story.
    const int category = group.at("category") == QuestCategory::Event ? QuestCategory::Event : QuestCategory::Story;
    Require(group.at("id") == call.Int("questGroupId") && category == call.Int("questCategory"), Malformed,
            "the quest is not of that group or category");
    // Only a clear uses up a quest that can be played once; one that was started and given up may
    // be tried again.
    Require(!group.value("playOnceOnly", false) || !account.State<QuestBook>().cleared.contains(quest->at("id")),
            QuestCode::Unplayable);
    Require(!IsDaily(group) || DailyPlaysLeft(account) > 0, QuestCode::Unplayable);
    Require(!IsUnitBoxFull(account), QuestCode::UnitBoxFull);
    return *quest;
}

/// Replaces a battle that is still open: a player who declines to resume one sends nothing.
Json Start(Call& call) {
    Account& account = call.account();
    UseQuestToken(call, QuestToken::Start);
    const Json& quest = PlayableQuest(call);

    QuestBook& book = account.State<QuestBook>();
    book.started.insert(quest.at("id").get<int>());
    // A daily play is counted at the start, and giving up does not return it.
    if (IsDaily(GroupOf(call, quest))) {
        SetDailyPlaysLeft(account, DailyPlaysLeft(account) - 1);
    }
    // The new battle is built in full before it is assigned, so a refusal while its ids are read
    // leaves the old one as it was. The deck is stored so that the clear rewards the units that
    // set out, even if the player changes decks meanwhile.
    const OpenQuest& battle = account.State<OpenQuest>() = {.hash = NewSecret(),
                                                            .questId = quest.at("id"),
                                                            .invasionId = call.Int("invasionId"),
                                                            .areaNumber = call.Int("areaNumber"),
                                                            .deck = account.currentDeck(),
                                                            .waves = RollWaves(call, quest)};
    // Has to follow the assignment, since the shares look at the account's stored battle.
    return QuestStartShare::AddAll(call, {{"friendPoint", account.friendPoint},
                                          {"hash", battle.hash},
                                          {"sessionSettingList", battle.waves},
                                          {"targetAchieveIdList", Json::array()}});
}

Json Continue(Call& call) {
    Account& account = call.account();
    Require(RunningQuest(call).questId == call.Int("questId"), Malformed, "another quest is being played");
    UseQuestToken(call, QuestToken::Continue);
    Spend(account, {Category::Stone, 0, 1}, QuestCode::CannotPay);
    return {{"player", {{"jewel", Owned(account, Category::Stone)}, {"purchaseJewel", account.purchaseJewel}}}};
}

Json GiveUp(Call& call) {
    // A default battle has an empty hash, which is the mark of having none.
    RunningQuest(call) = {};
    UseQuestToken(call, QuestToken::Giveup);
    return Json::object();
}

Json Resume(Call& call) {
    // Called only for its refusal; the client already holds the battle's data.
    RunningQuest(call);
    return Json::object();
}

const Route routes[] = {
    {"quest/token/create", CreateToken}, {"quest/sneak", Start}, {"quest/continue", Continue}, {"quest/giveup", GiveUp},
    {"quest/battlemilestone", Resume},
};

} // namespace

OpenQuest& RunningQuest(Call& call) {
    OpenQuest& battle = call.account().State<OpenQuest>();
    // The emptiness test comes first because an empty "hash" in the call would otherwise match an
    // account that has no battle.
    Require(!battle.hash.empty() && battle.hash == call.String("hash"), QuestCode::NoSuchBattle);
    return battle;
}

void UseQuestToken(Call& call, QuestToken type) {
    UseToken(call.account(), TokenKind(type), call.String("questToken"), QuestCode::BadToken);
}

} // namespace drevan::sandbox
