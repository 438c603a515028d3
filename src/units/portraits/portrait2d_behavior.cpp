/*
 * Shows a character's picture, cropped for the kind of card it appears on. A load first releases
 * and hides the old picture, then asks the picture manager for the new one; when that arrives, the
 * crop is set, the material is adapted and the portrait appears. `m_AssetName` ties these steps
 * together: it names the picture now wanted, and an arrival for a different name is ignored.
 */
#include "units/portraits/portrait2d_behavior.h"

#include "assets/loaders/portrait_asset_holder.h"
#include "data/run/scene_names.h"
#include "engine/animation/tweener.h"
#include "engine/scene/ui_rect.h"
#include "shell/graphics_level.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_managers.h"
#include "ui/widgets/alpha_mask_graphic.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_2d_view_asset_data.h"
#include "units/params/chara_param_base.h"

namespace drevan {

SCHEMA(Portrait2DBehavior, OPTIONAL_FIELDS(m_Loading, m_AlphaTween), FIELDS(m_AutoRelease, m_Portrait));

void Portrait2DBehavior::LoadPortrait(const MasterUnitResourceInfo& resourceInfo, TrimmingCardType type) {
    const DataCardTrimming trimming = MasterData().GetCardTrimming(resourceInfo.id, type);
    // Must come before the callback is made, which copies the `m_AssetName` set here.
    OnPreLoadPortraits(resourceInfo.portrait);
    const auto show = [this, trimming, type, name = m_AssetName](std::shared_ptr<Material> material) {
        // If A is requested and then B before A arrives, the member holds B, so A's late arrival
        // changes nothing.
        if (name == m_AssetName) {
            UpdateTrimmingData(trimming);
            OnPostLoadPortraits(AdaptMaterial(type, material));
        }
    };
    ManagerHub().charaPictureManager->LoadAsset(m_AssetName, Bind(show), nullptr, m_Loading);
}

void Portrait2DBehavior::LoadPortrait(const CharaParamBase& cp, TrimmingCardType type) {
    LoadPortrait(*cp.resourceInfo, type);
}

void Portrait2DBehavior::SetVisible(bool visible) {
    m_Portrait->SetEnabled(visible);
}

// The name is cleared as it is handed over, so a load still under way no longer matches when it
// arrives.
void Portrait2DBehavior::Unload() {
    ManagerHub().charaPictureManager->Unload(std::exchange(m_AssetName, {}));
    m_Portrait->ResetMaterial();
}

void Portrait2DBehavior::OnPreLoadPortraits(std::string assetName) {
    Unload();
    m_AssetName = std::move(assetName);
    SetVisible(false);
}

// A material without a texture leaves the portrait hidden, as `OnPreLoadPortraits` left it.
void Portrait2DBehavior::OnPostLoadPortraits(std::shared_ptr<Material> material) {
    if (!material || !material->texture()) {
        return;
    }
    m_Portrait->SetMaterial(std::move(material));
    SetVisible(true);
    // The fade is optional, and restarts so that each new picture plays it from the beginning.
    if (m_AlphaTween) {
        m_AlphaTween->Restart();
    }
}

void Portrait2DBehavior::UpdateTrimmingData(const DataCardTrimming& trimming) {
    m_Portrait->object().rect()->SetAnchoredPosition(trimming.GetPosition());
    m_Portrait->SetScale(trimming.GetScalef());
}

// A generic material is used as it is. Another keeps its effects only outside battle and
// area-fight scenes, for a card type on the master data's list, and when the graphics level allows
// them; failing one of these, a generic material is made from it.
std::shared_ptr<Material> Portrait2DBehavior::AdaptMaterial(TrimmingCardType type, std::shared_ptr<Material> material) {
    if (PortraitAssetHolder::IsGenericMaterial(*material)) {
        return material;
    }
    const bool keepsEffects = !SceneNames::IsBattle() && !SceneNames::IsAreaFight() &&
                              std::ranges::count(MasterData().Chara2DAssets().GetApplyPortraitEffects(), type) > 0 &&
                              GraphicsLevel::IsPortrait2DEffect();
    return keepsEffects ? material : PortraitAssetHolder::CreateGenericMaterial(*material);
}

// The hub and its picture manager are checked because this can run when they no longer exist.
// After an automatic release, the portrait needs a new `LoadPortrait` to show again.
void Portrait2DBehavior::OnDisable() {
    if (m_AutoRelease && HubExists() && ManagerHub().charaPictureManager) {
        Unload();
    }
}

} // namespace drevan
