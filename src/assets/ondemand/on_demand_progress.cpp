/*
 * Feeds the download panel from the archive loader. Enabling the panel restarts the mask's fade,
 * and each frame then passes the loader's progress to the bar and its counts to the text.
 */
#include "assets/ondemand/on_demand_progress.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "engine/animation/tweens.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_downloads.h"

namespace drevan {

SCHEMA(OnDemandProgress, FIELDS(m_ProgressBar, m_ProgressText, m_MaskTweenAlpha));

void OnDemandProgress::Initialize() {
    m_ProgressBar->SetAmount(0);
    m_ProgressText->SetText("");
}

void OnDemandProgress::StartOnDemand() {
    Initialize();
    SetEnable(true);
}

void OnDemandProgress::StartTween() {
    if (m_MaskTweenAlpha) {
        m_MaskTweenAlpha->ResetToStart();
        m_MaskTweenAlpha->PlayForward();
    }
}

void OnDemandProgress::OnFrame() {
    const AssetBundleLoadManager& downloads = *DownloadHub().abLoadManager;
    UpdateProgress(downloads.loadProgress(), downloads.loadedCount(), downloads.requestCount());
}

void OnDemandProgress::UpdateProgress(float progress, int downloaded, int max) {
    // With nothing requested the percentage would be 0 / 0, so bar and text keep what they show.
    if (max == 0) {
        return;
    }
    // A bar at 0.2 with progress 0.6 moves a quarter of the gap, to 0.3.
    const float smoothed = Lerp(m_ProgressBar->amount(), progress, RATE_BAR_SMOOTH);
    // A result near zero is replaced by the progress itself.
    m_ProgressBar->SetAmount(NearlyEqual(smoothed, 0) ? progress : smoothed);
    m_ProgressText->SetText(Format("{0:0.00}%", float(downloaded) / float(max) * 100));
}

} // namespace drevan
