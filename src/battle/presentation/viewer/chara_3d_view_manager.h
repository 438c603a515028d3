#pragma once

#include "battle/presentation/viewer/chara_3d_view_asset_data.h"
#include "battle/presentation/viewer/scene_view_manager.h"

namespace drevan {

class CharaParam;

/// Opens the character viewer over whatever screen shows, and closes it again. Screens call
/// `Hub().OnPlay3DCharaViewAdditive`.
class Chara3DViewManager : public SceneViewManager {
public:
    static constexpr const char* NAME_SCENE_CHARA3D = "3DViewer";

    /// These last until the viewer has closed, and do nothing while it is open. `onLoad` comes when the unit is ready
    /// to show, and `onFinish` just before the screen underneath returns.
    Routine LoadAsyncAddCharaViewer(Chara3DViewAssetData assetData, int unitId, Callback<void()> onLoad,
                                    Callback<void()> onFinish);
    Routine LoadAsyncAddCharaViewer(Chara3DViewAssetData assetData, std::shared_ptr<CharaParam> charaParam,
                                    Callback<void()> onLoad, Callback<void()> onFinish);

private:
    COMPONENT(Chara3DViewManager, SceneViewManager);

    bool _isOpen = false;
};

} // namespace drevan
