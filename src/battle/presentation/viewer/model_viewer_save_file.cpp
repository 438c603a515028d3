/*
 * Lists the fields of the viewer's saved records and strips scale from a matrix.
 */
#include "battle/presentation/viewer/model_viewer_save_file.h"

namespace drevan {

SCHEMA(ModelViewerSaveFile::CameraPosition, FIELDS(name, position, lookAt, fieldOfView));
SCHEMA(ModelViewerSaveFile::SandboxWeaponModelSettings, FIELDS(assetPath, weaponMappingId));
SCHEMA(ModelViewerSaveFile::ComboData, FIELDS(motionClip, weaponMotionClip, changeFrame, adjustDuration));
SCHEMA(ModelViewerSaveFile, FIELDS(cameraPositions, sandboxWeaponModelSettings, comboDatas));

Mat4 Matrix4x4Extensions::NormalizeScale(const Mat4& matrix) {
    // glm indexes columns, so the transpose makes `rows[row]` a real row. Only x, y and z are
    // scaled: (0, 2, 0, 5) becomes (0, 1, 0, 5).
    Mat4 rows = glm::transpose(matrix);
    for (int row = 0; row < 3; ++row) {
        rows[row] = Vec4(Normalized(Vec3(rows[row])), rows[row].w);
    }
    return glm::transpose(rows);
}

} // namespace drevan
