#pragma once

#include "shell/util/object_pool.h"

namespace drevan {

class Image;
class Text;

/// The way from the shop top into one point shop, with its title and closing date.
class PointShopEntranceUI : public Zb::DataObjectPool {
public:
    void Initialize(int tabId, const std::string& exchangeName, int category, int expireUtcTime);
    void OnClick();
    int tabId() const { return m_TabId; }

private:
    COMPONENT(PointShopEntranceUI, Zb::DataObjectPool);

    Ref<Image> expiryBackground;
    Ref<Text> expiryText;
    Ref<Image> titleImage;
    Ref<Text> shopNameText;
    int m_TabId = 0;
};

} // namespace drevan
