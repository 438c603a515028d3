/*
 * Finds the grid lines of a rectangle and its bands by adding up steps, columns from the left and
 * rows from the bottom. A side that is switched off has a step of 0, so its two lines coincide.
 */
#include "ui/widgets/alpha_mask_mesh.h"

namespace drevan {

SCHEMA(AlphaMaskMesh, FIELDS(m_AlphaMaskSize, m_BodySize, m_IsAlphaMaskTop, m_IsAlphaMaskLeft, m_IsAlphaMaskRight,
                             m_IsAlphaMaskBottom));

int AlphaMaskMesh::GetPosOffsetX(int index) const {
    const int offsets[] = {0, Band(m_IsAlphaMaskLeft), ToInt(m_BodySize.x), Band(m_IsAlphaMaskRight)};
    return offsets[index & 3];
}

int AlphaMaskMesh::GetPosOffsetY(int index) const {
    const int offsets[] = {Band(m_IsAlphaMaskTop), ToInt(m_BodySize.y), Band(m_IsAlphaMaskBottom), 0};
    return offsets[index & 3];
}

float AlphaMaskMesh::GetPosX(int index) const {
    // With a body 100 wide, a band of 10 on the left and none on the right, columns 0 to 3 lie at
    // 0, 10, 110 and 110.
    return index < 0 ? 0 : GetPosX(index - 1) + GetPosOffsetX(index);
}

float AlphaMaskMesh::GetPosY(int index) const {
    return index > 3 ? 0 : GetPosY(index + 1) + GetPosOffsetY(index);
}

} // namespace drevan
