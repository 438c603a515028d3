/*
 * Builds a unit's actor from its parameters: a body for each form, the shadow objects, the weapons
 * and the first animation state. CreateCharaActor runs three stages in a fixed order, because
 * InitializeActor scales the models that SetupModels put in multiModels and sets layers on the
 * objects that SetupShadow made. An exception in a stage destroys the actor's object and goes on
 * to the caller. InitializePosition stands apart and puts the unit on its slot.
 */
#include "assets/sound/sound_manager.h"
#include "battle/presentation/characters/chara_actor.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/models/weapon.h"
#include "battle/presentation/springs/simple_spring_manager.h"
#include "engine/animation/animator.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/shadows.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

int ModelCount(const CharaParam& cp) {
    return cp.isAwakeModel() ? 2 : 1;
}

// Index 1 reads awakeResourceInfo. Callers stay below ModelCount, so that happens only when
// isAwakeModel() holds.
const std::string& ModelId(const CharaParam& cp, int index) {
    return (index == 1 ? cp.awakeResourceInfo : cp.resourceInfo)->modelID;
}

Ref<SceneObject> CreateShadowObject(const char* resource, Ref<SceneObject> parent, std::string name) {
    const auto object = Resources::Load<ObjectTemplate>(resource)->Instantiate(parent);
    object->SetName(std::move(name));
    return object;
}

} // namespace

Ref<CharaActor> CharaActor::CreateCharaActor(Ref<SceneObject> parent, std::shared_ptr<CharaParam> cp) {
    return CreateCharaActor(SceneObject::Create(cp->name)->AddComponent<CharaActor>(), parent, cp);
}

// Takes a component that is already made, so a derived actor goes through the same stages with its
// own overrides in effect.
Ref<CharaActor> CharaActor::CreateCharaActor(Ref<CharaActor> actor, Ref<SceneObject> parent,
                                             std::shared_ptr<CharaParam> cp) {
    try {
        actor->SetupModels(parent, *cp);
        actor->SetupShadow(parent, cp->name);
        actor->InitializeActor(cp);
    } catch (...) {
        DestroyNow(actor->object());
        throw;
    }
    return actor;
}

void CharaActor::SetupModels(Ref<SceneObject> parent, const CharaParam& cp) {
    for (int index = 0; index < ModelCount(cp); ++index) {
        const auto model = Models().GetCharaModel(ModelId(cp, index));
        if (!model) {
            throw Fault("モデルID:" + ModelId(cp, index) + "の読込失敗");
        }
        SetupActorComponents(cp, *model->Instantiate(), index);
    }
    SetupTransform(parent);
}

void CharaActor::SetupActorComponents(const CharaParam& cp, SceneObject& model, int index) {
    if (index == 1) {
        model.SetName(model.name() + "【覚醒】");
    }
    model.SetParent(object());
    MultiModel& slot = multiModels.at(index);
    slot.root = model;
    slot.animator = model.GetOrAddComponent<Animator>();
    slot.animator->SetController(Models().motionManager.GetAnimatorController(cp.animatorName));
    slot.glarine.Initialize(model);
    // With both blends at 0, SetIdleBlend gives the first of its three floats the whole weight: 1
    // - 0 - 0 = 1.
    currentIdleBlend1 = currentIdleBlend2 = targetIdleBlend1 = targetIdleBlend2 = 0;
}

void CharaActor::SetupTransform(Ref<SceneObject> parent) {
    object().SetParent(parent);
    object().SetLocalPosition(Vec3(0));
    object().SetLocalScale(Vec3(1));
}

// The shadow objects become children of `parent` and not of the actor, so they don't follow it by
// themselves; PlaceShadow moves the circle and the projector's holder.
void CharaActor::SetupShadow(Ref<SceneObject> parent, const std::string& nameBase) {
    circleShadow =
        CreateShadowObject("Shadow/CircleShadowPrefab", parent, nameBase + "[丸影]")->GetComponent<MeshDrawer>();
    shadowProjector = CreateShadowObject("Shadow/DynamicShadowProjector", parent, nameBase + "[影Ｐ]")
                          ->GetComponentInTree<ShadowProjector>(Include::Inactive);
    // The other parts are looked up on the very object that carries the projector, which may lie
    // below the root of the template.
    shadowTextureRenderer = shadowProjector->GetComponent<ShadowPicture>();
    shadowCamera = shadowProjector->GetComponent<Camera>();
    drawTargetObject = shadowProjector->GetComponent<ShadowCasters>();
    shadowReceiver =
        CreateShadowObject("Shadow/ShadowReceiver", parent, nameBase + "[影Ｒ]")->GetComponent<ShadowReceiver>();
}

void CharaActor::InitializeActor(std::shared_ptr<CharaParam> cp) {
    // This comes first, since InitializeModel, CreateWeapons and overrides of GetBaseModelHeight
    // read charaParam.
    charaParam = cp;
    weaponId = cp->weaponId;
    for (int index = 0; index < ModelCount(*cp); ++index) {
        InitializeModel(index);
    }
    CreateWeapons(false, weaponId, *multiModels[0].root);
    if (cp->awakeMasterInfo) {
        // The awake weapons hang on the last model: index 1 when there are two, and index 0 when
        // the awakened unit keeps its normal body.
        CreateWeapons(true, cp->awakeMasterInfo->weaponId, *multiModels[ModelCount(*cp) - 1].root);
    }
    LoadMotionScripts();
    SetupIdling();

    FitShadows();
    // The 1 is the bit of layer 0, where InitializeLayers puts the body, so the shadow picture
    // takes in both body and weapons.
    drawTargetObject->layerMask = weaponLayerMask() | 1;
    shadowType = ShadowType::Circle;
    shadowAlpha = 1;
    shadowVerticalRate = 0;
    InitializeShadowReceiver();
    isCreateVoiceInfo = Sound().IsLoadedCueSheet(currentCueSheetName());
}

void CharaActor::InitializeModel(int index) {
    MultiModel& model = multiModels[index];
    // Both forms have the height of the normal one.
    const MasterUnitResourceInfo& normal = *charaParam->resourceInfo;
    const float baseHeight = GetBaseModelHeight(normal.baseModelType);
    scale = Vec3(1);
    // A height of 180 on a base of 150 gives 1.2. A base of 0 or less leaves the model at its
    // built size instead of dividing by it.
    model.heightScale = baseHeight > 0 ? normal.height / baseHeight : 1;
    model.root->SetLocalScale(Vec3(model.heightScale));

    InitializeLayers(index);
    if (const auto data = Models().GetCharaModelData(ModelId(*charaParam, index))) {
        model.simpleSpringManager = data->InitializeSpring(*model.root);
    }
    if (model.simpleSpringManager) {
        // The actor is turned before the forced update, so the springs settle for the way it faces
        // and not for its earlier turn.
        object().SetLocalEuler(angles);
        model.simpleSpringManager->ForceUpdate();
    }
    InitializeWeaponMountPoints(index);
}

void CharaActor::InitializeLayers(int index) {
    InitializeRenderers(index);
    // This covers the actor's whole tree, so it has to run before CreateWeapons makes the weapons
    // with weaponLayer().
    object().SetLayerOfTree(0);
    shadowProjector->object().SetLayerOfTree(0);
    shadowReceiver->object().SetLayerOfTree(layer());
    shadowProjector->ignoreLayers = ~layerMask();
}

void CharaActor::CreateWeapons(bool awake, int id, SceneObject& model) {
    weaponParams[awake] = std::make_shared<WeaponParam>(MasterData().GetWeaponParam(id));
    for (const int weaponIndex : {1, 2}) {
        // The normal form fills entries 0 and 1, the awake form 2 and 3: awake with weaponIndex 2
        // gives 2 + 2 - 1 = 3. SetWeaponsVisibility passes its flags in this same order.
        weapons[awake * 2 + weaponIndex - 1] =
            Weapon::Create(model, id, weaponLayer(), charaParam->animatorName, weaponIndex, awake);
    }
}

void CharaActor::FitShadows() {
    shadowProjector->halfSize = 2 * heightScale();
    drawTargetObject->target = root();
    circleShadowScale = GetResourceInfo().shadowSize;
}

void CharaActor::SetupIdling() {
    animator()->SetFloat(IdleSpeedHash, 1);
    // One random start is shared by the body and its weapons, which keeps them together while
    // units differ from each other.
    const float time = Random::Range(0.0f, 1.0f);
    animator()->Play("Idle", 0, time);
    for (const auto& weapon : weapons) {
        if (weapon) {
            weapon->animator->Play("Idle", 0, time);
        }
    }
}

// The x, y and z of `slotInfo` are the place and w is the turn about the y axis. Home, target and
// current place start equal, so the first steps don't drift towards an old home.
void CharaActor::InitializePosition(Vec4 slotInfo) {
    homePosition = targetHomePosition = position = Vec3(slotInfo);
    velocity = Vec3(0);
    homeAngles = angles = Vec3(0, slotInfo.w, 0);
}

} // namespace drevan
