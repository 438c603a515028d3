/*
 * Turns a carousel of tips while the download runs, and leaves the page once the master data is
 * loaded. SetData must come first: it stores the callbacks, loads the tips and connects the
 * flicks. From then on OnFrame drives both the tip timer and the progress display. The timer, the
 * flicks and the pager all change tips through ShowTips, which keeps index, picture, pager and
 * timer in step.
 */
#include "title/download/title_all_download.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_downloads.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_master_data.h"
#include "ui/lists/pager_manager.h"
#include "ui/pages/modes/title.h"

namespace drevan {
namespace {

constexpr int kFlickDistance = 20;

} // namespace

SCHEMA(TitleAllDownload, FIELDS(_tipsImage, _pager, _progress, _downloadPercent, _cautionText, _swipeManager),
       HANDLERS(OnClickBack));

bool TitleAllDownload::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Title_TitleDownloadData || mode == transit::Title_TitleDownloadFullData;
}

void TitleAllDownload::SetData(Callback<void()> onBackCallback, Callback<void()> onNextCallback) {
    _onBackCallback = std::move(onBackCallback);
    _onNextCallback = std::move(onNextCallback);
    _cautionText->SetText(Localize("BO_TIPS_CTN_01"));
    LoadTips();
    ShowTips(0);

    _swipeManager->SetData(SwipeFlickManager::ModeType::FourDirectionFlick, kFlickDistance,
                           Bind(&TitleAllDownload::moveTips));
}

void TitleAllDownload::moveTips(SwipeFlickManager::DirectionType direction, Vec2) {
    if (direction == SwipeFlickManager::DirectionType::Right) {
        ShowTips(_tipsIndex - 1);
    } else if (direction == SwipeFlickManager::DirectionType::Left) {
        // Flicks up or down change nothing.
        ShowTips(_tipsIndex + 1);
    }
}

void TitleAllDownload::LoadTips() {
    _tipsData.clear();
    _pager->ClearPage();
    for (const TipsParam& tip : HomeHub().tipsController->GetTips(Tips::DispAreaAttr::Download)) {
        Tips::ResourceLoadTips(tip.TipsNo(), SaveData::Get().ABNLanguage(),
                               Bind([this](std::shared_ptr<Texture> picture) { _tipsData.push_back({picture}); }));
        _pager->AddPage(Bind([this](int index, bool) { ShowTips(index); }));
    }
}

void TitleAllDownload::ShowTips(int index) {
    const int count = int(_tipsData.size());
    _tipsImage->SetEnabled(count > 0);
    // Without tips the picture is off and the rest is skipped, as the remainder below would divide
    // by zero.
    if (count > 0) {
        // Adding the count first makes one step back from the first tip wrap: with 4 tips, -1
        // gives 3 and 4 gives 0.
        _tipsIndex = (index + count) % count;
        _tipsImage->SetTexture(_tipsData[size_t(_tipsIndex)]._tex2D);
        _pager->SetPage(_tipsIndex);
        // Each change starts the full wait again, so a tip just flicked to is not replaced at
        // once.
        _timer = CHANGE_TIPS_TIME;
    }
}

void TitleAllDownload::OnFrame() {
    Super::OnFrame();
    // Zero or less means that the timer is not running; ShowTips sets it again.
    if (_timer > 0) {
        _timer -= Clock::delta();
        if (_timer <= 0) {
            ShowTips(_tipsIndex + 1);
        }
    }
    ShowProgress();
    if (MasterDataHub().isMasterDataLoaded) {
        (_onNextCallback ? _onNextCallback : _onBackCallback)();
        Close();
    }
}

void TitleAllDownload::ShowProgress() {
    // Until the manifest has arrived only a text is shown, and the bar is left as it is.
    if (DownloadHub().manifestDownloadResult != DownloadHubPart::ManifestDownloadResult::Success) {
        _downloadPercent->SetText(Localize("TI_DOWNLOAD_01"));
        return;
    }
    const AssetBundleLoadManager& downloads = *DownloadHub().abLoadManager;
    _progress->SetAmount(Clamp01(downloads.loadProgress()));
    // With nothing requested yet a text replaces "0/0"; after that it shows counts, such as
    // "3/10", not a percentage.
    _downloadPercent->SetText(downloads.requestCount() == 0
                                  ? Localize("TI_DOWNLOAD_02")
                                  : Format("{0}/{1}", downloads.loadedCount(), downloads.requestCount()));
}

} // namespace drevan
