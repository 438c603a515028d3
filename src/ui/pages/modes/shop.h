#pragma once

#include "ui/pages/transit_mode.h"

/// The shop scene's pages.
// clang-format off
#define TRANSIT_MODES_SHOP(MODE)               \
    MODE(Shop_ShopTop, 501)                    \
    MODE(Shop_ShopCatalog, 502)                \
    MODE(Shop_ShopCatalogSelectDialog, 503)    \
    MODE(Shop_PointShop, 509)                  \
    MODE(Shop_PointShopSelectItemDialog, 510)  \
    MODE(Shop_PointShopConfirmItemDialog, 511) \
    MODE(Shop_PointShopUnitDetail, 512)        \
    MODE(Shop_PointShopFilterDialog, 513)      \
    MODE(Shop_ItemShop, 514)                   \
    MODE(Shop_ItemShopConfirmItemDialog, 515)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_SHOP);
