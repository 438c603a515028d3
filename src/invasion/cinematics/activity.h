#pragma once

#include "invasion/model/invasion_activity.h"

namespace drevan::InvasionPVActivity {
class IPVActivityBase;
}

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

/// What the cinematic's tasks read of an entry; none for an entry that cannot be played.
std::shared_ptr<InvasionPVActivity::IPVActivityBase> Generate(std::shared_ptr<InvasionActivityNode> node);

} // namespace drevan::IPV::Activity
