#pragma once

#include "assets/sound/sound_ids.h"
#include "engine/core/enum.h"
#include "ui/widgets/base_anim_controller.h"

namespace drevan {

class Camera;
class DBAtlasSymLinkLocal;
class UiRect;

/// A clip of a result screen that plays sounds on its events and keeps its object when it ends.
class ResultAnimController : public BaseAnimController {
public:
    /// Runs the finish action once, then freezes the clip.
    void OnFinish() override;
    void PlayArrowSe();
    void PlayUpSe();
    void PlayAppraisalSe();

private:
    COMPONENT(ResultAnimController, BaseAnimController);
};

/// The change of the rate rank after an area fight: the old and the new rank picture, and a clip up or down.
class ResultRPAnimController : public ResultAnimController {
public:
    ENUM(AnimIndex, RankUp = 1, RankDown);

    static constexpr std::string_view INDEX_ANIMKEY = "animIndex";
    static constexpr std::string_view INDEX_ANIMTRIGGER = "animTrigger";

    void PlayAnimation(const std::string& currentTextureName, const std::string& nextTextureName, AnimIndex animIndex,
                       Callback<void()> finishCallback);
    void SetSprite(const std::string& currentTextureName, const std::string& nextTextureName);
    void SetAnimation(int animIndex);
    void SetEffectSize(float size) { m_Size = size; }
    /// The result scene's front effect camera, unless one was set.
    Ref<Camera> EffectCamera();

    void PlayEffect(const std::string& effectId);
    void PlaySe(SeId seId);
    void SetZBufferFlip();
    /// Runs the finish action every time, then freezes the clip.
    void OnFinish() override;

private:
    COMPONENT(ResultRPAnimController, ResultAnimController);

    Ref<DBAtlasSymLinkLocal> m_CurrentRankTexture;
    Ref<DBAtlasSymLinkLocal> m_NextRankTexture;
    Ref<UiRect> m_EffectRoot;
    Ref<Camera> m_EffectCamera;
    float m_Size = 1;
};

} // namespace drevan
