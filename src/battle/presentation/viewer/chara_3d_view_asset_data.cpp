/*
 * Registers the viewer's options as a part of the master tables and reads them from their
 * document.
 */
#include "battle/presentation/viewer/chara_3d_view_asset_data.h"

namespace drevan {
namespace {

const MasterTablesPart::Registered<Chara3DViewAssets> registered;

} // namespace

SCHEMA(Chara3DViewAssetData,
       FIELDS(m_IsActive, m_IsActiveCamera, m_IsActiveVoice, m_IsActiveMap, m_IsActiveBgm, m_IsActiveEmotion,
              m_IsUseWeaponCollider, m_BgData, m_BgmList, m_PlayVoiceSheets, m_MaxSpeedRotate, m_MaxSpeedMove,
              m_MaxInputWidth, m_RatioMinDistance, m_MaxDistance, m_RatioColliderY));
SCHEMA(Chara3DViewAssets::Document, FIELDS(m_Chara3DAsset));

// Until this has filled _document, the empty Document made in the header stands in, so the viewer
// counts as closed.
Routine Chara3DViewAssets::LoadDocuments() {
    return LoadDocument("playerParam", "playerParam", _document);
}

} // namespace drevan
