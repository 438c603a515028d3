#pragma once

#include "pvp/pvp_list_items.h"
#include "pvp/server/pvp_lobby_calls.h"
#include "ui/lists/infinite_scroll.h"
#include "units/enums/item_kind.h"
#include "units/items/item_data.h"

#include <array>

namespace drevan {

class Image;
class ItemCreate;
class ScrollView;
class Text;

/// Shows a reward's detail when tapped: an item's dialog with where it drops, a unit's detail or an attachment's
/// dialog. Currencies, medals, cradles and the like have none.
void ShowPvPRewardDetail(const ItemData& item);

/// The items that the cradles just opened gave, stones first, with a button to what each cradle held.
class PvPCradleBonusDialog : public Component {
public:
    static constexpr std::array TRESURES_CATEGORY_SORT = {ItemKind::ChargeStone, ItemKind::Stone, ItemKind::Ticket,
                                                          ItemKind::Unit, ItemKind::Attachment};

    /// The rows of an earlier fill go first.
    void SetData(const std::string& title, const std::string& body, const std::vector<SeverItemData>& items,
                 Callback<void()> detailButtonCallback);
    void OnClickDetialsDialogButton();
    /// The order of the rows: the place of the category in the sort, and after them all the others.
    static std::vector<SeverItemData> Sorted(std::vector<SeverItemData> items);
    size_t rowCount() const { return _materialItem.size(); }

private:
    COMPONENT(PvPCradleBonusDialog, Component);

    Ref<Text> _titleText;
    Ref<Text> _bodyText;
    Ref<SceneObject> _scrollRect;
    Ref<SceneObject> _scrollItem;
    std::vector<Ref<SceneObject>> _materialItem;
    Callback<void()> _detailButtonCallback;
};

/// One won item: its icon, its name and how many.
class PvPCradleBonusMaterialItem : public Component {
public:
    void SetData(const ItemData& item);

private:
    COMPONENT(PvPCradleBonusMaterialItem, Component);

    Ref<Text> _itemText;
    Ref<Text> _numText;
    Ref<ItemCreate> _itemCreate;
};

/// One row for each opened cradle, with what it held.
class PvPCradleBonusDetailsDialog : public Component {
public:
    void SetData(const std::vector<Response_pvp_treasure_open::OpenTreasure>& tresures);

private:
    COMPONENT(PvPCradleBonusDetailsDialog, Component);

    Ref<Text> _titleText;
    Ref<SceneObject> _itemTemplate;
    Ref<SceneObject> _scrollRect;
};

class PvPCradleBonusDetailsItem : public Component {
public:
    void SetData(int cradleId, const std::vector<Response_pvp_treasure_open::Rewards>& items);
    /// A line a reward: its name, the multiplication sign and the count.
    static std::string RewardLines(const std::vector<Response_pvp_treasure_open::Rewards>& items);

private:
    COMPONENT(PvPCradleBonusDetailsItem, Component);

    Ref<Text> _itemText;
    Ref<Image> _cradleIcon;
};

/// The next cradle, and the boost item that made it appear.
class PvPNewZoDialog : public Component {
public:
    void SetData(const Response_pvp_treasure_open::OpenTreasure* icon, int boostItemCategory, int boostItemId);
    /// Cradles 1 to 3 have pictures; another id hides the image.
    static void SetCradleSprite(int treasureId, const Ref<Image>& cradleImage);

private:
    COMPONENT(PvPNewZoDialog, Component);

    Ref<Image> _cradleImage;
    Ref<SceneObject> _appearRoot;
    Ref<Image> _appearImage;
};

/// The rewards a cradle can give.
class PvPCradleBonusInfiniteScroll : public InfiniteScroll<PvPCradleBonusData> {
public:
    void SetData(std::vector<PvPCradleBonusData> datas);

private:
    COMPONENT(PvPCradleBonusInfiniteScroll, InfiniteScroll<PvPCradleBonusData>);
};

class PvPCradleBonusItem : public InfiniteScrollItem<PvPCradleBonusData> {
public:
    void SetData(const PvPCradleBonusData& data);
    void UpdateContent(const PvPCradleBonusData& data, Callback<void(int)> onClick,
                       Callback<void(PvPCradleBonusData)> onClickData) override;
    void OnClickItem();

private:
    COMPONENT(PvPCradleBonusItem, InfiniteScrollItem<PvPCradleBonusData>);

    Ref<Text> _nameText;
    PvPCradleBonusData _data;
    Ref<ItemCreate> _itemCreate;
    std::optional<ItemData> _itemData;
};

} // namespace drevan
