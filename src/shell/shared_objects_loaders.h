#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <memory>
#include <string>

namespace drevan {

class CircleLoading;
class RawImage;
class Texture;

/// Loaders that many screens share (assets/assets_hub_part.cpp, the items' atlas in assets/portraits_hub_part.cpp, the
/// character viewer in battle/presentation/viewer/chara_3d_view_manager.cpp). A
/// part of the hub: see `LoaderHub()`.
struct LoaderHubPart {
    Routine LoadAndInitializeTexture();
    void PutImageFromUrl(const std::string& url, Ref<RawImage> imageBox, Callback<void()> onError = {},
                         Ref<CircleLoading> circleLoading = {});
    void PutImageFromUrl(const std::string& url, Callback<void(std::shared_ptr<Texture>)> onSuccess,
                         Callback<void()> onError, Callback<void()> onCancel = {},
                         Ref<CircleLoading> circleLoading = {});
    /// Whether the viewer can show that unit: the tables are loaded and have it.
    bool CanView3DChara(int unitId) const;
    /// Whether the character viewer may be opened at all.
    bool IsOpen3DCharaView() const;
    void OnPlay3DCharaViewAdditive(int unitId, Callback<void()> onLoad, Callback<void()> onFinish);
};

/// The hub as `LoaderHubPart`: include this header alone where a file needs no more of the hub.
LoaderHubPart& LoaderHub();

} // namespace drevan
