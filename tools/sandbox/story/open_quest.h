#pragma once

#include "sandbox/core/call.h"
#include "sandbox/core/contributions.h"

namespace drevan::sandbox {

namespace QuestCode {
enum { NotOpen = 700, BadToken = 701, CannotPay = 702, Unplayable = 703, NoSuchBattle = 705, UnitBoxFull = 706 };
}

/// The quest battle that a player has started and not yet ended. It outlasts a login.
struct OpenQuest {
    /// Empty when there is none.
    std::string hash;
    int questId = 0;
    /// Of an event quest; 0 for the story.
    int invasionId = 0;
    int areaNumber = 0;
    Deck deck{};
    Json waves;
};
STORED(OpenQuest, hash, questId, invasionId, areaNumber, deck, waves);

enum class QuestToken { Start, Continue, Giveup, Clear };

/// The battle that the call's "hash" names, or a refusal.
OpenQuest& RunningQuest(Call& call);
/// Uses the call's "questToken" up, or refuses.
void UseQuestToken(Call& call, QuestToken type);

// What other features add to the answers of "quest/sneak" and of a clear: achievements, invasion effects and points.
// They run while the account's `OpenQuest` is the battle in question, and may refuse.
using QuestStartShare = Contribution<struct QuestStartTag, Call>;
using QuestClearShare = Contribution<struct QuestClearTag, Call>;

} // namespace drevan::sandbox
