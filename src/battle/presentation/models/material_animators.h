#pragma once

#include "engine/scene/component.h"

// Components for model templates. One that names no material works on that of the mesh beside it.
namespace drevan {

class Material;

/// Base of the components that animate one property of a material.
class IMaterialModifier : public Component {
public:
    std::shared_ptr<Material> targetMaterial;

    /// Models that are seeded differently pulse out of step.
    virtual void Init(std::shared_ptr<Material> material, int randomSeed) { targetMaterial = std::move(material); }

private:
    COMPONENT(IMaterialModifier, Component);
};

/// Pulses a number between 0 and `amplitude`.
class MaterialBlink : public IMaterialModifier {
public:
    std::string propertyName = "_Intensity";
    float amplitude = 0.5f;
    /// Radians a second.
    float frequency = 1;
    float radian = 0;

    void Init(std::shared_ptr<Material> material, int randomSeed) override;

private:
    COMPONENT(MaterialBlink, IMaterialModifier);
    void OnFrame() override;
};

/// Pulses a colour between `sourceColor` and `targetColor`.
class MaterialBlinkColor : public IMaterialModifier {
public:
    std::string propertyName = "_Color";
    Color targetColor = kWhite;
    float frequency = 1;
    float radian = 0;
    Color sourceColor = kTransparent;

    /// Takes the material's present colour as the source.
    void Init(std::shared_ptr<Material> material, int randomSeed) override;

private:
    COMPONENT(MaterialBlinkColor, IMaterialModifier);
    void OnFrame() override;
};

/// The pulsing glow of a weapon organ.
class ThraneH01 : public Component {
public:
    std::shared_ptr<Material> TargetMaterial;
    float IntensityMax = 0.5f;
    /// Radians a second.
    float IntensitySpeed = 4;
    float Radian = 0;

    void OnFrame() override;

private:
    COMPONENT(ThraneH01, Component);
};

/// The same, on the second family of organs.
class ThraneH02 : public ThraneH01 {
    COMPONENT(ThraneH02, ThraneH01);
};

/// Turns a part of an organ slowly about its own upright axis.
class ThraneH04 : public Component {
    COMPONENT(ThraneH04, Component);
    void OnFrame() override;
};

/// Scrolls the bubbles and the distortion inside an organ.
class ThraneH05 : public Component {
public:
    std::shared_ptr<Material> material;
    float DistortionSpeed = 0.1f;
    float BubbleSpeed1 = 0.1f;
    float BubbleSpeed2 = 0.2f;
    Vec4 Parameters{0};

private:
    COMPONENT(ThraneH05, Component);
    void OnFrame() override;
};

} // namespace drevan
