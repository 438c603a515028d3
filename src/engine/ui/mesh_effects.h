#pragma once

#include "engine/ui/graphic.h"

namespace drevan {

/// Colours the graphic on its object from top to bottom, multiplying its own colours.
class VertexGradient final : public Component {
public:
    Color top{1, 1, 1, 1};
    Color bottom{1, 1, 1, 1};

private:
    COMPONENT(VertexGradient, Component);
};

/// Draws a line around the graphic on its object. It fades with the graphic.
class Outline final : public Component {
public:
    Color color{0, 0, 0, 1};
    float width = 2;

private:
    COMPONENT(Outline, Component);
};

/// Draws a shifted copy, outline included, behind the graphic on its object. It fades with the graphic.
class DropShadow final : public Component {
public:
    Color color{0, 0, 0, 0.5f};
    Vec2 offset{0, -3};

private:
    COMPONENT(DropShadow, Component);
};

/// The enabled effects beside one graphic. They apply in the order above, whatever the order of the components.
class MeshEffects {
public:
    explicit MeshEffects(const Graphic& graphic);

    void Describe(Fingerprint& print) const;
    void Apply(UiMesh& mesh, const MeshContext& context) const;

private:
    const Graphic& _graphic;
    const VertexGradient* _gradient;
    const Outline* _outline;
    const DropShadow* _shadow;
};

} // namespace drevan
