/*
 * Small per-frame animations that write a number, a colour or a scroll offset into a material, or
 * turn an object. The pulsing ones share Pulse, which keeps its state in the component's own phase
 * field, and a missing material is looked up by Resolve on the first frame that needs it. Init can
 * give the material and a starting phase beforehand.
 */
#include "battle/presentation/models/material_animators.h"

#include "engine/render/mesh_drawer.h"

namespace drevan {

SCHEMA(IMaterialModifier, FIELDS(targetMaterial));
SCHEMA(MaterialBlink, FIELDS(propertyName, amplitude, frequency, radian));
SCHEMA(MaterialBlinkColor, FIELDS(propertyName, targetColor, frequency, radian, sourceColor));
SCHEMA(ThraneH01, FIELDS(TargetMaterial, IntensityMax, IntensitySpeed, Radian));
SCHEMA(ThraneH02);
SCHEMA(ThraneH04);
SCHEMA(ThraneH05, FIELDS(material, DistortionSpeed, BubbleSpeed1, BubbleSpeed2, Parameters));

namespace {

constexpr float kSpinDegreesPerSecond = 10;

// Maps the low 16 bits to an angle from 0 up to a full turn: 0x8000 gives kPi, and seeds 65536
// apart give the same phase.
float PhaseOf(int seed) {
    return float(seed & 0xffff) * 2 * kPi / 65536;
}

/// The wave's height in 0..1, after which the phase moves on by a frame.
float Pulse(float& phase, float speed) {
    const float height = std::sin(phase) * 0.5f + 0.5f;
    // Kept within half a turn of zero, so the float stays precise however long it runs: 3.0 plus a
    // step of 0.5 becomes 3.5 - 2 * kPi, about -2.78.
    phase = Wrap(phase + Clock::delta() * speed + kPi, 2 * kPi) - kPi;
    return height;
}

/// A model file cannot name its own materials.
bool Resolve(std::shared_ptr<Material>& material, const Component& owner) {
    if (!material) {
        const auto drawer = owner.GetComponent<MeshDrawer>();
        material = drawer ? drawer->OwnMaterial() : nullptr;
    }
    return material != nullptr;
}

} // namespace

void MaterialBlink::Init(std::shared_ptr<Material> material, int randomSeed) {
    Super::Init(std::move(material), randomSeed);
    radian = PhaseOf(randomSeed);
}

void MaterialBlink::OnFrame() {
    if (Resolve(targetMaterial, *this)) {
        targetMaterial->Set(propertyName, Pulse(radian, frequency) * amplitude);
    }
}

void MaterialBlinkColor::Init(std::shared_ptr<Material> material, int randomSeed) {
    // Has to come before the move below, which empties `material`. With none given, the present
    // source colour stays.
    sourceColor = material ? material->color(propertyName) : sourceColor;
    Super::Init(std::move(material), randomSeed);
    radian = PhaseOf(randomSeed);
}

void MaterialBlinkColor::OnFrame() {
    if (Resolve(targetMaterial, *this)) {
        targetMaterial->Set(propertyName, Lerp(sourceColor, targetColor, Pulse(radian, frequency)));
    }
}

void ThraneH01::OnFrame() {
    if (Resolve(TargetMaterial, *this)) {
        TargetMaterial->Set("_Intensity", Pulse(Radian, IntensitySpeed) * IntensityMax);
    }
}

void ThraneH04::OnFrame() {
    // Multiplied on the right, so it turns about the object's own axis however it is tilted. At 10
    // degrees a second a full turn takes 36 seconds.
    object().SetLocalRotation(object().localRotation() * RotationAbout(kUp, kSpinDegreesPerSecond * Clock::delta()));
}

void ThraneH05::OnFrame() {
    // The order is that of the shader's vector: x and y for the bubbles, z for the distortion. The
    // fourth component is passed on unchanged.
    const Vec3 speeds{BubbleSpeed1, BubbleSpeed2, DistortionSpeed};
    for (int axis = 0; axis < 3; ++axis) {
        Parameters[axis] += Clock::delta() * speeds[axis];
        // Drops whole rounds to keep the offset small: 0.95 plus 0.1 goes on from 0.05.
        if (Parameters[axis] > 1) {
            Parameters[axis] -= 1;
        }
    }
    if (Resolve(material, *this)) {
        material->Set("_Parameters", Parameters);
    }
}

} // namespace drevan
