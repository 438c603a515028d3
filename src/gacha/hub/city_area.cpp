/*
 * Takes away the Bg_1 picture, if a background manager exists, before moving to the page; without
 * a page navigator the picture stays.
 */
#include "gacha/hub/city_area.h"

#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

bool ShowOnTheCity(TransitMode page) {
    if (!PageNavigator::IsExist()) {
        return false;
    }
    if (Bg2DManager::IsExist()) {
        Bg2DManager::Instance().UnsetBg(Bg2DManager::Layer::Bg_1);
    }
    PageNavigator::Instance().TransitTo(page);
    return true;
}

} // namespace drevan
