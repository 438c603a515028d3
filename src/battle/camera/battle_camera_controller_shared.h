#pragma once

// What the parts of the camera controller share; included by its source files only.

#include "battle/actors/battle_actor.h"
#include "battle/rules/battle_param.h"
#include "engine/scene/scene_object.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"

namespace drevan::camera_controller {

constexpr int kQuestCategoryPvP = 3;
constexpr int kQuestCategoryRaid = 4;
constexpr int kSkillKindBuff = 7;
constexpr int kActionTypeStance = 1;

// The battle's tuning, or none while no hub is up.
const BattleParam* Tuning();

// The unit's height and base model type, by which the result shots are scaled.
inline std::pair<float, int> ModelSize(const BattleActor* actor) {
    if (!actor || !actor->charaParam || !actor->charaParam->resourceInfo) {
        return {0.0f, 0};
    }
    const auto& info = *actor->charaParam->resourceInfo;
    return {float(info.height), int(info.baseModelType)};
}

inline Ref<SceneObject> ObjectOf(const Ref<BattleActor>& actor) {
    return actor ? Ref<SceneObject>(&actor->object()) : Ref<SceneObject>();
}

} // namespace drevan::camera_controller
