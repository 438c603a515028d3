/*
 * Sets up a bare battle screen on which effects can be made, placed and timed without a real
 * battle. EmptyBattle is the view that the effect manager asks for roots and canvas positions, and
 * it also passes the engine's steps on to the manager, so stepping the engine is all a test needs
 * to do. The fixture builds the canvas and camera first, then gives the view to the manager, and
 * loads the effects and animations last.
 */
#pragma once

#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_scaler.h"
#include "shell/shared_objects_battle_managers.h"
#include "support/master_data_fixture.h"

namespace drevan {

/// A battle screen with nothing on it. Unless it has a camera, a point of the field is a point of the canvas.
class EmptyBattle : public Component, public BattleView {
public:
    Roots effectRoots() const override { return {object(), object(), object(), object(), cameraUI}; }
    Vec3 GetCanvasPosition(Vec3 point) const override {
        // The viewport runs from 0 to 1, so (0.5, 0.5) lands in the middle of the reference
        // canvas. The depth is multiplied by 1 and stays as it is.
        return field ? field->WorldToViewport(point) * Vec3(kReferenceCanvas, 1) : point;
    }
    bool isFrontOfView(float depth) const override { return depth >= 0; }
    std::optional<Rect> ChainCounterPlace() const override { return chain; }
    void OnFixedStep() override { EffectManager::Instance().UpdateAll(false); }
    void OnLateFrame() override { EffectManager::Instance().LateUpdateAll(); }

    Ref<Camera> cameraUI;
    Ref<Camera> field;
    std::optional<Rect> chain;
};

/// The hub with the battle's packed effects and productions loaded.
class EffectsFixture : public MasterDataFixture {
protected:
    EffectsFixture() {
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        screen = canvas->AddComponent<UiRect>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<ScreenScaler>();
        battle = canvas->AddComponent<EmptyBattle>();
        // Set before Initialize gets the view, because effectRoots hands this camera out.
        battle->cameraUI = camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->clear = CameraClear::Nothing;
        // With no layer to draw and nothing to clear, the camera serves only to convert positions.
        camera->layerMask = 0;
        effects().Initialize(battle);
        RunToEnd(engine, effects().LoadAllAsync(EffectManager::EffectType::Battle));
        RunToEnd(engine, productions().LoadBattleAnim());
    }

    static EffectManager& effects() { return EffectManager::Instance(); }
    static AnimationManager& productions() { return *BattleManagersHub().animManager; }

    /// How many frames it took; 600 when it never held.
    int FramesUntil(const Callback<bool()>& condition) {
        int frames = 0;
        // The condition is tried before each step: 0 means that it held already, and 7 that it
        // first held after the seventh step.
        for (; frames < 600 && !condition(); ++frames) {
            engine.Step();
        }
        return frames;
    }

    Ref<UiRect> screen;
    Ref<Camera> camera;
    Ref<EmptyBattle> battle;
};

} // namespace drevan
