#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Toggle;

/// Takes a page index, and whether to go there at once.
using PageCallback = Callback<void(int, bool)>;

/// On each page dot.
class PagerItem final : public Component {
public:
    void SetData(int index, PageCallback onClick);
    const PageCallback& onClickDelegate() const { return _onClickDelegate; }
    void OnClick() { _onClickDelegate(_index, false); }

private:
    COMPONENT(PagerItem, Component);
    int _index = 0;
    PageCallback _onClickDelegate;
};

/// A row of page dots, copied from one toggle. It only turns dots on, so they need a toggle group above them.
/// A single dot is hidden.
class PagerManager final : public Component {
public:
    NESTED_ENUM(CreateMode, RightToLeft, LeftToRight, TopToBottom, BottomToTop);

    int pageCount() const { return int(_toggleList.size()); }
    void AddPage(PageCallback onClick);
    /// Removes the last dot.
    void DeletePage();
    void ClearPage();
    void SetPage(int index);

    /// Makes the dots anew, with the first one's callback. Neither form does anything while there are none.
    void Reset();
    void Reset(int num);
    /// Moves all dots but the first on by one spacing.
    void MoveToggle();

private:
    COMPONENT(PagerManager, Component);
    void OnBegin() override;
    void OnFrame() override;

    Vec2 direction() const;
    PageCallback FirstCallback() const;
    void Shift(size_t first, Vec2 offset);

    Ref<Toggle> _toggleBase;
    float _spacing = 0;
    CreateMode _createmode = CreateMode::RightToLeft;
    std::vector<Ref<Toggle>> _toggleList;
    float _moveValue = 0;
};

} // namespace drevan
