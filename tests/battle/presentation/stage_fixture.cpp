/*
 * Registers a unit's models and steps the engine until the hub has loaded them, so a caller can
 * spawn at once.
 */
#include "battle/presentation/stage_fixture.h"

#include "shell/shared_objects_battle_managers.h"

namespace drevan {

void StageFixture::Load(const CharaParam::Ptr& unit) {
    const auto resource = std::make_shared<CharaResource>();
    resource->Register(unit, CharaResource::Attr::AllModel);
    RunToEnd(engine, BattleManagersHub().LoadChara3D(resource, false));
}

} // namespace drevan
