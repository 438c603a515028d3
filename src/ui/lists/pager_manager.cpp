/*
 * Builds a row of page dots by copying one toggle that stays hidden, placing each copy a fixed
 * step beyond the last. The list of dots is the only count of pages, and its length gives a new
 * dot both its index and its place, so dots join and leave at the end only. A rebuild borrows the
 * callback of the first dot, so the row has to be started with `AddPage`.
 */
#include "ui/lists/pager_manager.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/toggle.h"

namespace drevan {

SCHEMA(PagerItem, HANDLERS(OnClick));
SCHEMA(PagerManager, FIELDS(_toggleBase, _spacing, _createmode, _moveValue));

void PagerItem::SetData(int index, PageCallback onClick) {
    _index = index;
    _onClickDelegate = std::move(onClick);
}

void PagerManager::OnBegin() {
    _toggleBase->object().SetActive(false);
}

void PagerManager::OnFrame() {
    for (const auto& dot : _toggleList) {
        dot->object().SetActive(pageCount() != 1);
    }
}

Vec2 PagerManager::direction() const {
    constexpr Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // The table follows the order of `CreateMode`, and the mask keeps the index within its four
    // entries.
    return kDirections[int(_createmode) & 3];
}

void PagerManager::AddPage(PageCallback onClick) {
    const Ref<UiRect> pattern = _toggleBase->object().rect();
    const Ref<Toggle> dot = Instantiate(_toggleBase, pattern->object().parent());
    dot->SetIsOn(false);
    dot->object().SetActive(true);
    if (const auto item = dot->GetComponent<PagerItem>()) {
        // The dot is not in the list yet, so the count is its own index. Pushing it before this
        // line or before the placing below would put both one too far.
        item->SetData(pageCount(), std::move(onClick));
    }
    // Worked out once, unless a positive step was bound. A pattern 20 wide with spacing 10 gives
    // 30, so the third dot stands 2 * 30 = 60 from the pattern.
    if (_moveValue <= 0) {
        _moveValue = pattern->width() + _spacing;
    }
    dot->object().rect()->SetAnchoredPosition(pattern->anchoredPosition() + direction() * (pageCount() * _moveValue));
    _toggleList.push_back(dot);
}

void PagerManager::DeletePage() {
    if (_toggleList.empty()) {
        return;
    }
    Destroy(_toggleList.back()->object());
    _toggleList.pop_back();
    Shift(0, glm::abs(direction()) * (_moveValue / 2));
}

void PagerManager::ClearPage() {
    for (; !_toggleList.empty(); _toggleList.pop_back()) {
        // Hidden too, or it would show beside its successors for the rest of the frame.
        _toggleList.back()->object().SetActive(false);
        Destroy(_toggleList.back()->object());
    }
}

void PagerManager::SetPage(int index) {
    // A list's page index has no upper bound, so one past the last dot is simply ignored.
    if (index >= 0 && index < pageCount()) {
        _toggleList[size_t(index)]->SetIsOn(true);
    }
}

PageCallback PagerManager::FirstCallback() const {
    const auto item = _toggleList.empty() ? nullptr : _toggleList.front()->GetComponent<PagerItem>();
    return item ? item->onClickDelegate() : nullptr;
}

void PagerManager::Reset() {
    const int count = pageCount();
    // Copied out before the dots go, since the items that hold it go with them.
    const PageCallback onClick = FirstCallback();
    ClearPage();
    while (pageCount() < count) {
        AddPage(onClick);
    }
}

void PagerManager::Reset(int num) {
    while (pageCount() > std::max(num, 0)) {
        DeletePage();
    }
    // Taking the last dot away loses the callback too, so after `Reset(0)` a larger number adds
    // nothing.
    while (pageCount() > 0 && pageCount() < num) {
        AddPage(FirstCallback());
    }
}

void PagerManager::MoveToggle() {
    Shift(1, direction() * _spacing);
}

void PagerManager::Shift(size_t first, Vec2 offset) {
    for (size_t i = first; i < _toggleList.size(); ++i) {
        const Ref<UiRect> rect = _toggleList[i]->object().rect();
        rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
    }
}

} // namespace drevan
