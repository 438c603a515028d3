#pragma once

#include "engine/ui/arrange/arranger.h"

#include <algorithm>

namespace drevan {

/// Keeps the object as large as its content: its children in a row, column or grid, or its text. `maxHeight`, when
/// set, is as tall as it grows: a text that needs more is cut there (or truncated, if it says so).
class FitContent final : public Arranger {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    float maxHeight = 0;

    bool Fits(Axis axis) const { return axis == kAxisX ? fitWidth : fitHeight; }
    /// The content's length on that axis, within the limit.
    float Limit(Axis axis, float length) const {
        return axis == kAxisY && maxHeight > 0 ? std::min(length, maxHeight) : length;
    }
    void SizeSelf(Axis axis) override;

private:
    COMPONENT(FitContent, Arranger);
};

} // namespace drevan
