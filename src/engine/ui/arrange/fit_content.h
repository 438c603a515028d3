#pragma once

#include "engine/ui/arrange/arranger.h"

namespace drevan {

/// Keeps the object as large as its content: its children in a row, column or grid, or its text.
class FitContent final : public Arranger {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    bool Fits(Axis axis) const { return axis == kAxisX ? fitWidth : fitHeight; }
    void SizeSelf(Axis axis) override;

private:
    COMPONENT(FitContent, Arranger);
};

} // namespace drevan
