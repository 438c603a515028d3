#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"

#include <memory>

namespace drevan {
namespace InvasionPVActivity {
class IPVActivityBase;
}
class CharaParam;
class ObjectTemplate;
class SceneObject;
} // namespace drevan

// What the kinds of step share: their clock, their progress over a duration and their productions.
namespace drevan::InvasionPVTaskQueue {

class IInvasionPVManager;

/// Real time, which a skip's time scale does not touch.
double Now();

/// Calls `step` once a frame with the part of `time` gone by, until it is all gone or the player skips; a player
/// that is not given is not asked. Nothing at all for a time of 0 or less.
Routine Progress(float time, const IInvasionPVManager* ipv, Callback<void(float)> step);

/// A preview of the master unit; none for an id that the master data lacks, such as an ambient event's 0.
std::shared_ptr<CharaParam> FindUnit(int unitId);

/// A new copy of a production under `parent`, placed at its origin; none without either.
Ref<SceneObject> MakeProduction(const std::shared_ptr<ObjectTemplate>& original, const Ref<SceneObject>& parent);

/// Starts the production's animation for the activity, waits while it plays, and removes what is left of it.
Routine PlayProduction(Ref<SceneObject> production, std::shared_ptr<InvasionPVActivity::IPVActivityBase> activity);

} // namespace drevan::InvasionPVTaskQueue
