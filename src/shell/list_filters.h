#pragma once

namespace drevan {

/// What each list shows, as a mask of its filter dialog's flags. Kept in memory only; the defaults select everything.
struct ListFilters {
    static constexpr int kAllUnits = 0xD53E;

    int presentBoxFilter = 0x20033;
    int autoSellRarityFilter = 0xC100;
    int autoSellTypeFilter = 6;
    int unitBuildupFilter = kAllUnits;
    int unitOrderBuildupFilter = kAllUnits;
    int unitBuildupMaterialFilter = kAllUnits;
    int unitCatalogFilter = kAllUnits;
    int orderCatalogFilter = kAllUnits;
    int unitPartyEditFilter = kAllUnits;
    int areafightLeaderPartyEditFilter = 0x1FD53E;
    int areafightSupportPartyEditFilter = 0xFE0D53E;
    int unitSellFilter = kAllUnits;
    int orderSellFilter = kAllUnits;
    int unitPictureBookFilter = kAllUnits;
    int orderPictureBookFilter = kAllUnits;
    int orderSelectOrderFilter = kAllUnits;
    int materialItemFilter = kAllUnits;
    int laboItemFilter = kAllUnits;
    int friendFilter = 0x3FFE;
    int practiceMatchFriendFilter = 0x153E;

    /// Restores one default: `Clear(&ListFilters::unitSellFilter)`.
    void Clear(int ListFilters::* filter) { this->*filter = ListFilters().*filter; }
};

} // namespace drevan
