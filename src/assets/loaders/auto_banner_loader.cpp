/*
 * Shows one banner at a time, fetched through the hub's `bannerUtill`. `_assetName` ties the steps
 * together: `OnPreLoadPortraits` drops the former picture and records the new address, and the
 * answer counts only while that address still stands. A failed download comes back as null and
 * clears the banner.
 */
#include "assets/loaders/auto_banner_loader.h"

#include "assets/loaders/banner_utill.h"
#include "engine/animation/tweener.h"
#include "engine/ui/circle_loading.h"
#include "engine/ui/raw_image.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_managers.h"

namespace drevan {

SCHEMA(AutoBannerLoader, FIELDS(m_AutoRelease, m_Banner), OPTIONAL_FIELDS(m_Loading, m_AlphaTween));

void AutoBannerLoader::LoadBanner(const std::string& bannerURL) {
    OnPreLoadPortraits(bannerURL);
    const BannerUtill::OnSuccess answer = Bind([this, bannerURL](std::shared_ptr<Texture> texture) {
        // The late answer for an earlier address must not replace or hide this one.
        if (_assetName == bannerURL) {
            // A picture already in memory comes without the queue touching the spinner, so it is
            // ended here too.
            CircleLoading::End(m_Loading);
            OnPostLoadPortraits(texture);
        }
    });
    ManagerHub().bannerUtill->PutImageFromUrl(bannerURL, answer, [answer] { answer(nullptr); }, nullptr, m_Loading);
}

void AutoBannerLoader::OnPreLoadPortraits(const std::string& assetName) {
    // `Unload` cancels only with `m_AutoRelease`, and it clears `_assetName`; hence the cancelling
    // before it and the new address after it.
    ManagerHub().bannerUtill->CancelDownload(_assetName);
    Unload();
    _assetName = assetName;
}

void AutoBannerLoader::OnPostLoadPortraits(std::shared_ptr<Texture> texture) {
    texture ? SetTexture(texture) : ResetTexture();
}

void AutoBannerLoader::SetTexture(std::shared_ptr<Texture> texture) {
    m_Banner->SetEnabled(true);
    m_Banner->SetTexture(std::move(texture));
    UpdateTweenAlpha();
}

void AutoBannerLoader::UpdateTweenAlpha() {
    if (m_AlphaTween) {
        m_AlphaTween->Restart();
    }
}

void AutoBannerLoader::ResetTexture() {
    _assetName.clear();
    if (m_Banner) {
        m_Banner->SetEnabled(false);
        m_Banner->SetTexture(nullptr);
    }
}

void AutoBannerLoader::Unload() {
    if (m_AutoRelease) {
        ManagerHub().bannerUtill->Unload(_assetName);
    }
    ResetTexture();
}

void AutoBannerLoader::AutoRelease() {
    if (m_AutoRelease) {
        Unload();
    }
}

void AutoBannerLoader::OnDisable() {
    // Unloading goes through the hub, which may be gone when the component is disabled.
    if (HubExists() && ManagerHub().bannerUtill) {
        AutoRelease();
    }
}

} // namespace drevan
