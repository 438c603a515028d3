#pragma once

#include "assets/sound/sound_ids.h"
#include "battle/presentation/backgrounds/bg_data.h"
#include "units/master/master_tables_part.h"

namespace drevan {

/// The options of the character viewer.
struct Chara3DViewAssetData {
    /// Whether the viewer may be opened at all.
    bool m_IsActive = false;
    // Which buttons it has.
    bool m_IsActiveCamera = false;
    bool m_IsActiveVoice = false;
    bool m_IsActiveMap = false;
    bool m_IsActiveBgm = false;
    bool m_IsActiveEmotion = false;
    /// Whether weapons count for the camera's limits.
    bool m_IsUseWeaponCollider = false;
    std::vector<BGData> m_BgData;
    /// A negative id is silence.
    std::vector<int> m_BgmList;
    std::vector<VoiceCueId> m_PlayVoiceSheets;
    /// In degrees a frame.
    int m_MaxSpeedRotate = 10;
    float m_MaxSpeedMove = 0.05f;
    /// How far from the middle a drag counts, as a fraction of the screen's width.
    float m_MaxInputWidth = 0.4f;
    float m_RatioMinDistance = 1.1f;
    float m_MaxDistance = 0;
    /// Meshes below this part of the figure's height do not hold the camera off.
    float m_RatioColliderY = 0.9f;
    RECORD(Chara3DViewAssetData);
};

/// The viewer's members of the document "playerParam", read with the general master tables:
/// `MasterData().Part<Chara3DViewAssets>()`.
class Chara3DViewAssets : public MasterTablesPart {
public:
    struct Document {
        std::shared_ptr<const Chara3DViewAssetData> m_Chara3DAsset;
        RECORD(Document);
    };

    Routine LoadDocuments() override;

    /// Null when the document has none.
    std::shared_ptr<const Chara3DViewAssetData> Chara3DAsset() const { return _document->m_Chara3DAsset; }
    bool IsOpenChara3DView() const { return Chara3DAsset() && Chara3DAsset()->m_IsActive; }

private:
    std::shared_ptr<const Document> _document = std::make_shared<Document>();
};

} // namespace drevan
