#pragma once

#include "sandbox/core/account.h"

// Which quests a player has reached, and how far they have come in each.
namespace drevan::sandbox {

/// The `category` of a row of "QuestGroupTable".
namespace QuestCategory {
enum { Story = 1, Event = 2, Tutorial = 3, Raid = 4 };
}

/// A player's progress, by quest id.
struct QuestBook {
    std::set<int> started;
    std::set<int> cleared;
    std::map<int, std::set<int>> trophies;
    /// The day on which `dailyPlays` were used.
    int dailyDay = 0;
    int dailyPlays = 0;
};
STORED(QuestBook, started, cleared, trophies, dailyDay, dailyPlays);

/// Steps 1 and 2 are the tutorial's quests and 3 its draw. Until 4 the story is closed.
struct TutorialProgress {
    int step = 7;

    bool isRunning() const { return step < 4; }
};
STORED(TutorialProgress, step);

const Json& GroupOf(World& world, const Json& quest);
bool IsDaily(const Json& group);
/// Whether its group is on offer to the player and all the quests that it follows are cleared.
bool IsUnlocked(const Account& account, const Json& quest);
int DailyPlaysLeft(const Account& account);
/// As if the player had played the daily quests down to that many plays left today; no fewer than none.
void SetDailyPlaysLeft(Account& account, int left);

/// "quests", of the player data and of a clear.
Json QuestsJson(const Account& account);
/// Its "eventQuest" alone, as the invasion gives it, without the story's quests.
Json EventQuestsJson(const Account& account);

} // namespace drevan::sandbox
