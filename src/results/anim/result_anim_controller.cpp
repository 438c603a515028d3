/*
 * Runs the clips of the result screens: their sounds, their effects and the swap of two rank
 * pictures. `PlayAnimation` is the way in for a rank change and sets the pictures, the clip and
 * the finish action before it starts. While the clip runs it calls the handlers named in the
 * schemas, and `OnFinish` ends it by running the finish action and then stopping the animator.
 */
#include "results/anim/result_anim_controller.h"

#include "assets/loaders/sym_links.h"
#include "assets/sound/sound_manager.h"
#include "battle/motion/animator_extensions.h"
#include "battle/presentation/effects/effect_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "results/result_manager.h"

namespace drevan {

SCHEMA(ResultAnimController, HANDLERS(PlayArrowSe, PlayUpSe, PlayAppraisalSe));
SCHEMA(ResultRPAnimController, FIELDS(m_CurrentRankTexture, m_NextRankTexture, m_EffectRoot),
       OPTIONAL_FIELDS(m_EffectCamera, m_Size), HANDLERS(PlayEffect, PlaySe, SetZBufferFlip));

namespace {
constexpr UIVFXLayer DISP_LAYER = UIVFXLayer::BattleMainFrontOfUI;
} // namespace

void ResultAnimController::OnFinish() {
    CallAndForget(animFinishCallBack);
    if (animator) {
        AnimatorExtensions::Stop(*animator);
    }
}

void ResultAnimController::PlayArrowSe() {
    Sound().PlaySe(SeId::SE_BAT_29);
}

void ResultAnimController::PlayUpSe() {
    Sound().PlaySe(SeId::SE_INV_08);
}

void ResultAnimController::PlayAppraisalSe() {
    Sound().PlaySe(SeId::SE_BAT_46);
}

void ResultRPAnimController::PlayAnimation(const std::string& currentTextureName, const std::string& nextTextureName,
                                           AnimIndex animIndex, Callback<void()> finishCallback) {
    SetSprite(currentTextureName, nextTextureName);
    // `RankUp` goes to the animator as 1 and `RankDown` as 2.
    SetAnimation(int(animIndex));
    SetAnimFinichCallBack(std::move(finishCallback));
    // Comes last, so that the pictures, the clip number and the finish action are in place when
    // the clip starts.
    OnStart();
}

void ResultRPAnimController::SetSprite(const std::string& currentTextureName, const std::string& nextTextureName) {
    m_CurrentRankTexture->ChangeSprite(currentTextureName);
    m_NextRankTexture->ChangeSprite(nextTextureName);
}

void ResultRPAnimController::SetAnimation(int animIndex) {
    if (!animator) {
        return;
    }
    // A trigger set before the animator has its graph would be lost.
    if (!animator->initialized()) {
        animator->Rebind();
    }
    animator->RaiseFlag(std::string(INDEX_ANIMTRIGGER));
    animator->SetInt(std::string(INDEX_ANIMKEY), animIndex);
}

Ref<Camera> ResultRPAnimController::EffectCamera() {
    // The camera found here is kept, so later effects don't ask the manager again. With neither a
    // set camera nor a manager the result is an empty reference.
    if (!m_EffectCamera && ResultManager::IsExist()) {
        m_EffectCamera = ResultManager::Instance().EffectCameraFront();
    }
    return m_EffectCamera;
}

void ResultRPAnimController::PlayEffect(const std::string& effectId) {
    EffectManager::Instance().CreateEffect(effectId, EffectCamera(), m_EffectRoot, Vec3(0), DISP_LAYER, m_Size);
}

void ResultRPAnimController::PlaySe(SeId seId) {
    Sound().PlaySe(seId);
}

void ResultRPAnimController::SetZBufferFlip() {
    SceneObject& current = m_CurrentRankTexture->object();
    SceneObject& next = m_NextRankTexture->object();
    // Only the current picture moves, to the other end of the sibling order. With the next one at
    // 0 and the current one at 1 it goes first; a second call finds it in front and sends it last
    // again.
    if (next.siblingIndex() < current.siblingIndex()) {
        current.MakeFirstSibling();
    } else {
        current.MakeLastSibling();
    }
}

void ResultRPAnimController::OnFinish() {
    CallFinishCallback();
    if (animator) {
        AnimatorExtensions::Stop(*animator);
    }
}

} // namespace drevan
