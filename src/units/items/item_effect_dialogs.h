#pragma once

#include "ui/dialogs/dialog_base.h"
#include "units/items/boost_data.h"
#include "units/items/item_data.h"

namespace drevan {

class Image;
class Text;

/// Opens and closes the two item-effect dialogs at once, without a fade.
class ItemEffectDialogBase : public DialogBase {
public:
    void Open() override;
    void Close() override;
    void onClickClose() override { Close(); }

protected:
    /// What remains of the kept effect, or that it has ended.
    std::string RestTimeText(bool onTwoLines) const;

    std::optional<BoostData> _boostData;

private:
    COMPONENT(ItemEffectDialogBase, DialogBase);
};

/// Warns that using an item replaces the effect of the same kind that is running.
class ItemOverWriteDialog : public ItemEffectDialogBase {
public:
    void SetData(const BoostData& overWriteData, const ItemInfo& useItemInfo, Callback<void()> callback);
    void onClickYes() override;

private:
    COMPONENT(ItemOverWriteDialog, ItemEffectDialogBase);
    void OnFrame() override;

    Ref<Text> _messageText;
    Ref<Text> _restTimeText;
    Ref<Image> _beforeItemImage;
    Ref<Image> _afterItemImage;
    Ref<Text> _beforeItemNameText;
    Ref<Text> _afterItemNameText;
    Ref<Text> _beforeItemDetailText;
    Ref<Text> _afterItemDetailText;
    Callback<void()> _callback;
};

/// Reports an item used: how many are left, and how long its effect lasts.
class ItemUseResultDialog : public ItemEffectDialogBase {
public:
    void SetData(const ItemData& data, int usedNum);

private:
    COMPONENT(ItemUseResultDialog, ItemEffectDialogBase);
    void OnFrame() override;

    Ref<Text> _messageText;
    Ref<Image> _itemImage;
    Ref<Text> _restTimeText;
    Ref<Text> _restNumText;
};

} // namespace drevan
