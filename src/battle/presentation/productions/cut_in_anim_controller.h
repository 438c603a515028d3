#pragma once

#include "battle/productions/area_fight_anim_controller_base.h"
#include "ui/widgets/base_anim_controller.h"
#include "units/enums/unit_attribute.h"

namespace drevan {

class Camera;
class LumoInstance;
struct MasterUnitResourceInfo;
class Portrait2DBehavior;

/// The portrait that sweeps across the screen as a skill begins.
class CutInAnimController final : public BaseAnimController {
public:
    /// The row is that of the awakened form when this has a portrait of its own.
    void SetCharacter(const MasterUnitResourceInfo& resourceInfo, UnitAttribute attribute);
    void SetCamera(Ref<Camera> camera) { targetCamera = camera; }
    /// The animation calls it for the streaks in the colour of the attribute.
    void OnPlayEffect();

private:
    COMPONENT(CutInAnimController, BaseAnimController);

    Ref<Portrait2DBehavior> behavior;
    Ref<Camera> targetCamera;
    int trigger = 0;
    Ref<LumoInstance> lumoInstance;
};

/// The portrait of the winner of an area fight.
class VictoryCutInAnimController final : public AreaFightAnimControllerBase {
public:
    void SetCharacter(const MasterUnitResourceInfo& resourceInfo);

private:
    COMPONENT(VictoryCutInAnimController, AreaFightAnimControllerBase);

    Ref<Portrait2DBehavior> behavior;
};

} // namespace drevan
