/*
 * Fills one entry of the shop top that leads into a point shop, and passes a click on it to the
 * shop manager. Initialize stores the tab id that OnClick sends later, so it has to run before the
 * entry can be clicked; until then the id is 0.
 */
#include "gacha/shop/point/point_shop_entrance_ui.h"

#include "api/time/time_manager.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gacha/shop/hub/shop_manager.h"
#include "gacha/shop/hub/shop_pages.h"
#include "units/icons/icon_array_folder.h"

namespace drevan {

SCHEMA(PointShopEntranceUI, FIELDS(expiryBackground, expiryText, titleImage, shopNameText), HANDLERS(OnClick));

void PointShopEntranceUI::Initialize(int tabId, const std::string& exchangeName, int category, int expireUtcTime) {
    m_TabId = tabId;
    shopNameText->SetText(exchangeName);
    IconArrayFolder::GetPointShopTitleSprite(category).PutOn(titleImage);
    titleImage->SetColor(Color(1, 1, 1, 1));
    // A permanent shop shows neither a date nor the background behind it.
    const bool permanent = TimeManager::IsPermanentDate(expireUtcTime);
    expiryText->SetText(permanent ? std::string()
                                  : Localize("HO_SHP_PNT_02",
                                             TimeManager::ParseString(TimeManager::CalcTimeDifference(expireUtcTime))));
    // The background carries the clock icon, which goes with it.
    expiryBackground->object().SetActive(!permanent);
}

void PointShopEntranceUI::OnClick() {
    // With no shop instance the click does nothing.
    if (const Ref<ShopManager> shop = ShopPages::Instance().GetShopInstance()) {
        shop->OnClickPointButton(m_TabId);
    }
}

} // namespace drevan
