#pragma once

#include "ui/pages/scene_interface.h"

namespace drevan {

class ShopManager;

/// The shop, as the pages of other features open it over their own. The home scene implements it and registers it
/// while it is up (`ShopPages::IsExist()`).
class ShopPages : public SceneInterface<ShopPages> {
public:
    /// Null in a scene without the shop.
    virtual Ref<ShopManager> GetShopInstance() const = 0;
    virtual void GotoShopTop() = 0;

protected:
    ~ShopPages() = default;
};

} // namespace drevan
