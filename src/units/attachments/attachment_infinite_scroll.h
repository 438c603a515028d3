#pragma once

#include "ui/lists/infinite_scroll.h"
#include "units/attachments/attachment_icon.h"

namespace drevan {

/// One attachment of a recycled list, shown by an icon made from its template.
class AttachmentInfiniteScrollItem : public InfiniteScrollItem<AttachmentIcon::Attachment> {
public:
    NESTED_ENUM(Mode, UnitAttach, Sell, List, PictureBook);

    void SetCallbackUnitAttach(int index, bool isSelect, AttachmentIcon::ClickCallback selectAttachment);
    void SetCallbackSell(int index, AttachmentIcon::IconCallback attachmentIconClickCallback);
    void SetCallbackList(int index, AttachmentIcon::IconCallback attachmentIconClickCallback);
    void SetCallbackPictureBook(AttachmentIcon::ClickCallback selectAttachment);
    void UpdateContent(const AttachmentIcon::Attachment& data, Callback<void(int)> onClick,
                       Callback<void(AttachmentIcon::Attachment)> onClickData) override;
    const Ref<AttachmentIcon>& icon() const { return _attachmentIcon; }

private:
    COMPONENT(AttachmentInfiniteScrollItem, InfiniteScrollItem<AttachmentIcon::Attachment>);
    void OnCreate() override;

    Mode _mode = Mode::UnitAttach;
    Ref<SceneObject> _iconTemplate;
    Ref<AttachmentIcon> _attachmentIcon;
    int _index = 0;
    bool _isSelect = false;
    AttachmentIcon::ClickCallback _selectAttachment;
    AttachmentIcon::IconCallback _attachmentIconClickCallback;
};

/// A row of attachments, which makes the list a grid.
class AttachmentInfiniteScrollItemGroup : public InfiniteScrollItemGroup<AttachmentIcon::Attachment> {
    COMPONENT(AttachmentInfiniteScrollItemGroup, InfiniteScrollItemGroup<AttachmentIcon::Attachment>);
};

/// The player's attachments, for choosing, selling, browsing or the picture book.
class AttachmentInfiniteScroll : public InfiniteScroll<AttachmentIcon::Attachment> {
public:
    using Attachments = std::vector<AttachmentIcon::Attachment>;

    /// An empty list only clears what is shown; the data and callbacks stay.
    void SetData(const Attachments& datas, Callback<void(AttachmentIcon::Attachment)> onClick);
    /// Leaves out attachments to be sold; the selected positions are those in `datas`.
    void SetDataUnitAttach(const Attachments& datas, const std::vector<int>& selectAttachmentIndexList,
                           AttachmentIcon::ClickCallback onClick,
                           Callback<void(AttachmentIcon::Attachment)> onLongClick, bool isReferesh);
    void SetDataSell(const Attachments& datas, AttachmentIcon::IconCallback onClick,
                     Callback<void(AttachmentIcon::Attachment)> onLongClick);
    void SetDataList(const Attachments& datas, AttachmentIcon::IconCallback onClick,
                     Callback<void(AttachmentIcon::Attachment)> onLongClick);
    void SetDataPictureBook(const Attachments& datas, AttachmentIcon::ClickCallback onClick);

private:
    COMPONENT(AttachmentInfiniteScroll, InfiniteScroll<AttachmentIcon::Attachment>);
    std::vector<Ref<AttachmentInfiniteScrollItem>> LiveItems() const;
};

} // namespace drevan
