/*
 * Shows either a picture or a text by clearing both views first and then switching on the one that
 * is wanted, so the two do not show together. The alpha belongs to the group and is left alone by
 * that change.
 */
#include "ui/tips/tips_manager.h"

#include "data/text/localize.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(TipsManager, FIELDS(m_CanvasGroup, m_TipsImage, m_TipsText, m_TitleText, m_ExplanationText));

void TipsManager::SetTipsAlpha(float alpha) {
    m_CanvasGroup->SetAlpha(alpha);
}

void TipsManager::SetTipsEnabled(std::shared_ptr<Texture> tipsImage) {
    ResetTipsEnable();
    m_TipsImage->object().SetActive(true);
    m_TipsImage->SetTexture(std::move(tipsImage));
    // Comes after SetTexture, because the native size is taken from the texture that is set.
    m_TipsImage->SetNativeSize();
}

void TipsManager::SetTipsEnabled(const TipsTextParam& tipsText) {
    ResetTipsEnable();
    m_TipsText->SetActive(true);
    m_TitleText->SetText(Localize(tipsText.m_TitleText));
    m_ExplanationText->SetText(Localize(tipsText.m_ExplanationText));
}

void TipsManager::ResetTipsEnable() {
    // Hiding the image alone would leave it holding its share of the texture.
    m_TipsImage->SetTexture(nullptr);
    m_TipsImage->object().SetActive(false);
    m_TitleText->SetText("");
    m_ExplanationText->SetText("");
    m_TipsText->SetActive(false);
}

} // namespace drevan
