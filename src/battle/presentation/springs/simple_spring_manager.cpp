/*
 * Builds a model's spring bones from stored data and steps them. Initialize resolves names through
 * an Importer, which lives only for that call, and keeps the bones together with every collider
 * they use. OnFrame refreshes the colliders and the wind, and ForceUpdate moves the bones with
 * what OnFrame last measured. Bones and manager share the colliders, so one refresh serves every
 * bone that touches them.
 */
#include "battle/presentation/springs/simple_spring_manager.h"

#include "battle/rules/battle_param.h"
#include "engine/core/log.h"
#include "shell/shared_objects_battle_data.h"

#include <map>

namespace drevan::SimplePhysics {

SCHEMA(SimpleSpringManager, FIELDS(enableDynamicRatio, editorDynamicRatio));

namespace {

using Colliders = std::vector<std::shared_ptr<SimpleSpringCollider>>;

/// Turns the names in spring data into the objects of one model.
class Importer {
public:
    explicit Importer(SceneObject& root) {
        root.ForEachInTree(Include::Inactive, [this](SceneObject& object) {
            // Spring data knows objects by name alone, so a duplicate would make a reference
            // ambiguous. Inactive objects count too.
            if (!_objects.emplace(object.name(), object).second) {
                throw Fault("a model with springs has two objects named " + object.name());
            }
        });
    }

    std::optional<SimpleSpringBone> Import(const SimpleSpringBoneData& data) {
        SimpleSpringBone bone{
            .RefTransform = Find(data.transformName),
            .RefChildTransform = Find(data.refChildTransformName),
            .BoneAxis = data.boneAxis,
            .Radius = data.radius,
            .StiffnessForce = data.stiffnessForce,
            .DragForce = data.dragForce,
            .SpringForce = data.springForce,
            .Colliders = {},
            .ChildConstraintA = {Find(data.childConstraintA), data.childConstraintOffsetA},
            .ChildConstraintB = {Find(data.childConstraintB), data.childConstraintOffsetB},
            .ChildConstraintRadius = data.childConstraintRadius,
            .ForceConstraint = {Find(data.ForceConstraintName), data.ForceConstraintOffset},
            .ForceConstraintRadius = data.ForceConstraintRadius,
            .IsGroundCollision = data.isGroundCollision,
        };
        // A spring needs both its bone and the child, so an entry lacking either is dropped. A
        // constraint whose bone is not found merely stays null, and UpdateSpring passes over it.
        if (!bone.RefTransform || !bone.RefChildTransform) {
            return std::nullopt;
        }
        // The pose at this moment becomes the rest pose, so the model has to be in it when
        // Initialize runs.
        bone.LocalRotation = bone.RefTransform->localRotation();
        for (const SimpleSpringColliderData& entry : data.colliders) {
            const Colliders& shapes = ShapesOf(entry);
            bone.Colliders.insert(bone.Colliders.end(), shapes.begin(), shapes.end());
        }
        return bone;
    }

    Colliders all;

private:
    Ref<SceneObject> Find(const std::string& name) const {
        const auto found = _objects.find(name);
        return found != _objects.end() ? found->second : nullptr;
    }

    /// The first entry that names a bone decides its shapes.
    const Colliders& ShapesOf(const SimpleSpringColliderData& entry) {
        // A name seen before keeps its list, so two spring bones that name the same collider share
        // its shapes, and a different radius in the later entry has no effect. References into a
        // map stay valid as it grows.
        const auto [place, isNew] = _shapes.try_emplace(entry.colliderName);
        const auto carrier = Find(entry.colliderName);
        if (!isNew || !carrier) {
            return place->second;
        }
        const auto add = [&shapes = place->second, this](BonePoint a, BonePoint b, float radius) {
            if (a.bone && b.bone) {
                shapes.push_back(std::make_shared<SimpleSpringCollider>(SimpleSpringCollider{a, b, radius}));
                all.push_back(shapes.back());
            }
        };
        for (const auto& sphere : entry.datasA) {
            // Both ends are the same point, so Length stays 0 and the reach is just the radius.
            add({carrier, sphere.offset}, {carrier, sphere.offset}, sphere.radius);
        }
        for (const auto& segment : entry.datasB) {
            add({Find(segment.transformA), segment.offsetA}, {Find(segment.transformB), segment.offsetB},
                segment.radius);
        }
        return place->second;
    }

    std::map<std::string, Ref<SceneObject>> _objects;
    std::map<std::string, Colliders> _shapes;
};

} // namespace

Vec3 SimpleSpringWind::ForceAt(float seconds) const {
    if (!IsActive) {
        return Vec3(0);
    }
    // Each axis has its own noise, so the direction wavers as well as the strength. An axis of 0
    // stays still: (0, -0.1, 0) at a noise of 0.5 gives (0, -0.05, 0).
    return Direction * Vec3(GradientNoise(seconds, 0.08f), GradientNoise(seconds, 0.12f), GradientNoise(seconds, 0.1f));
}

void SimpleSpringManager::Initialize(const SimpleSpringData& data) {
    springType = data.springType;
    if (data.wind) {
        wind = SimpleSpringWind{data.wind->direction};
    }
    Importer importer(object());
    // Initialize may run again, and the new bones then replace the old.
    SpringBones.clear();
    for (const SimpleSpringBoneData& entry : data.bones) {
        if (auto bone = importer.Import(entry)) {
            SpringBones.push_back(std::move(*bone));
        }
    }
    _colliders = std::move(importer.all);
    // A step may be forced before the first frame, by when the model has been turned and they start again.
    StartBones();
}

void SimpleSpringManager::StartBones() {
    for (SimpleSpringBone& bone : SpringBones) {
        // Points leave out the model's position but not its rotation, so a sudden turn would set
        // everything swinging. Starting again puts the points at the children and clears their
        // speed.
        bone.Start(object().position());
    }
}

void SimpleSpringManager::OnFrame() {
    for (const auto& collider : _colliders) {
        collider->Update();
    }
    if (wind) {
        const Vec3 force = wind->ForceAt(Clock::time());
        for (SimpleSpringBone& bone : SpringBones) {
            // This happens even while the wind is inactive: the force is then 0, not the bone's
            // own.
            bone.SpringForce = force;
        }
    }
}

void SimpleSpringManager::ForceUpdate() {
    // The editor's value comes first, then the Control type's ratio; otherwise the swing shows in
    // full.
    const float target = enableDynamicRatio                   ? editorDynamicRatio
                         : springType == eSpringType::Control ? dynamicRatio
                                                              : 1;
    // Each step covers a share of the gap, so the swing fades in and out without a jump: at a rate
    // of 0.1, going from 0 to 1 gives 0.1, then 0.19.
    currentDynamicRatio = Lerp(currentDynamicRatio, Clamp01(target), BattleDataHub().battleParam->springLerpRate);
    const Vec3 origin = object().position();
    for (SimpleSpringBone& bone : SpringBones) {
        // Bones turn in the order of the data. One listed after its parent sees the parent's new
        // rotation within the same step.
        bone.UpdateSpring(origin, currentDynamicRatio);
    }
}

} // namespace drevan::SimplePhysics
