#pragma once

#include "ui/lists/infinite_scroll_ex.h"
#include "ui/pages/tween.h"

namespace drevan {

/// The lists of the PvP rankings, rewards and history: their visible rows slide in one after another after each fill,
/// and the list scrolls once the last has arrived. A fill whose rows carry no tween scrolls at once.
template <class T>
class PvPStaggeredScroll : public InfiniteScrollEx<T> {
public:
    static constexpr float INTERVAL_DELAY = StaggeredEntrance::INTERVAL_DELAY;

    /// No rows for an empty list.
    void SetData(std::vector<T> datas) { InfiniteScrollEx<T>::SetData(std::move(datas), {}, {}, false); }
    bool isScrollable() const { return !this->_scrollRect || this->_scrollRect->enabled(); }

private:
    void Enter() override {
        this->HideScrollBar();
        this->SetDelay();
        const auto& rows = this->items();
        if (std::ranges::none_of(rows, [](const auto& row) {
                return row->object().active() && row->object().template GetComponent<Vosk::Tween>();
            })) {
            this->SetScroll(true);
        }
    }
};

} // namespace drevan
