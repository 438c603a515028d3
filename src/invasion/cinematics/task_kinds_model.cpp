/*
 * Loads a unit's 3D model, places it over the map, animates it and takes it away again. The steps
 * share the model through the task's ViewModel: IPVAppearPoint puts it there, and IPVPlayMotion
 * and IPVUnloadModel do nothing without it. Animations run either on a separate production or on
 * the holder that carries the model.
 */
#include "battle/presentation/characters/view_actor.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/springs/simple_spring_manager.h"
#include "engine/archives/object_template.h"
#include "engine/render/mesh_drawer.h"
#include "engine/scene/scene_object.h"
#include "invasion/cinematics/animation_receiver.h"
#include "invasion/cinematics/task_helpers.h"
#include "invasion/cinematics/tasks.h"
#include "shell/shared_objects.h"
#include "units/params/chara_param.h"
#include "units/params/chara_resource.h"

#include <fmt/format.h>

namespace drevan::InvasionPVTaskQueue {

SCHEMA(IPVLoadModel);
SCHEMA(IPVAppearPoint, FIELDS(m_Scale, m_Position, m_IgnoreCharaHeight));
SCHEMA(IPVUnloadModel);
SCHEMA(IPVPlayMotion, FIELDS(m_MotionIndex));
SCHEMA(IPVPlayAnimate, FIELDS(m_AnimIndex));
SCHEMA(IPVPlayAnimateChara, FIELDS(m_AnimIndex));

namespace {

/// The draw layer of the units' models over the map.
constexpr int kModelLayer = 18;
/// Where a new model waits for its first pose, well off the map.
constexpr float kOffMap = 5000;

// The arguments are held by value, because a routine keeps copies of those but would keep a mere
// reference to the caller's variables.
Routine LoadModels(SharedObjects* hub, std::shared_ptr<CharaResource> resource, std::shared_ptr<bool> done) {
    co_await hub->LoadChara3D(std::move(resource), true);
    *done = true;
}

} // namespace

std::string IPVLoadModel::ToString() const {
    return fmt::format("[IPVLoadModel: UnitId={}]", GetUnitID());
}

Routine IPVLoadModel::OnUpdate(ITaskQueueEvent* task) {
    const auto unit = FindUnit(GetUnitID());
    if (!unit) {
        co_return;
    }
    auto resource = std::make_shared<CharaResource>();
    resource->Register(unit, CharaResource::Attr::AllModel);
    SharedObjects& hub = task->IPV().SharedObject();
    // Shared with the hub's routine, which may outlive this one.
    const auto done = std::make_shared<bool>(false);
    // Started on the hub, so that the load runs to its end even if this step is dropped. The wait
    // below does not look at a skip.
    hub.StartRoutine(LoadModels(&hub, std::move(resource), done));
    while (!*done) {
        co_await NextFrame();
    }
}

std::string IPVAppearPoint::ToString() const {
    return fmt::format("[IPVAppearPoint]UnitId=[{}],AppearPoint=[{}]", GetUnitID(), GetWardID());
}

Routine IPVAppearPoint::OnUpdate(ITaskQueueEvent* task) {
    const Ref<SceneObject> root = task->IPV().CharaRoot();
    const auto unit = FindUnit(GetUnitID());
    if (!root || !unit) {
        co_return;
    }
    const Ref<ViewActor> model = ViewActor::CreateViewActor(root, unit, m_IgnoreCharaHeight);
    // Stored before the check, so a model that could not be made also clears the one from an
    // earlier step.
    task->ViewModel(model);
    if (!model) {
        co_return;
    }
    // Covers the meshes under the whole root, inactive ones too, so that parts shown later are on
    // the right layer as well.
    for (const auto& mesh : root->GetComponentsInTree<SkinnedMeshDrawer>(Include::Inactive)) {
        mesh->object().SetLayer(kModelLayer);
    }
    model->scale = Vec3(m_Scale);
    model->position = Vec3(kOffMap, 0, 0);
    // The pose is computed and a frame passes while the model is still off the map; after that it
    // moves to its place.
    model->ForceUpdate();
    co_await NextFrame();
    // Both can be destroyed during the frame that was waited.
    if (!model || !root) {
        co_return;
    }
    model->position = Vec3(m_Position, root->localPosition().z);
    for (const auto& springs :
         model->object().GetComponentsInTree<SimplePhysics::SimpleSpringManager>(Include::Inactive)) {
        for (SimplePhysics::SimpleSpringBone& bone : springs->SpringBones) {
            bone.IsGroundCollision = false;
        }
    }
    // The model is made even during a skip, so that later steps still find it.
    if (task->IPV().IsSkip()) {
        task->SetHide();
    }
}

Routine IPVUnloadModel::OnUpdate(ITaskQueueEvent* task) {
    const Ref<ViewActor> model = task->ViewModel();
    if (!model) {
        co_return;
    }
    // The model goes first, then the reference to it, and the loaded data last, so that nothing on
    // show still uses that data. UnloadAll is not limited to this unit.
    DestroyNow(model->object());
    task->ViewModel(nullptr);
    if (const auto& models = task->IPV().SharedObject().modelManager) {
        models->UnloadAll();
    }
    if (const Ref<IPVAnimationEventReceiver> holder = task->IPV().CharaAnimationRoot()) {
        // Replaces the activity and index that IPVPlayAnimateChara may have left on the holder.
        holder->PlayAnimation(nullptr, IPVAnimationEventReceiver::INVALID_INDEX, {});
    }
}

Routine IPVPlayMotion::OnUpdate(ITaskQueueEvent* task) {
    if (const Ref<ViewActor> model = task->ViewModel()) {
        model->PlayMotion(m_MotionIndex);
    }
    co_return;
}

// m_AnimIndex picks the template here. If the template or the root is missing, PlayProduction gets
// null and the step ends at once.
Routine IPVPlayAnimate::OnUpdate(ITaskQueueEvent* task) {
    const Ref<SceneObject> production =
        MakeProduction(IPVAnimation::LoadIPVAnimController(m_AnimIndex), task->IPV().CharaEffectRoot());
    co_await PlayProduction(production, Activity);
}

// Here m_AnimIndex goes to the model's holder, which stays in place afterwards. The wait ends with
// the end action, with the animation or with the loss of the holder.
Routine IPVPlayAnimateChara::OnUpdate(ITaskQueueEvent* task) {
    const Ref<IPVAnimationEventReceiver> root = task->IPV().CharaAnimationRoot();
    if (!root) {
        co_return;
    }
    const auto waiting = std::make_shared<bool>(true);
    root->PlayAnimation(Activity, m_AnimIndex, [waiting] { *waiting = false; });
    while (*waiting && root && root->IsAnimation()) {
        co_await NextFrame();
    }
}

} // namespace drevan::InvasionPVTaskQueue
