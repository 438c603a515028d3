/*
 * Fills the dialogs shown around the opening of cradles: the won items, the contents of the opened
 * cradles, the next cradle with its boost item, and the scrolling list of possible rewards.
 * Rewards from the server become ItemData, which supplies their names, while cradle pictures come
 * from PvPResultScene. The won-items dialog remembers its rows so that a refill can destroy them;
 * the details dialog finds its old rows among the children of the scroll root and reuses them. A
 * tap in the list of possible rewards runs through OnClickItem to ShowPvPRewardDetail, which
 * chooses the dialog by category.
 */
#include "pvp/result/pvp_cradle_dialogs.h"

#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pvp/result/pvp_result_scene.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/text_utility.h"
#include "units/attachments/attachment_dialog.h"
#include "units/icons/icon_array_folder.h"
#include "units/items/item_create.h"

#include <algorithm>

namespace drevan {

SCHEMA(PvPCradleBonusDialog, FIELDS(_titleText, _bodyText, _scrollRect, _scrollItem),
       HANDLERS(OnClickDetialsDialogButton));
SCHEMA(PvPCradleBonusMaterialItem, FIELDS(_itemText, _numText), OPTIONAL_FIELDS(_itemCreate));
SCHEMA(PvPCradleBonusDetailsDialog, FIELDS(_itemTemplate, _scrollRect), OPTIONAL_FIELDS(_titleText));
SCHEMA(PvPCradleBonusDetailsItem, FIELDS(_itemText, _cradleIcon));
SCHEMA(PvPNewZoDialog, FIELDS(_cradleImage, _appearRoot, _appearImage));
SCHEMA(PvPCradleBonusInfiniteScroll);
SCHEMA(PvPCradleBonusItem, FIELDS(_nameText), OPTIONAL_FIELDS(_itemCreate), HANDLERS(OnClickItem));

void ShowPvPRewardDetail(const ItemData& item) {
    using enum ItemKind;
    switch (item.category) {
    // Counted things with no detail of their own.
    case Invalid:
    case FriendPoint:
    case Money:
    case Stone:
    case Soul:
    case Cradle:
    case Medal:
    case ChargeStone:
    case Instant:
    case Recover:
    case Extension: break;
    // A unit's detail in the home scene, and back to the page it was opened from.
    case Unit: ItemData::ShowItemData(item, Callback<void()>()); break;
    case Attachment:
        if (const auto attachment = item.GetAttachment()) {
            DialogManager::OpenAttachmentDialog(attachment, [] {}, AttachmentDialog::DetailMode::PlayerAttachment);
        }
        break;
    // Every other item, with where it drops.
    default:
        // Various is the upper bound of the categories that have an item dialog. A category
        // numbered above it falls through without opening anything, and OnClickItem tests the same
        // bound before it calls here.
        if (int(item.category) <= int(Various)) {
            DialogManager::OpenAttachmentDialog(std::optional<ItemData>(item), true);
        }
        break;
    }
}

// The won items.

std::vector<SeverItemData> PvPCradleBonusDialog::Sorted(std::vector<SeverItemData> items) {
    // The rank is the index in TRESURES_CATEGORY_SORT, so ChargeStone gives 0 and Attachment 4. A
    // category missing from that array gets 99, which must stay above the last index for such
    // items to come last.
    const auto rank = [](const SeverItemData& item) {
        const auto found = std::ranges::find(TRESURES_CATEGORY_SORT, ItemKind(item.category));
        return found == TRESURES_CATEGORY_SORT.end() ? 99 : int(found - TRESURES_CATEGORY_SORT.begin());
    };
    // The sort has to be stable, because items of equal rank keep the order they were given in.
    // Money, Unit, Stone rank 99, 3, 1 and come out as Stone, Unit, Money, while two items ranked
    // 99 do not swap places.
    std::ranges::stable_sort(items, {}, rank);
    return items;
}

void PvPCradleBonusDialog::SetData(const std::string& title, const std::string& body,
                                   const std::vector<SeverItemData>& items, Callback<void()> detailButtonCallback) {
    _titleText->SetText(title);
    _bodyText->SetText(body);
    _detailButtonCallback = std::move(detailButtonCallback);
    // A second opening on the same page shows only what it won.
    for (const auto& row : _materialItem) {
        Destroy(row);
    }
    // The handles must go together with the destroyed rows, as rowCount() reports the size of this
    // vector.
    _materialItem.clear();
    for (const SeverItemData& item : Sorted(items)) {
        const Ref<SceneObject> row = Instantiate(_scrollItem, _scrollRect);
        // The copy is switched on here, so the template itself can stay inactive in the scene.
        row->SetActive(true);
        if (const auto material = row->GetComponent<PvPCradleBonusMaterialItem>()) {
            material->SetData(ItemData(item));
        }
        _materialItem.push_back(row);
    }
    // This takes the items in the order they were passed in; only the rows use the sorted copy.
    ItemData::InstantSoulDialog(items, {});
}

void PvPCradleBonusDialog::OnClickDetialsDialogButton() {
    if (_detailButtonCallback) {
        _detailButtonCallback();
    }
}

void PvPCradleBonusMaterialItem::SetData(const ItemData& item) {
    // The icon is an optional field of the schema, so a row without one still shows its name and
    // count.
    if (_itemCreate) {
        _itemCreate->SetData(item, false);
    }
    _itemText->SetText(item.name);
    _numText->SetText(TextUtility::GetxNum(item.num));
}

// What each opened cradle held.

void PvPCradleBonusDetailsDialog::SetData(const std::vector<Response_pvp_treasure_open::OpenTreasure>& tresures) {
    // The old rows are collected before any is destroyed, so the child list is not changed while
    // it is being walked. The template may hang under the same root and has to survive as the
    // source of new rows.
    std::vector<Ref<SceneObject>> rows;
    for (const Ref<SceneObject>& child : _scrollRect->children()) {
        if (child != _itemTemplate) {
            rows.push_back(child);
        }
    }
    // With three old rows and two cradles, rows 0 and 1 are refilled and row 2 is destroyed. With
    // one old row and three cradles, row 0 is refilled and the loop below adds rows for cradles 1
    // and 2.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= tresures.size()) {
            Destroy(rows[i]);
        } else if (const auto item = rows[i]->GetComponent<PvPCradleBonusDetailsItem>()) {
            item->SetData(tresures[i].treasureId, tresures[i].rewards);
        }
    }
    for (size_t i = rows.size(); i < tresures.size(); ++i) {
        const Ref<SceneObject> row = Instantiate(_itemTemplate, _scrollRect);
        row->SetActive(true);
        if (const auto item = row->GetComponent<PvPCradleBonusDetailsItem>()) {
            item->SetData(tresures[i].treasureId, tresures[i].rewards);
        }
    }
}

std::string PvPCradleBonusDetailsItem::RewardLines(const std::vector<Response_pvp_treasure_open::Rewards>& items) {
    std::string lines;
    for (const auto& reward : items) {
        const ItemData item(reward.category, reward.id, reward.amount, reward.level);
        // The line break follows the last reward too, and an empty list gives an empty string.
        lines += item.name + TextUtility::GetxNum(reward.amount) + "\n";
    }
    return lines;
}

void PvPCradleBonusDetailsItem::SetData(int cradleId, const std::vector<Response_pvp_treasure_open::Rewards>& items) {
    PvPResultScene::SetCradleSprite(cradleId, _cradleIcon);
    _itemText->SetText(RewardLines(items));
}

// The next cradle.

void PvPNewZoDialog::SetCradleSprite(int treasureId, const Ref<Image>& cradleImage) {
    const bool known = treasureId >= 1 && treasureId <= 3;
    cradleImage->object().SetActive(known);
    PvPResultScene::SetCradleSprite(treasureId, cradleImage);
}

void PvPNewZoDialog::SetData(const Response_pvp_treasure_open::OpenTreasure* icon, int boostItemCategory,
                             int boostItemId) {
    _cradleImage->object().SetActive(true);
    // No cradle is passed on as id 0, which lies outside 1 to 3 and therefore hides the image that
    // was just switched on.
    SetCradleSprite(icon ? icon->treasureId : 0, _cradleImage);
    // Both numbers must be at least 1 to name a boost item; otherwise the whole block is hidden
    // and its picture is left as it was.
    if (boostItemCategory < 1 || boostItemId < 1) {
        _appearRoot->SetActive(false);
        return;
    }
    _appearRoot->SetActive(true);
    ItemData(boostItemCategory, boostItemId, 0, 0).GetItemSprite(_appearImage);
}

// The rewards page's list of what a cradle can give.

void PvPCradleBonusInfiniteScroll::SetData(std::vector<PvPCradleBonusData> datas) {
    // An empty list only resets the scroll and does not reach Init.
    if (datas.empty()) {
        dataReset();
        return;
    }
    _dataList = std::move(datas);
    Init();
}

void PvPCradleBonusItem::SetData(const PvPCradleBonusData& data) {
    _data = data;
    const PvP_rewards& reward = data.reward;
    // The item is built anew on each fill, so a row that scrolls on to other data does not keep
    // its former reward for the tap.
    _itemData.emplace(reward.itemCategory, reward.itemId, reward.amount, reward.itemLevel);
    _nameText->SetText(TextUtility::GetAxB(_itemData->name, _itemData->num));
    if (_itemCreate) {
        _itemCreate->SetData(*_itemData, false);
        // A press on the icon and the row's own handler end in the same method. The pressed item
        // is ignored because _itemData already holds it.
        _itemCreate->SetOnPressItem(Bind([this](const ItemData&) { OnClickItem(); }));
    }
}

void PvPCradleBonusItem::UpdateContent(const PvPCradleBonusData& data, Callback<void(int)> onClick,
                                       Callback<void(PvPCradleBonusData)> onClickData) {
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
    SetData(data);
}

void PvPCradleBonusItem::OnClickItem() {
    // Until SetData has run there is no item, and a tap does nothing.
    if (_itemData && int(_itemData->category) <= int(ItemKind::Various)) {
        ShowPvPRewardDetail(*_itemData);
    }
}

} // namespace drevan
