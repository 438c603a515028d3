#pragma once

#include "api/sever_item_data.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "units/detail/unit_detail_mode.h"
#include "units/items/item_info.h"

namespace drevan {

class AttachmentData;
class CharaParam;
class Image;
class RawImage;
struct StatusUpperInfo;
class UnitDetail;

/// An amount of anything that the game counts: an item, a currency, a unit or an attachment. It answers what screens
/// ask of such a thing; a missing master row gives an empty answer, except that of a unit, which throws.
class ItemData {
public:
    enum class ItemParamDigit { StatusUpperAttachment, StatusUpperCost };
    enum class OrderRewardIndex { Other = 1, Promoter, Unit, EquipMaterial };

    ItemData() = default;
    ItemData(ItemKind category, int id, int num, int level = 0);
    /// With the kind as the server numbers it.
    ItemData(int category, int id, int num, int level = 0) : ItemData(ItemKind(category), id, num, level) {}
    explicit ItemData(const SeverItemData& item) : ItemData(item.category, item.itemId, item.amount, item.itemLevel) {}
    /// From a package of a shop.
    template <class ShopPackage>
        requires requires(ShopPackage package) { package.itemCategory, package.itemAmount; }
    explicit ItemData(const ShopPackage& package)
        : ItemData(package.itemCategory, package.itemId, package.itemAmount, package.itemLevel) {}
    ItemData(const ItemData&) = default;
    ItemData& operator=(const ItemData&) = default;
    virtual ~ItemData() = default;

    /// In the master table of its kind; of a cradle, its number.
    int id = 0;
    std::string name;
    std::string resource;
    int num = 0;
    ItemKind category = ItemKind::Invalid;
    int level = 0;
    /// Of the item row with this id, whatever the kind; 0 without one.
    Rarity rarity{};
    /// Replaces the sprite of stones.
    std::string icon_name;
    int sortIndex = 0;

    // Texts and pictures (item_data_display.cpp).

    std::string GetName(ItemKind kind, int itemId) const;
    static std::string GetResourceName(ItemKind kind, int itemId);
    /// A unit's has its alias too.
    std::string GetProductName() const;
    static std::string GetCaptionName(ItemKind kind);
    virtual std::string GetItemExplanation() const;
    /// Gives the item's own text, and for a battle plan that of its ability after the separator; true for the latter.
    bool TryGetBattlePlanExplanation(std::string_view separator, std::string& explanation) const;
    /// None for a kind that the item atlas does not picture; empty when only this item has no sprite.
    std::optional<std::string> GetItemSpriteName() const;
    /// Enables the image, and answers false for a kind that the item atlas does not picture.
    virtual bool GetItemSprite(const Ref<Image>& image) const;
    /// The same for the two layers of a weapon material's icon.
    virtual bool GetMaterialItemSprite(const Ref<RawImage>& main, const Ref<RawImage>& sub) const;

    // What it stands for.

    /// Null when there is no item row with this id.
    std::shared_ptr<const ItemInfo> GetItemInfo() const;
    /// A preview; null unless it is a unit.
    std::shared_ptr<CharaParam> GetCharaParam() const;
    std::shared_ptr<AttachmentData> GetAttachment() const;
    // Each has a neutral answer for another kind.
    std::shared_ptr<const StatusUpperInfo> GetStatusUpper() const;
    int GetStatusUpperCost() const;
    /// The resonance that a resonance material adds.
    int GetPromotorValue() const;
    int GetBuildupMaterialExp() const;
    UnitAttribute GetEquipMaterialAttribute() const;
    ItemInfo::EquipMaterialType GetEquipMaterialType() const;
    ItemInfo::InstantType GetInstantType() const;
    int GetInstantValue() const;
    /// With `isClampMaxDisplay`, no more than screens show of its kind.
    int GetNum(bool isClampMaxDisplay) const;

    // How it is shown.

    bool IsKind(ItemKind kind) const { return category == kind; }
    bool IsStone() const { return IsKind(ItemKind::Stone) || IsKind(ItemKind::ChargeStone); }
    bool IsItem() const { return !IsKind(ItemKind::Unit) && !IsKind(ItemKind::Attachment); }
    static bool IsFrameEnable(ItemKind kind);
    static bool IsNonFrameItem(ItemKind kind);
    static bool IsPresentBoxItemFilterTarget(ItemKind kind);
    /// Whether the game data has the unit or attachment of that id, which every showing of one looks up; things of the
    /// other kinds always are. What the server gives and the data lacks can only be left out.
    static bool IsKnown(ItemKind kind, int64_t id);
    bool IsFrameEnable() const { return IsFrameEnable(category); }
    bool IsNonFrameItem() const { return IsNonFrameItem(category); }
    bool IsPresentBoxItemFilterTarget() const { return IsPresentBoxItemFilterTarget(category); }
    /// An order unit.
    bool IsCircleFrameItem() const;
    /// Whether the places where it drops can be shown.
    static bool IsViewDropSpot(const ItemData* item) { return item && item->IsKind(ItemKind::EquipMaterial); }
    /// Whether the player's stock is shown beside it.
    bool IsDispItemPossess() const;
    void SetOrderRewardSortCategry();

    // Its detail (item_data_show.cpp): the attachment dialog for an item or an attachment, a unit's detail page for
    // a unit, and nothing for the rest.

    /// A unit fills `unitDetail`, when one is given, and then `openCallback` runs; `closeCallback` is its back.
    static void ShowItemData(const ItemData& item, Callback<void()> openCallback, UnitDetailMode mode,
                             Ref<UnitDetail> unitDetail, Callback<void()> closeCallback, bool isOpenDropInfo,
                             bool isErrorOutput);
    static void ShowItemData(const ItemData& item) { ShowItemData(item, Callback<void()>()); }
    /// The home scene's own detail page, as the point shop shows it; outside that scene only the dialogs open.
    static void ShowItemData(const ItemData& item, Callback<void()> closeCallback);
    /// No unit detail: a picture-book look at the dialogs.
    static void ShowItemData(const ItemData& item, bool isOpenDropInfo, bool isErrorOutput);

    /// Tells the player that souls were restored, if any of the items does that; otherwise false.
    static bool InstantSoulDialog(const std::vector<ItemData>& items, Callback<void()> callback);
    static bool InstantSoulDialog(const std::vector<SeverItemData>& items, Callback<void()> callback);

private:
    std::optional<int> Parameter(ItemKind kind, int place) const;
};

/// An item with its counts before and after something, for a confirmation.
class ItemDataDx : public ItemData {
public:
    ItemDataDx() = default;
    explicit ItemDataDx(const ItemData& data) : ItemData(data), beforeNum(num), afterNum(num) {}

    int beforeNum = 0;
    int afterNum = 0;
};

/// A table of drops.
struct ItemTable {
    int tableId = 0;
    std::vector<ItemData> itemDatas;
    int maxDropCount = 0;
    int dropProb = 0;
};

/// An item effect that is in force.
struct ApplyItemEffect {
    int category = 0;
    int itemId = 0;
    RECORD(ApplyItemEffect);
};

} // namespace drevan
