/*
 * Holds what 3D units share: mesh lists, weapons, the shadow's floor and the current motion.
 * Motions and animator states are matched by name hashes, kept in tables that are built on first
 * use and ordered as `MotionIndex`. `UpdateLogic` advances the frame count, while
 * `CheckChangeMotion` compares the animator with `currentMotion` and reports a difference through
 * the virtual `OnChangeMotion`, which restarts the count.
 */
#include "battle/presentation/characters/base_actor.h"

#include "battle/presentation/field/bg_manager.h"
#include "battle/presentation/models/weapon.h"
#include "battle/rules/chara_status.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/shadows.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(BaseActor);

namespace {

// A hash's place in the list must equal its motion's value, because the lookups index by that
// value and `GetMotionByHash` casts the place back.
std::vector<int> HashMotions(const std::string& prefix) {
    std::vector<int> hashes;
    for (const MotionIndex motion : EnumValues<MotionIndex>()) {
        hashes.push_back(NameHash(prefix + std::string(EnumName(motion))).value);
    }
    return hashes;
}

const std::vector<int>& StateHashes() {
    static const std::vector<int> hashes = HashMotions("Base Layer.");
    return hashes;
}

} // namespace

int BaseActor::StateHash(MotionIndex motion) {
    return StateHashes().at(static_cast<size_t>(motion));
}

int BaseActor::ParameterHash(MotionIndex motion) {
    static const std::vector<int> hashes = HashMotions("");
    return hashes.at(static_cast<size_t>(motion));
}

MotionIndex BaseActor::GetMotionByHash(int fullPathHash) {
    const auto found = std::ranges::find(StateHashes(), fullPathHash);
    return found != StateHashes().end() ? static_cast<MotionIndex>(found - StateHashes().begin()) : kUnknownMotion;
}

// The status must not be null, as its parameters are read at once and replace any set before.
void BaseActor::SetCharaStatus(std::shared_ptr<CharaStatus> status) {
    _charaStatus = std::move(status);
    charaParam = _charaStatus->charaParam;
}

void BaseActor::SetPlayerStatus(std::shared_ptr<PlayerStatus> status, PlayerSide itsSide) {
    _playerStatus = std::move(status);
    _side = itsSide;
}

void BaseActor::InitializeRenderers(int index) {
    MultiModel& model = multiModels.at(index);
    if (!model.root) {
        return;
    }
    // For index 1 with a root, the awake resource row must exist.
    const auto& hidden = (index == 1 ? charaParam->awakeResourceInfo : charaParam->resourceInfo)->invisibleMeshNames;
    model.renderers.clear();
    for (const auto& renderer : model.root->GetComponentsInTree<MeshDrawer>()) {
        // A hidden mesh is also left out of `renderers`, so code that goes through that list
        // cannot switch it on again.
        if (std::ranges::count(hidden, renderer->object().name()) > 0) {
            renderer->SetEnabled(false);
        } else {
            model.renderers.push_back(renderer);
        }
    }
}

Ref<SceneObject> BaseActor::SearchTransform(Ref<Component> root, std::string_view name) {
    return root ? root->object().FindInTree(name) : nullptr;
}

void BaseActor::ShowWeapons(std::array<bool, 4> shown) {
    for (size_t slot = 0; slot < weapons.size(); ++slot) {
        if (weapons[slot]) {
            weapons[slot]->SetVisibility(shown[slot]);
        }
    }
}

void BaseActor::InitializeShadowReceiver() {
    const auto background = BgManager::instance();
    shadowReceiver->floor = background ? background->bgMeshTree() : nullptr;
    shadowReceiver->floorObject = background ? background->bgMeshTransform() : nullptr;
    // Without a loaded stage the receiver is switched off; it takes another call to pick up a
    // stage that loads later.
    shadowReceiver->SetEnabled(shadowReceiver->floor != nullptr);
    shadowReceiver->projector = shadowProjector;
}

void BaseActor::UpdateLogic() {
    if (!isMotionUpdateDisabled) {
        motionFrame += 0.5f;
    }
}

void BaseActor::CheckChangeMotion() {
    // The state being blended to wins over the one being left, so a change is reported when the
    // transition starts, not when it ends.
    const int next = animator()->nextState().pathHash;
    const MotionIndex motion = GetMotionByHash(next != 0 ? next : animator()->currentState().pathHash);
    if (motion != currentMotion) {
        OnChangeMotion(motion);
    }
}

void BaseActor::OnChangeMotion(MotionIndex newMotion) {
    currentMotion = newMotion;
    motionFrame = 0;
}

void BaseActor::OnDestroy() {
    // The projector stands in a holder of its own, which turns it.
    DestroyNow(shadowProjector ? shadowProjector->object().parent() : nullptr);
    for (const Ref<Component>& shadow : {Ref<Component>(shadowReceiver), Ref<Component>(circleShadow)}) {
        if (shadow) {
            DestroyNow(shadow->object());
        }
    }
}

} // namespace drevan
