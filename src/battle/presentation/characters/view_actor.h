#pragma once

#include "battle/presentation/characters/chara_actor.h"

namespace drevan {

/// A unit outside a battle: in the viewer, or in a cinematic of the map.
class ViewActor : public CharaActor {
public:
    /// With `useOriginalCharaScale` the model keeps the size it was built at.
    static Ref<ViewActor> CreateViewActor(Ref<SceneObject> parent, std::shared_ptr<CharaParam> cp,
                                          bool useOriginalCharaScale = false);

    bool IsUseMotionScript = false;

    /// Runs both frame hooks now, to pose it before it shows or is measured.
    void ForceUpdate();
    /// Restarts the current state and finds the bones again.
    void ResetWeaponMountPoints();
    /// Takes the physics off every weapon, for good.
    void SetDisablePhysics();

    float GetBaseModelHeight(BaseModelType baseModelType) const override;
    void UpdateMotionScript() override;

private:
    COMPONENT(ViewActor, CharaActor);

    bool _useOriginalCharaScale = false;
};

/// A unit for model tools: always its normal form, with no shadows, blends or weapon upkeep.
class EditorActor : public CharaActor {
public:
    static Ref<EditorActor> CreateViewerActor(Ref<SceneObject> parent, std::shared_ptr<CharaParam> cp);

    int modelIndex() const override { return 0; }
    void OnFrame() override { glarine().SetRatio(glarineRatio); }
    void OnFixedStep() override { UpdatePhysics(); }

private:
    COMPONENT(EditorActor, CharaActor);
};

} // namespace drevan
