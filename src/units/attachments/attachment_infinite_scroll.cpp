/*
 * Shows attachments in a recycled list and gives the live items the tap handlers of the screen
 * they serve. SetData stores the attachments and the long-press handler and calls Init; each
 * SetData... variant then walks the live items and hands them their callback, most also a place.
 * An item keeps these in fields as well as passing them to its icon, because UpdateContent fills
 * the icon again from data and needs them then. So the data goes in first and the handlers second.
 */
#include "units/attachments/attachment_infinite_scroll.h"

#include "units/attachments/attachment_data.h"

namespace drevan {

SCHEMA(AttachmentInfiniteScrollItem, FIELDS(_mode, _iconTemplate));
SCHEMA(AttachmentInfiniteScrollItemGroup);
SCHEMA(AttachmentInfiniteScroll);

void AttachmentInfiniteScrollItem::OnCreate() {
    Super::OnCreate();
    // The icon is made once, at creation; the setters and UpdateContent use _attachmentIcon
    // without a check and so rely on this having run. The copy is switched on by hand, so the
    // template itself can stay hidden.
    const Ref<SceneObject> icon = Instantiate(_iconTemplate, object());
    icon->SetActive(true);
    _attachmentIcon = icon->GetComponentInTree<AttachmentIcon>();
}

void AttachmentInfiniteScrollItem::SetCallbackUnitAttach(int index, bool isSelect,
                                                         AttachmentIcon::ClickCallback selectAttachment) {
    _index = index;
    _isSelect = isSelect;
    _selectAttachment = selectAttachment;
    // The list has already filled the icon, with the place it had before: a tap reports the new one.
    _attachmentIcon->SetIndex(index);
    _attachmentIcon->SetOnClickCallback(std::move(selectAttachment));
    _attachmentIcon->SelectEnabled(isSelect);
}

void AttachmentInfiniteScrollItem::SetCallbackSell(int index,
                                                   AttachmentIcon::IconCallback attachmentIconClickCallback) {
    // Kept besides being given to the icon: UpdateContent reads both fields when it fills the icon
    // in Sell or List mode.
    _index = index;
    _attachmentIconClickCallback = attachmentIconClickCallback;
    _attachmentIcon->SetOnIconCallback(std::move(attachmentIconClickCallback));
}

void AttachmentInfiniteScrollItem::SetCallbackList(int index,
                                                   AttachmentIcon::IconCallback attachmentIconClickCallback) {
    SetCallbackSell(index, std::move(attachmentIconClickCallback));
}

void AttachmentInfiniteScrollItem::SetCallbackPictureBook(AttachmentIcon::ClickCallback selectAttachment) {
    _selectAttachment = selectAttachment;
    _attachmentIcon->SetOnClickCallback(std::move(selectAttachment));
}

void AttachmentInfiniteScrollItem::UpdateContent(const AttachmentIcon::Attachment& data, Callback<void(int)> onClick,
                                                 Callback<void(AttachmentIcon::Attachment)> onClickData) {
    using ViewMode = AttachmentIcon::ViewMode;
    // No method here sets _mode; it comes in as a schema field. It has to fit the list call in
    // use, since a callback stored by SetCallbackSell is read back only in Sell and List modes,
    // and one stored by SetCallbackPictureBook only in the other two.
    switch (_mode) {
    case Mode::UnitAttach:
        _attachmentIcon->SetData(_index, data, false, _selectAttachment, onClickData, ViewMode::PlayerAttachment);
        break;
    case Mode::PictureBook: _attachmentIcon->PictureBookSetData(data, _selectAttachment); break;
    case Mode::Sell:
    case Mode::List:
        // The click callback stays empty here: in these modes a tap hands over the icon itself,
        // through the icon callback, which this form of SetData does not take and which is
        // therefore set separately.
        _attachmentIcon->SetData(_index, data, false, {}, onClickData, ViewMode::PlayerAttachment);
        _attachmentIcon->SetOnIconCallback(_attachmentIconClickCallback);
        break;
    }
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

std::vector<Ref<AttachmentInfiniteScrollItem>> AttachmentInfiniteScroll::LiveItems() const {
    std::vector<Ref<AttachmentInfiniteScrollItem>> live;
    for (const auto& item : itemList()) {
        if (const auto attachment = item.As<AttachmentInfiniteScrollItem>()) {
            live.push_back(attachment);
        }
    }
    return live;
}

void AttachmentInfiniteScroll::SetData(const Attachments& datas, Callback<void(AttachmentIcon::Attachment)> onClick) {
    if (datas.empty()) {
        dataReset();
        return;
    }
    // Both fields must be set before Init, which takes no arguments.
    _dataList = datas;
    _onClickDataItem = std::move(onClick);
    Init();
}

void AttachmentInfiniteScroll::SetDataUnitAttach(const Attachments& datas,
                                                 const std::vector<int>& selectAttachmentIndexList,
                                                 AttachmentIcon::ClickCallback onClick,
                                                 Callback<void(AttachmentIcon::Attachment)> onLongClick,
                                                 bool isReferesh) {
    // Positions count in `datas`, not in `kept`. With datas {A, S, B}, where S is of kind Sell,
    // the list shows A and B, yet B gets position 2, the number that selectAttachmentIndexList and
    // the tap use.
    Attachments kept;
    for (const auto& attachment : datas) {
        const auto& row = attachment ? attachment->attachmentInfo : nullptr;
        // Only a row that says Sell drops an entry; a null attachment or one without a row is
        // kept.
        if (!row || row->type != AttachmentInfo::Kind::Sell) {
            kept.push_back(attachment);
        }
    }
    // A refresh leaves the shown data and the long-press handler alone and only renews place,
    // selection and tap handler of the live items.
    if (!isReferesh) {
        SetData(kept, std::move(onLongClick));
    }
    for (const auto& item : LiveItems()) {
        // Shared pointers compare by address, so this finds the same object, not an equal one. A
        // live item whose data is not in `datas` gets -1.
        const auto found = std::ranges::find(datas, item->Data);
        const int position = found == datas.end() ? -1 : int(found - datas.begin());
        const bool isSelect = std::ranges::find(selectAttachmentIndexList, position) != selectAttachmentIndexList.end();
        item->SetCallbackUnitAttach(position, isSelect, onClick);
    }
}

void AttachmentInfiniteScroll::SetDataSell(const Attachments& datas, AttachmentIcon::IconCallback onClick,
                                           Callback<void(AttachmentIcon::Attachment)> onLongClick) {
    SetData(datas, std::move(onLongClick));
    for (int index = 0; const auto& item : LiveItems()) {
        item->SetCallbackSell(index++, onClick);
    }
}

void AttachmentInfiniteScroll::SetDataList(const Attachments& datas, AttachmentIcon::IconCallback onClick,
                                           Callback<void(AttachmentIcon::Attachment)> onLongClick) {
    SetData(datas, std::move(onLongClick));
    for (int index = 0; const auto& item : LiveItems()) {
        item->SetCallbackList(index++, onClick);
    }
}

void AttachmentInfiniteScroll::SetDataPictureBook(const Attachments& datas, AttachmentIcon::ClickCallback onClick) {
    // The picture book has no long press, so that handler is left empty.
    SetData(datas, {});
    for (const auto& item : LiveItems()) {
        item->SetCallbackPictureBook(onClick);
    }
}

} // namespace drevan
