#pragma once

#include "invasion/model/invasion_activity.h"

/// Which entries of the activity log are new, and which of those the map replays, in what order and as what.
namespace drevan::IPV::Activity {

ENUM(MainID, System = -1, Raid = 100, PvP = 200, Event = 300, Order = 400, Capture = 500, AreaFight = 600);
ENUM(SubID, PlayEndPV = -1, Appear = 1, Defeat, Escape, Attack, Move, Notification, SuicideAttack);

/// False before the hub is up. Until then the stamp reads 0 and cannot be changed.
bool IsReady();
/// Whether the event is running. While it is not, nothing is new and nothing is played.
bool IsValidActivity();

/// The time of the newest entry that the player has seen. It is kept in the save, and only grows.
int GetActivityStamp();
void UpdateActivityStamp(int stamp);
void UpdateActivityStamp(const InvasionActivityNode& node);
void ResetActivityStamp();

/// Those newer than the stamp, oldest first.
std::vector<InvResActivity> ParseActivity(std::vector<InvResActivity> activities);
/// Those to replay: by kind, and then oldest first.
InvasionActivityNodes ParsePVActivity(InvasionActivityNodes nodes);

/// Lower plays earlier.
int GetEventOrderID(int mainID);
uint64_t EncodePVKey(int mainID, int subID);
/// The cinematic for that kind of activity, if there is one.
std::optional<int> TryGetPVID(int mainId, int subId);
std::optional<int> TryGetPVID(const InvResActivityParam& activity);

// TODO(cinematics): Generate(node), which builds the activity object that the cinematic's tasks read.

} // namespace drevan::IPV::Activity
