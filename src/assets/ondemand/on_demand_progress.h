#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AlphaTween;
class Image;
class Text;

/// The panel that blocks the screen during an on-demand download.
class OnDemandProgress : public Component {
public:
    /// The share of the remaining way that the bar moves in a frame.
    static constexpr float RATE_BAR_SMOOTH = 0.25f;

    /// An empty bar and no text.
    void Initialize();
    void SetEnable(bool active) { object().SetActive(active); }
    void StartOnDemand();
    void FinishOnDemand() { SetEnable(false); }
    /// Fades the mask in from the start.
    void StartTween();
    void UpdateProgress(float progress, int downloaded, int max);

private:
    COMPONENT(OnDemandProgress, Component);
    void OnEnable() override { StartTween(); }
    void OnFrame() override;

    Ref<Image> m_ProgressBar;
    Ref<Text> m_ProgressText;
    Ref<AlphaTween> m_MaskTweenAlpha;
};

} // namespace drevan
