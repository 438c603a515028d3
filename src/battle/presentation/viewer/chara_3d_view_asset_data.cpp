#include "battle/presentation/viewer/chara_3d_view_asset_data.h"

namespace drevan {

SCHEMA(Chara3DViewAssetData,
       FIELDS(m_IsActive, m_IsActiveCamera, m_IsActiveVoice, m_IsActiveMap, m_IsActiveBgm, m_IsActiveEmotion,
              m_IsUseWeaponCollider, m_BgData, m_BgmList, m_PlayVoiceSheets, m_MaxSpeedRotate, m_MaxSpeedMove,
              m_MaxInputWidth, m_RatioMinDistance, m_MaxDistance, m_RatioColliderY));

} // namespace drevan
