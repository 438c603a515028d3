#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

/// What a recycled list binds to an index: an item, or a row of items.
class InfiniteScrollCell : public Component {
public:
    /// It may lie outside the data. The items of a row do not get one.
    int DataIndex = 0;

private:
    COMPONENT(InfiniteScrollCell, Component);
};

/// The part of `InfiniteScrollItem<T>` that does not depend on `T`.
class InfiniteScrollItemBase : public InfiniteScrollCell, public PointerUpListener {
public:
    using ReleaseCallback = Callback<void(Ref<InfiniteScrollItemBase>)>;

    void SetOnBeginDtagCallback(ReleaseCallback callback) { _onBeginDragCallback = std::move(callback); }
    void OnPointerUp(PointerEvent& event) override { _onBeginDragCallback(this); }
    /// A drag that began on it was short enough to count as a press.
    virtual void OnEndPress() {}

private:
    COMPONENT(InfiniteScrollItemBase, InfiniteScrollCell);
    ReleaseCallback _onBeginDragCallback;
};

/// Shows one element of a recycled list.
template <class T>
class InfiniteScrollItem : public InfiniteScrollItemBase {
public:
    T Data{};

    /// An override shows the element, keeps the callbacks it needs and calls this.
    virtual void UpdateContent(const T& data, Callback<void(int)> onClick, Callback<void(T)> onClickData) {
        Data = data;
    }
};

/// The part of `InfiniteScrollItemGroup<T>` that does not depend on `T`.
class InfiniteScrollItemGroupBase : public InfiniteScrollCell {
public:
    int itemNum() const { return int(_itemObjs.size()); }
    const std::vector<Ref<SceneObject>>& itemObjs() const { return _itemObjs; }

private:
    COMPONENT(InfiniteScrollItemGroupBase, InfiniteScrollCell);
    /// Left to right.
    std::vector<Ref<SceneObject>> _itemObjs;
};

/// A row of items, which makes a recycled list a grid. Items beyond the data are hidden.
template <class T>
class InfiniteScrollItemGroup : public InfiniteScrollItemGroupBase {
public:
    /// `datas` is the whole list.
    virtual void UpdateContent(const std::vector<T>& datas, Callback<void(int)> onClick, Callback<void(T)> onClickData,
                               InfiniteScrollItemBase::ReleaseCallback onReleaseButton) {
        for (int index = DataIndex * itemNum(); const Ref<SceneObject>& object : itemObjs()) {
            const bool inData = index >= 0 && index < int(datas.size());
            object->SetActive(inData);
            if (inData) {
                const auto item = object->GetComponent<InfiniteScrollItem<T>>();
                item->UpdateContent(datas[size_t(index)], onClick, onClickData);
                item->SetOnBeginDtagCallback(onReleaseButton);
            }
            ++index;
        }
    }
};

} // namespace drevan
