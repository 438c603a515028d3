/*
 * Opens the viewer's scene on top of the current screen, lets the player object in it run to its
 * end, and then closes the scene. Screens come in through the hub methods at the bottom, which
 * read the options from the master tables and start the routine on the hub. A single flag on the
 * manager spans the whole course, from the opening to the removal of the scene.
 */
#include "battle/presentation/viewer/chara_3d_view_manager.h"

#include "battle/presentation/viewer/chara_3d_view_player.h"
#include "shell/shared_objects.h"
#include "ui/pages/transition_manager.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(Chara3DViewManager);

Routine Chara3DViewManager::LoadAsyncAddCharaViewer(Chara3DViewAssetData assetData, int unitId, Callback<void()> onLoad,
                                                    Callback<void()> onFinish) {
    // No coroutine itself: the preview unit is built at the call, even if the viewer is already
    // open, and the check is left to the other overload.
    const auto unit = CharaParam::Create3DViewPlayer(PlayerUnitInfo::CreatePreviewUnit(unitId, 1, MasterData()));
    return LoadAsyncAddCharaViewer(std::move(assetData), unit, onLoad, onFinish);
}

Routine Chara3DViewManager::LoadAsyncAddCharaViewer(Chara3DViewAssetData assetData,
                                                    std::shared_ptr<CharaParam> charaParam, Callback<void()> onLoad,
                                                    Callback<void()> onFinish) {
    // A second call while the viewer is open ends here, and neither of its callbacks is called.
    if (std::exchange(_isOpen, true)) {
        co_return;
    }
    co_await PushOrderScene(NAME_SCENE_CHARA3D, SceneMode::Additive, Attr::None);
    if (const auto player = Chara3DViewPlayer::Existing()) {
        // Its routine is awaited, so that the screen also comes back after an error.
        co_await player->Play(std::move(assetData), charaParam, [onLoad] {
            onLoad();
            TransitionManager::Instance().FadeIn(TIME_PLAY_IN);
        });
    }
    // Reached without a player in the scene too, so onFinish can come with no onLoad before it.
    Guarded("closing the viewer", onFinish);
    co_await PostOrder(NAME_SCENE_CHARA3D, Attr::None);
    // Cleared only after the scene's removal has been awaited, so a press during the closing opens
    // nothing.
    _isOpen = false;
}

bool LoaderHubPart::CanView3DChara(int unitId) const {
    // The loaded flag is tested first, so the unit table is not searched before it is there.
    return MasterDataHub().isMasterDataLoaded && MasterData().masterUnitInfos.Find(unitId);
}

bool LoaderHubPart::IsOpen3DCharaView() const {
    return MasterData().Part<Chara3DViewAssets>().IsOpenChara3DView();
}

void LoaderHubPart::OnPlay3DCharaViewAdditive(int unitId, Callback<void()> onLoad, Callback<void()> onFinish) {
    const auto options = MasterData().Part<Chara3DViewAssets>().Chara3DAsset();
    // One manager stays on the hub and is reused, which is what lets its open flag hold back a
    // second call. Without stored options the defaults apply, with the optional buttons off and no
    // maps.
    Hub().StartRoutine(Hub().object().GetOrAddComponent<Chara3DViewManager>()->LoadAsyncAddCharaViewer(
        options ? *options : Chara3DViewAssetData(), unitId, onLoad, onFinish));
}

} // namespace drevan
