/*
 * Keeps a Bullet solid for each running body and a constraint for each hinge that can be joined,
 * and carries poses both ways between solver and scene. A fixed step drops what no longer runs,
 * adds what is new, takes over outside moves, applies forces, steps Bullet and writes the results
 * to the objects. The update phase then places the objects again for the moment between steps.
 * `shown` ties the two together: an object that is not where it was last put has been moved by
 * someone else.
 */
#include "engine/core/clock_state.h"
#include "engine/core/service.h"
#include "engine/physics/hinge.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace drevan {

SCHEMA(PhysicsBody, FIELDS(mass, driven, drag, spinDrag, falls, smoothing, moveAxes, turnAxes));
SCHEMA(Hinge, FIELDS(pivot, axis), OPTIONAL_FIELDS(holder));

namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kBallRadius = 0.1f;
// Bullet takes a mass of 0 to mean immovable, so a body that is not driven is kept above it, even
// if its field says 0 or less.
constexpr float kLeastMass = 1e-4f;
/// The solver's numbers for the turns about a joint's x, y and z.
constexpr int kHingeTurn = 3;

btVector3 ToSolver(Vec3 v) {
    return {v.x, v.y, v.z};
}

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    static Pose Of(const SceneObject& object) { return {object.position(), object.rotation()}; }
    static Pose Of(const btTransform& transform) {
        const btVector3& p = transform.getOrigin();
        const btQuaternion q = transform.getRotation();
        // Our quaternion is built with w first, Bullet's with w last.
        return {{p.x(), p.y(), p.z()}, {q.w(), q.x(), q.y(), q.z()}};
    }
    btTransform transform() const {
        return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToSolver(position));
    }
    bool operator==(const Pose&) const = default;
};

int DepthOf(const SceneObject& object) {
    return object.parent() ? DepthOf(*object.parent()) + 1 : 0;
}

template <class T>
bool Runs(const Ref<T>& component) {
    return component && component->activeAndEnabled();
}

} // namespace

/// Mirrors the running bodies and hinges in Bullet, steps them, and moves their objects.
class PhysicsWorld final : public Service {
public:
    // The world pulls on nothing: weight is applied to each body in `Prepare`, so that `falls` can
    // be switched at any time.
    PhysicsWorld() {
        _world.setGravity({0, 0, 0});
        // With fewer, a weight on a long arm sags through its stops.
        _world.getSolverInfo().m_numIterations = 50;
    }
    ~PhysicsWorld() override { Remove(true); }

    void RunPhase(FramePhase phase) override {
        if (phase == FramePhase::FixedStep) {
            Remove(false);
            AddNewcomers();
            Step();
        } else if (phase == FramePhase::Update) {
            ShowSmoothly();
        }
    }

private:
    struct Body {
        Ref<PhysicsBody> owner;
        std::unique_ptr<btRigidBody> solid;
        // The start of the blend that `Show` makes.
        Pose beforeStep;
        /// Where we left the object: anywhere else, somebody has moved it.
        Pose shown;
    };

    struct Joint {
        Ref<Hinge> owner;
        Ref<PhysicsBody> body;
        // Empty means the world. A holder that has gone leaves a `Ref` that does not run, and so
        // is not mistaken for it.
        std::optional<Ref<PhysicsBody>> holder;
        std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    };

    // Joints go before bodies, since a constraint refers to the solids at both its ends.
    void Remove(bool all) {
        std::erase_if(_joints, [&](const Joint& joint) {
            const bool gone = all || !Runs(joint.owner) || !Runs(joint.body) || (joint.holder && !Runs(*joint.holder));
            if (gone) {
                _world.removeConstraint(joint.constraint.get());
            }
            return gone;
        });
        std::erase_if(_bodies, [&](const Body& body) {
            const bool gone = all || !Runs(body.owner);
            if (gone) {
                _world.removeRigidBody(body.solid.get());
            }
            return gone;
        });
    }

    btRigidBody* SolidOf(const Ref<PhysicsBody>& owner) {
        const auto found = std::ranges::find_if(_bodies, [&](const Body& body) { return body.owner == owner; });
        return found != _bodies.end() ? found->solid.get() : nullptr;
    }

    // Bodies come first because `AddJoint` looks up their solids. A hinge that could not be joined
    // is tried again in the next step, so it may wait for its holder to start running.
    void AddNewcomers() {
        for (const auto& body : RosterEntry<PhysicsBody>::Running()) {
            if (!SolidOf(body)) {
                AddBody(*body);
            }
        }
        for (const auto& hinge : RosterEntry<Hinge>::Running()) {
            if (std::ranges::none_of(_joints, [&](const Joint& joint) { return joint.owner == hinge; })) {
                AddJoint(*hinge);
            }
        }
    }

    void AddBody(PhysicsBody& owner) {
        const float mass = owner.driven ? 0 : std::max(owner.mass, kLeastMass);
        const Pose pose = Pose::Of(owner.object());
        // Two fifths of the mass times the radius squared is the inertia of a solid ball: 0.004
        // for a mass of 1.
        auto solid = std::make_unique<btRigidBody>(mass, nullptr, &_noShape,
                                                   ToSolver(Vec3(0.4f * mass * kBallRadius * kBallRadius)));
        solid->setCenterOfMassTransform(pose.transform());
        // Bullet would put a slow body to sleep, and a force alone does not wake it.
        solid->setActivationState(DISABLE_DEACTIVATION);
        // Group and mask are both 0, so it collides with nothing.
        _world.addRigidBody(solid.get(), 0, 0);
        // Sorting moves the entries about, but the solids stay at their addresses, which Bullet
        // holds on to.
        _bodies.push_back({owner, std::move(solid), pose, pose});
        // Parents are moved first, as that moves their children too.
        std::ranges::stable_sort(_bodies, {}, [](const Body& body) { return DepthOf(body.owner->object()); });
    }

    void AddJoint(Hinge& hinge) {
        const auto body = hinge.GetComponent<PhysicsBody>();
        btRigidBody* solid = SolidOf(body);
        btRigidBody* other = hinge.holder ? SolidOf(hinge.holder) : &btTypedConstraint::getFixedBody();
        // Bullet needs two different solids, at least one of them movable. A driven body hung on
        // the world, or on another driven one, gets no joint.
        if (!solid || !other || solid == other || solid->getInvMass() + other->getInvMass() == 0) {
            return;
        }
        const SceneObject& object = hinge.object();
        // The joint's frame in the world, turned so that its x lies along the hinge's axis; that
        // is why the free turn is the one about x. Both ends start with the same rotation, which
        // makes the present pose the angle 0.
        const Pose here{object.LocalToWorld(hinge.pivot), object.rotation() * ShortestArc(kRight, hinge.axis)};
        Pose there = here;
        if (hinge.holderPivot) {
            there.position =
                hinge.holder ? hinge.holder->object().LocalToWorld(*hinge.holderPivot) : *hinge.holderPivot;
        }
        const Pose holderPose = hinge.holder ? Pose::Of(hinge.holder->object()) : Pose();
        // Each end wants the frame in its own body's space, hence the inverse of that body's pose.
        // The world's pose is the default one.
        auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
            *solid, *other, Pose::Of(object).transform().inverseTimes(here.transform()),
            holderPose.transform().inverseTimes(there.transform()));
        Configure(*constraint, hinge);
        _world.addConstraint(constraint.get());
        _joints.push_back(
            {hinge, body, hinge.holder ? std::optional(hinge.holder) : std::nullopt, std::move(constraint)});
    }

    static void Configure(btGeneric6DofSpring2Constraint& constraint, const Hinge& hinge) {
        // Bullet starts this constraint with its shifts locked and its turns free, so only the two
        // turns off the axis are left to lock.
        constraint.setLimit(kHingeTurn + 1, 0, 0);
        constraint.setLimit(kHingeTurn + 2, 0, 0);
        if (hinge.stops) {
            // Bullet folds angles into half a turn either way: a high stop of 200 would come out
            // as -160, so it is held to 179.
            constraint.setLimit(kHingeTurn, std::max(hinge.stops->low, -179.0f) * kDegreesToRadians,
                                std::min(hinge.stops->high, 179.0f) * kDegreesToRadians);
        }
        if (hinge.spring) {
            constraint.enableSpring(kHingeTurn, true);
            constraint.setStiffness(kHingeTurn, hinge.spring->stiffness);
            constraint.setDamping(kHingeTurn, hinge.spring->damping);
            constraint.setEquilibriumPoint(kHingeTurn, hinge.spring->rest * kDegreesToRadians);
        }
        if (hinge.motor) {
            constraint.setTargetVelocity(kHingeTurn, hinge.motor->speed * kDegreesToRadians);
            constraint.setMaxMotorForce(kHingeTurn, hinge.motor->torque);
        }
    }

    /// What depends on how fast the hinge turns.
    static void Prepare(btGeneric6DofSpring2Constraint& constraint, const Hinge& hinge) {
        // Brings the axis read below up to date with the poses that the bodies have now.
        constraint.calculateTransforms();
        const btVector3 spin =
            constraint.getRigidBodyA().getAngularVelocity() - constraint.getRigidBodyB().getAngularVelocity();
        // `getAxis` counts the turns alone, so 0 here is the axis that `kHingeTurn` stands for
        // elsewhere.
        const float speed = spin.dot(constraint.getAxis(0)) * kRadiansToDegrees;
        if (const auto& motor = hinge.motor) {
            // Faster in the motor's own direction: at a target of 90, a hinge turning at 120
            // outruns it, and one at -120 does not. A coasting motor is switched off in the first
            // case, where it would otherwise brake.
            const bool outruns = motor->speed >= 0 ? speed > motor->speed : speed < motor->speed;
            constraint.enableMotor(kHingeTurn, !(motor->coasts && outruns));
        }
        if (const auto& stops = hinge.stops) {
            constraint.setBounce(kHingeTurn, std::abs(speed) > stops->slowestBounce ? stops->bounce : 0);
        }
    }

    // The starting pose is replaced too, so the object jumps to its new place instead of being
    // blended towards it from the old one. The solver's velocities are left alone.
    static void TakeOutsideMove(Body& body) {
        if (const Pose now = Pose::Of(body.owner->object()); now != body.shown) {
            body.solid->setCenterOfMassTransform(now.transform());
            body.shown = body.beforeStep = now;
        }
    }

    static void Prepare(Body& body) {
        PhysicsBody& owner = *body.owner;
        btRigidBody& solid = *body.solid;
        TakeOutsideMove(body);
        // Read from the solver and not from the object, which may be showing a smoothed pose.
        body.beforeStep = Pose::Of(solid.getCenterOfMassTransform());
        // Set before the force is applied, because Bullet scales a force by the linear factor as
        // it comes in.
        solid.setLinearFactor(ToSolver(owner.moveAxes));
        solid.setAngularFactor(ToSolver(owner.turnAxes));
        // Without the clamp, a drag that takes more than the whole speed in one step would turn
        // the body round.
        solid.setLinearVelocity(solid.getLinearVelocity() * Clamp01(1 - owner.drag * Clock::kFixedStep));
        solid.setAngularVelocity(solid.getAngularVelocity() * Clamp01(1 - owner.spinDrag * Clock::kFixedStep));
        const Vec3 weight = owner.falls ? kGravity * solid.getMass() : Vec3(0);
        // Emptying `_force` makes each push count for one step only. The weight of a driven body
        // comes to 0, as its mass is 0.
        solid.applyCentralForce(ToSolver(weight + std::exchange(owner._force, Vec3(0))));
    }

    void Step() {
        if (_bodies.empty()) {
            return;
        }
        // All bodies are read before any is shown, since showing a parent moves its children's
        // objects.
        for (Body& body : _bodies) {
            Prepare(body);
        }
        for (const Joint& joint : _joints) {
            Prepare(*joint.constraint, *joint.owner);
        }
        // With 0 substeps Bullet takes one step of exactly this length, then clears the forces.
        _world.stepSimulation(Clock::kFixedStep, 0);
        for (Body& body : _bodies) {
            Show(body, 1);
        }
    }

    /// At 0 the pose before the last step and at 1 the one after it.
    static void Show(Body& body, float progress) {
        SceneObject& object = body.owner->object();
        const Pose after = Pose::Of(body.solid->getCenterOfMassTransform());
        // A driven body's object is left to whoever moves it. A result that is not finite is not
        // shown either, so it does not spread to the object.
        if (body.solid->getInvMass() > 0 && std::isfinite(glm::length(after.position) + after.rotation.w)) {
            object.SetPosition(Mix(body.beforeStep.position, after.position, progress));
            object.SetRotation(glm::normalize(glm::slerp(body.beforeStep.rotation, after.rotation, progress)));
            // Read back from the object, so that the exact comparison in `TakeOutsideMove` is not
            // upset by rounding on the way in.
            body.shown = Pose::Of(object);
        }
    }

    void ShowSmoothly() {
        using Smoothing = PhysicsBody::Smoothing;
        std::vector<Body*> running;
        for (Body& body : _bodies) {
            // A body may have stopped since the last fixed step, and `Remove` runs only there.
            if (Runs(body.owner)) {
                // Done for all before the first `Show`, or a child carried along by its parent
                // would seem to have been moved from outside.
                TakeOutsideMove(body);
                running.push_back(&body);
            }
        }
        const float since = Clamp01(static_cast<float>(ClockState::Get().unspentSteps));
        for (Body* body : running) {
            const Smoothing smoothing = body->owner->smoothing;
            // With a quarter of a step unspent, `Behind` shows 0.25, `Ahead` 1.25 and `None` 1.
            Show(*body, smoothing == Smoothing::Behind ? since : smoothing == Smoothing::Ahead ? 1 + since : 1);
        }
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btEmptyShape _noShape;
    std::vector<Body> _bodies;
    std::vector<Joint> _joints;
};

void PhysicsBody::OnEnable() {
    GetService<PhysicsWorld>();
}

} // namespace drevan
