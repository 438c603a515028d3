#pragma once

#include "engine/ui/arrange/flow.h"

namespace drevan {

/// Places children one after another along an axis.
///
/// Where a child's anchors are together it keeps its own size. Where they are apart it fills the stack across, and
/// along it takes what its content needs, or with no content to measure a share of the spare room.
class Stack : public Flow {
public:
    float gap = 0;

    void SetGap(float newGap);

    std::optional<float> Measure(Axis axis) const override;
    void PlaceChildren(Axis axis) override;

protected:
    Stack(Axis mainAxis, Align defaultAlign) : _mainAxis(mainAxis) { align = defaultAlign; }

private:
    COMPONENT(Stack, Flow);
    void PlaceAlong();
    void PlaceAcross(Axis axis);

    Axis _mainAxis;
};

/// Left to right, centred vertically.
class Row final : public Stack {
public:
    Row() : Stack(kAxisX, Align::Left) {}

private:
    COMPONENT(Row, Stack);
};

/// Top to bottom, centred horizontally.
class Column final : public Stack {
public:
    Column() : Stack(kAxisY, Align::Top) {}

private:
    COMPONENT(Column, Stack);
};

} // namespace drevan
