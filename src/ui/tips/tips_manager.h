#pragma once

#include "engine/scene/component.h"
#include "ui/tips/tips.h"

namespace drevan {

class CanvasGroup;
class RawImage;
class Text;

/// Shows one tip, a picture or a text, on the transition cover.
class TipsManager : public Component {
public:
    void SetTipsAlpha(float alpha);
    void SetTipsEnabled(std::shared_ptr<Texture> tipsImage);
    void SetTipsEnabled(const TipsTextParam& tipsText);
    /// Hides both views and lets go of what they showed.
    void ResetTipsEnable();

private:
    COMPONENT(TipsManager, Component);

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<RawImage> m_TipsImage;
    Ref<SceneObject> m_TipsText;
    Ref<Text> m_TitleText;
    Ref<Text> m_ExplanationText;
};

} // namespace drevan
