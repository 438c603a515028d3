#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Image;
class Text;

/// The panel that blocks the screen during an on-demand download.
class OnDemandProgress : public Component {
public:
    /// The share of the remaining way that the bar moves in a frame.
    static constexpr float RATE_BAR_SMOOTH = 0.25f;

    void StartOnDemand();
    void FinishOnDemand() { object().SetActive(false); }
    void UpdateProgress(float progress, int downloaded, int max);

private:
    COMPONENT(OnDemandProgress, Component);
    void OnFrame() override;

    Ref<Image> m_ProgressBar;
    Ref<Text> m_ProgressText;
};

} // namespace drevan
