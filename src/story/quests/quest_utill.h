#pragma once

#include "story/quests/quest_data.h"

namespace drevan::QuestUtill {

// Completing the server's records from the master tables, in place (quest_utill.cpp).

std::shared_ptr<QuestManagerData> GetServerDataConvert(std::shared_ptr<QuestManagerData> data);
QuestGroupDataList GetServerEventDataConvert(QuestGroupDataList eventQuest);

/// Every group and quest there is, with nothing of the player's.
QuestGroupDataList GetLocalConvertGroupData();
/// The quest at the same difficulty that this one opens, in whichever chapter; 0 at the end of the line.
int GetNextQuestID(int id);
/// The master-only quests of the chapter and difficulty, or of the event, that the quest belongs to.
QuestDataList GetQuestGroup(int questId);

// Events (quest_utill_events.cpp). Dates are in the device's local time.

/// The event groups of all wards.
QuestGroupDataList GetOpenQuest();
/// Asks whether to go to that event, if it is on offer, and goes there.
void TransitQuestGroup(int groupId, Callback<void()> transitCallback);

/// Whether any of the group's quests can be played now.
bool QuestOpenSearch(const QuestGroupData& group);
bool IsPermanentEvent(const QuestGroupData& group);
/// When the quest's present opening ends; the permanent date if it is not open.
DateTime GetEventExpireTime(const QuestData& quest, int nowTime);
/// The start of the first closed hour.
DateTime GetRemainGuerrilla(const QuestData& openData, const DateTime& currentTime);
/// The start of the first closed day.
DateTime GetRemainDaily(const QuestData& openData, const DateTime& currentTime);
DateTime GetPermanentDateTime();
bool IsPermanentDateTime(const DateTime& dateTime);
/// The name of an event quest's difficulty, from its number in the group.
std::string GetDifficultString(int questIndex);

} // namespace drevan::QuestUtill
