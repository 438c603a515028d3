#pragma once

#include "ui/widgets/faded_rect.h"

namespace drevan {

/// A plain rectangle with a faded band beyond each side that is switched on.
class AlphaMaskMesh final : public FadedRect {
public:
    int m_AlphaMaskSize = 0;
    /// The opaque part.
    Vec2 m_BodySize{0};
    bool m_IsAlphaMaskTop = false;
    bool m_IsAlphaMaskLeft = false;
    bool m_IsAlphaMaskRight = false;
    bool m_IsAlphaMaskBottom = false;

    int alphaMaskX() const { return m_AlphaMaskSize; }
    int alphaMaskY() const { return m_AlphaMaskSize; }
    /// From the column on the left, and from the row below.
    int GetPosOffsetX(int index) const;
    int GetPosOffsetY(int index) const;
    float GetPosX(int index) const override;
    float GetPosY(int index) const override;

private:
    COMPONENT(AlphaMaskMesh, FadedRect);
    int Band(bool isOn) const { return isOn ? m_AlphaMaskSize : 0; }
};

} // namespace drevan
