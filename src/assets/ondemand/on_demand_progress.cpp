#include "assets/ondemand/on_demand_progress.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects.h"

namespace drevan {

SCHEMA(OnDemandProgress, FIELDS(m_ProgressBar, m_ProgressText));

void OnDemandProgress::StartOnDemand() {
    m_ProgressBar->SetAmount(0);
    m_ProgressText->SetText("");
    object().SetActive(true);
}

void OnDemandProgress::OnFrame() {
    const AssetBundleLoadManager& downloads = *Hub().abLoadManager;
    UpdateProgress(downloads.loadProgress(), downloads.loadedCount(), downloads.requestCount());
}

void OnDemandProgress::UpdateProgress(float progress, int downloaded, int max) {
    if (max != 0) {
        m_ProgressBar->SetAmount(Lerp(m_ProgressBar->amount(), progress, RATE_BAR_SMOOTH));
        m_ProgressText->SetText(Format("{0:0.00}%", float(downloaded) / float(max) * 100));
    }
}

} // namespace drevan
