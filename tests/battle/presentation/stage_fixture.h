#pragma once

#include "battle/presentation/characters/view_actor.h"
#include "support/master_data_fixture.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/params/chara_resource.h"

namespace drevan {

/// The game's own units, as 3D figures.
class StageFixture : public MasterDataFixture {
protected:
    static CharaParam::Ptr Unit(int id) {
        return CharaParam::CreateWithDispBonus(PlayerUnitInfo::CreatePreviewUnit(id, 1, MasterData()));
    }

    /// Loads its models through the hub, as a battle does.
    void Load(const CharaParam::Ptr& unit);

    Ref<ViewActor> Spawn(const CharaParam::Ptr& unit) {
        Load(unit);
        return ViewActor::CreateViewActor(field, unit);
    }

    void Tick(CharaActor& actor, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            actor.UpdateLogic();
            engine.Step();
        }
    }

    Ref<SceneObject> field = SceneObject::Create("Field");
};

} // namespace drevan
