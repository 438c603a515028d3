/*
 * Components that act as their objects come and go: one puts a background on a layer of the
 * existing manager and may take it off again, the other fixes its own rect and clipping.
 */
#include "battle/presentation/backgrounds/bg_switcher.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/graphic.h"

namespace drevan {

SCHEMA(BgSwitcher, FIELDS(m_ReactDisable, m_Layer, m_Bg));
SCHEMA(BgMask);

void BgSwitcher::OnEnable() {
    if (const auto manager = Bg2DManager::Existing()) {
        manager->SetBgFromCache(m_Bg, m_Layer);
    }
}

void BgSwitcher::OnDisable() {
    // With `Keep`, the layer still shows the picture after this object is disabled.
    if (const auto manager = Bg2DManager::Existing(); manager && m_ReactDisable == ReactDisable::Unset) {
        manager->UnsetBg(m_Layer);
    }
}

void BgMask::OnCreate() {
    const Vec2 middle(0.5f);
    object().rect()->Place(middle, middle, middle, object().rect()->anchoredPosition(), {WIDTH, HEIGHT});
}

void BgMask::OnEnable() {
    if (const auto graphic = GetComponent<Graphic>()) {
        graphic->SetClippable(false);
    }
}

} // namespace drevan
