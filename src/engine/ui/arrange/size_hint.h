#pragma once

#include "engine/ui/arrange/arranger.h"

namespace drevan {

/// Tells the row, column or grid above how to treat this object. Most children need none.
class SizeHint final : public Arranger {
public:
    /// In place of the rectangle's own size; negative for none.
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Its share of the room that the others leave along a row or column.
    float grow = 0;
    /// Stays out of the flow, and is placed by its anchors.
    bool floating = false;

    void SetPreferredWidth(float width);
    void SetPreferredHeight(float height);
    void SetFloating(bool isFloating);

    std::optional<float> Measure(Axis axis) const override;
    void OnEnable() override { InvalidateParent(); }
    void OnDisable() override { InvalidateParent(); }
    void OnDataChanged() override { InvalidateParent(); }
    void OnRectResized() override {}

private:
    COMPONENT(SizeHint, Arranger);
    void InvalidateParent();
};

} // namespace drevan
