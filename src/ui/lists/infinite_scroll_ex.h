#pragma once

#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/scroll_view.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/staggered_entrance.h"

namespace drevan {

/// A recycled list whose rows slide in after each fill, during which it cannot be scrolled. Scrolling comes back with
/// the last row, so every row needs a `Vosk::Tween`.
template <class T>
class EnteringScroll : public InfiniteScroll<T> {
public:
    /// Whether there has been an entrance.
    bool IsInitialized() const { return _entrance.isInitialized(); }

    /// Stores and shows. Without data it shows nothing, and keeps the data it had.
    void SetData(std::vector<T> datas, Callback<void(int)> onClickItem, Callback<void(T)> onClickDataItem,
                 bool keepScroll) {
        if (Store(std::move(datas), std::move(onClickItem), std::move(onClickDataItem))) {
            InitScroll(keepScroll);
        }
    }

    void InitScroll(bool keepScroll) {
        if (keepScroll) {
            PushPosition();
        }
        this->Init();
        if (keepScroll) {
            PopPosition();
            // Now, because the tweens take the places that the rows have when they start.
            this->Recycle();
        }
        Enter();
    }

    /// Empties the list and stops the entrance.
    virtual void ResetData() {
        this->Reset();
        _entrance.Stop();
    }

    void PushPosition() { m_PushPosition = this->rectTransform()->anchoredPosition(); }
    void PopPosition() { this->rectTransform()->SetAnchoredPosition(m_PushPosition); }

    void SetOn() {
        SetScroll(false);
        _entrance.SetOn(this->Bind([this] { SetScroll(true); }));
    }

    virtual void SetScroll(bool enable) = 0;

protected:
    virtual void Enter() = 0;

    bool Store(std::vector<T> datas, Callback<void(int)> onClickItem, Callback<void(T)> onClickDataItem) {
        if (datas.empty()) {
            this->dataReset();
            return false;
        }
        this->_dataList = std::move(datas);
        this->_onClickItem = std::move(onClickItem);
        this->_onClickDataItem = std::move(onClickDataItem);
        return true;
    }

    void Stagger(size_t first, StaggeredEntrance::Search search) {
        const auto& items = this->items();
        std::vector<Ref<SceneObject>> rows;
        for (size_t i = 0; i < items.size(); ++i) {
            // A hidden cell of a grid would never report that it is in.
            if (SceneObject& row = items[(first + i) % items.size()]->object(); row.active()) {
                rows.emplace_back(row);
            }
        }
        _entrance.SetDelay(rows, search);
        SetOn();
    }

private:
    StaggeredEntrance _entrance;
    Vec2 m_PushPosition{0};
};

/// Stops scrolling by switching itself and its scroll view off. The tween is on the row's own object.
template <class T>
class InfiniteScrollEx : public EnteringScroll<T> {
public:
    void SetDelay() { this->Stagger(0, StaggeredEntrance::Search::OnRow); }

    void SetScroll(bool enable) override {
        if (this->_scrollRect) {
            this->SetEnabled(enable);
            this->_scrollRect->SetEnabled(enable);
        }
    }

    /// The scroll view shows it again once it runs and its content overflows.
    void HideScrollBar() {
        if (const auto bar = verticalBar()) {
            bar->object().SetActive(false);
        }
    }

    void ResetData() override {
        EnteringScroll<T>::ResetData();
        if (this->_scrollRect) {
            this->_scrollRect->Rebuild();
        }
    }

    /// Nothing is recycled while the bar is hidden.
    void OnFrame() override {
        if (!verticalBar() || verticalBar()->activeAndEnabled()) {
            InfiniteScrollBase::OnFrame();
        }
    }

private:
    Ref<ScrollBar> verticalBar() const { return this->_scrollRect ? this->_scrollRect->verticalBar() : nullptr; }

    void Enter() override {
        HideScrollBar();
        SetDelay();
    }
};

/// Stops scrolling, and tapping, by letting pointers pass through its canvas group. The tween may be below the row.
/// It can open at an index.
template <class T>
class InfiniteScrollEx2 : public EnteringScroll<T> {
public:
    using EnteringScroll<T>::SetData;
    using EnteringScroll<T>::InitScroll;

    /// Only stores; false when there is no data.
    bool SetData(std::vector<T> datas, Callback<void(int)> onClickItem, Callback<void(T)> onClickDataItem) {
        return this->Store(std::move(datas), std::move(onClickItem), std::move(onClickDataItem));
    }

    void SetData(std::vector<T> datas, Callback<void(int)> onClickItem, Callback<void(T)> onClickDataItem, int index) {
        if (SetData(std::move(datas), std::move(onClickItem), std::move(onClickDataItem))) {
            InitScroll(index);
        }
    }

    /// Each row is filled once, where the list opens, not at its start first.
    void InitScroll(int index) {
        this->InitUnshown();
        const int pool = int(this->items().size());
        const bool jumps = pool > 0 && pool < this->dataCount();
        if (jumps) {
            this->SimpleMoveItemInRect(index);
            this->Recycle(false);
        }
        this->ShowPool();
        SetDelay(jumps ? Clamp(index, 0, this->dataCount() - pool) % pool : 0);
    }

    /// The stagger starts with that object of the pool.
    void SetDelay(int startIndex) { this->Stagger(size_t(startIndex), StaggeredEntrance::Search::InTree); }
    void SetScroll(bool enable) override { cachedCanvasGroup()->blocksInput = enable; }
    Ref<CanvasGroup> cachedCanvasGroup() const { return this->object().template GetOrAddComponent<CanvasGroup>(); }

private:
    void Enter() override { SetDelay(0); }
};

} // namespace drevan
