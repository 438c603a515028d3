/*
 * Decides which quests a player may enter and builds the quest lists for the client. The lists
 * walk the group table, and for each group UnlockedQuests picks the quest rows that pass
 * IsUnlocked, which weighs the cleared set and the tutorial step. The same progress can be set by
 * commands and prepared accounts, through ClearUpTo. Daily plays are kept as a used count together
 * with its day, so no reset has to run when the day changes.
 */
#include "sandbox/story/quest_book.h"

#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/events/event_windows.h"

namespace drevan::sandbox {
namespace {

// These three share a value but not a meaning: the first is compared with a group's `category2`,
// the second counts plays, and the third is sent as `releaseGroup`.
constexpr int kDailyCategory2 = 3;
constexpr int kPlaysADay = 3;
constexpr int kDailyRelease = 3;

/// Daily groups are open on every day of the week; the others need no timetable.
Json ReleaseSetting(const Json& group) {
    Json days = Json::array();
    // The test for a daily group is part of the loop's condition, so any other group gets an empty
    // list; a daily one gets the days 0 to 6.
    for (int day = 0; IsDaily(group) && day < 7; ++day) {
        days.push_back({{"weekDayNo", day}, {"openTimeList", Json::array()}});
    }
    return {{"releaseGroup", IsDaily(group) ? kDailyRelease : 0}, {"timeTable", days}};
}

Json UnlockedQuests(const Account& account, const Json& group) {
    const QuestBook& book = account.State<QuestBook>();
    Json quests = Json::array();
    // The whole quest table is read once for each group, so the cost of a full list grows with
    // groups times quests.
    for (const Json& quest : account.world().tables().Rows("QuestTable")) {
        const int id = quest.at("id");
        if (quest.at("questGroup") == group.at("id") && IsUnlocked(account, quest)) {
            // `isCleared` is a number, 0 or 1, while `isNew` is a boolean that turns false at the
            // first start, whether or not the quest was won.
            quests.push_back({
                {"questGroupId", group.at("id")},
                {"questId", id},
                {"difficulty", group.value("difficalty", 0)},
                {"unlockType", EventUnlockType(account.world(), group)},
                {"isCleared", book.cleared.count(id)},
                {"isNew", !book.started.contains(id)},
                {"clearedTrophyList", book.trophies.contains(id) ? book.trophies.at(id) : std::set<int>()},
                {"releaseTimeList", EventReleaseTimes(account.world(), group)},
                {"releaseSetting", ReleaseSetting(group)},
            });
        }
    }
    return quests;
}

/// A group of event quests as the quest book lists it, with its banner.
Json EventEntry(const Account& account, const Json& group, Json quests) {
    // `dump` writes a numeric id as plain digits: group 12 in language "en" gives
    // "banners/quest_12_en.png".
    const std::string banner =
        account.world().Url("banners/quest_" + group.at("id").dump() + "_" + account.world().language() + ".png");
    return {{"index", group.at("sortIndex").get<int>()}, {"bannerURL", banner}, {"questDetails", std::move(quests)}};
}

/// Clears the quest and all that lead to it.
void ClearUpTo(Account& account, int questId) {
    QuestBook& book = account.State<QuestBook>();
    book.started.insert(questId);
    // A quest already cleared ends the recursion, so shared or circular predecessors are visited
    // once. If 3 follows 2 and 2 follows 1, clearing 3 marks all three; if 2 was cleared before,
    // the walk stops there and 1 is not looked at.
    if (book.cleared.insert(questId).second) {
        for (const int before :
             account.world().tables().Row("QuestTable", questId).value("openingNext", Json::array())) {
            ClearUpTo(account, before);
        }
    }
}

const PlayerDataShare share([](Account& account, Json& data) { data["quests"] = QuestsJson(account); });

// How far each kind has come is set by one quest id in the "accounts" document; the earlier quests
// follow from the quest table.
const AccountShare prepared[] = {
    {"ranked",
     [](Account& account) { ClearUpTo(account, account.world().tables().Document("accounts").at("rankedQuest")); }},
    {"veteran",
     [](Account& account) { ClearUpTo(account, account.world().tables().Document("accounts").at("veteranQuest")); }},
};

const Command cleared("cleared QUEST", "mark a quest as cleared, with all that lead to it",
                      [](World& world, Words& words) {
                          ClearUpTo(CurrentAccount(world), words.Int());
                          return std::string();
                      });

// A step below 4 closes the story and opens the tutorial quests up to that step; 4 or more does
// the reverse.
const Command tutorialStep("tutorial STEP", "put the account at that step of the tutorial",
                           [](World& world, Words& words) {
                               CurrentAccount(world).State<TutorialProgress>().step = words.Int();
                               return std::string();
                           });

} // namespace

const Json& GroupOf(World& world, const Json& quest) {
    return world.tables().Row("QuestGroupTable", quest.at("questGroup"));
}

bool IsDaily(const Json& group) {
    return group.value("category2", 0) == kDailyCategory2;
}

bool IsUnlocked(const Account& account, const Json& quest) {
    const Json& group = GroupOf(account.world(), quest);
    const TutorialProgress& tutorial = account.State<TutorialProgress>();
    // The two booleans must agree: during the tutorial only tutorial groups are on offer, and
    // after it only the others. At step 2 a story group is refused, since true differs from false.
    if (!group.value("enable", false) || tutorial.isRunning() != (group.at("category") == QuestCategory::Tutorial)) {
        return false;
    }
    if (tutorial.isRunning()) {
        // In the tutorial the order comes from the step alone: step 2 opens indexes 1 and 2 but
        // not 3, and `openingNext` is not consulted.
        return quest.at("questIndex") <= tutorial.step;
    }
    const std::set<int>& done = account.State<QuestBook>().cleared;
    // A quest that follows none is open, as all_of holds for an empty list. With predecessors 4
    // and 5, clearing 4 alone is not enough.
    return std::ranges::all_of(quest.value("openingNext", std::vector<int>()),
                               [&](int id) { return done.contains(id); });
}

void SetDailyPlaysLeft(Account& account, int left) {
    QuestBook& book = account.State<QuestBook>();
    // The day is written along with the count, since DailyPlaysLeft ignores a count from any other
    // day. One play left is stored as 2 used, and a negative figure is taken as 0 left, so 3 used.
    book.dailyDay = account.world().today();
    book.dailyPlays = kPlaysADay - std::max(left, 0);
}

int DailyPlaysLeft(const Account& account) {
    // A new day's plays are counted from none when the first is made: reading them writes nothing.
    const QuestBook& book = account.State<QuestBook>();
    return book.dailyDay == account.world().today() ? kPlaysADay - book.dailyPlays : kPlaysADay;
}

Json QuestsJson(const Account& account) {
    constexpr std::array kDifficulties = {"normal", "hard", "hell"};
    // Groups with the same sort index are difficulties of one chapter and meet in one entry. The
    // map's order also gives the chapters in ascending index.
    std::map<int, Json> chapters;
    Json events = Json::array();
    Json activeIds = Json::array();
    for (const Json& group : account.world().tables().Rows("QuestGroupTable")) {
        const int index = group.at("sortIndex");
        // This comes before the test for empty groups, so enabled story groups are named even when
        // the player has no quest open in them.
        if (group.at("category") == QuestCategory::Story && group.value("enable", false)) {
            activeIds.push_back(group.at("id"));
        }
        // A raid's quests are fought from its ward, not listed.
        const Json quests =
            group.at("category") == QuestCategory::Raid ? Json::array() : UnlockedQuests(account, group);
        if (quests.empty()) {
            continue;
        }
        if (group.at("category") == QuestCategory::Event) {
            events.push_back(EventEntry(account, group, quests));
        } else {
            chapters[index]["index"] = index;
            // Difficulties count from 1: 1 is "normal" and 3 is "hell". `at` throws for 4, and for
            // 0 too, because the unsigned subtraction wraps round to a huge index.
            chapters[index][kDifficulties.at(group.at("difficalty").get<std::size_t>() - 1)] = quests;
        }
    }
    Json story = Json::array();
    for (const auto& [index, chapter] : chapters) {
        story.push_back(chapter);
    }
    return {{"lastDailySneakLimit", DailyPlaysLeft(account)},
            {"storyQuest", story},
            {"eventQuest", events},
            {"activeQuestGroupIds", activeIds}};
}

Json EventQuestsJson(const Account& account) {
    Json events = Json::array();
    for (const Json& group : account.world().tables().Rows("QuestGroupTable")) {
        if (group.at("category") != QuestCategory::Event) {
            continue;
        }
        // A group without an open quest is left out, so the client gets no banner with nothing
        // behind it.
        if (Json quests = UnlockedQuests(account, group); !quests.empty()) {
            events.push_back(EventEntry(account, group, std::move(quests)));
        }
    }
    return events;
}

} // namespace drevan::sandbox
