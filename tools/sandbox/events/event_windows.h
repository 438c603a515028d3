#pragma once

#include "sandbox/core/world.h"

// When the event quest groups are open, and which of them are sudden. A group listed in "sandbox_events" runs in
// windows of so many hours that follow one another; every other group is always open.
namespace drevan::sandbox {

/// The `releaseTimeList` of a quest of the group: its window that the present falls in.
Json EventReleaseTimes(World& world, const Json& group);
/// 1 for the quests of a sudden event, which the client marks and counts down; 0 for the others.
int EventUnlockType(World& world, const Json& group);

} // namespace drevan::sandbox
