#pragma once

#include "ui/lists/infinite_scroll_base.h"

namespace drevan {

/// A list of any length shown with a small pool of objects: one that scrolls out at one end comes back at the other
/// with the next element. Under an unrestricted scroll view it is an endless carousel.
///
/// A subclass fills `_dataList`, sets the callbacks and calls `Init`.
template <class T>
class InfiniteScroll : public InfiniteScrollBase {
public:
    using Item = InfiniteScrollItem<T>;

    const std::vector<T>& dataList() const { return _dataList; }

    /// Every item of the pool in the order of creation, row by row.
    std::vector<Ref<Item>> itemList() const {
        std::vector<Ref<Item>> list;
        for (const auto& item : items()) {
            list.push_back(item.template As<Item>());
        }
        return list;
    }

protected:
    std::vector<T> _dataList;
    /// Handed to every item when it is bound.
    Callback<void(int)> _onClickItem;
    Callback<void(T)> _onClickDataItem;

    int dataCount() const final { return int(_dataList.size()); }
    void ClearData() final { _dataList.clear(); }

private:
    void ShowCell(InfiniteScrollCell& cell, bool again) final {
        if (auto* row = dynamic_cast<InfiniteScrollItemGroup<T>*>(&cell)) {
            return row->UpdateContent(_dataList, _onClickItem, _onClickDataItem, releaseCallback());
        }
        auto& item = dynamic_cast<Item&>(cell);
        item.UpdateContent(again ? T(item.Data) : _dataList[size_t(item.DataIndex)], _onClickItem, _onClickDataItem);
        item.SetOnBeginDtagCallback(releaseCallback());
    }
};

} // namespace drevan
