#pragma once

#include "engine/core/curve.h"
#include "engine/ui/arrange/arranger.h"
#include "ui/lists/infinite_scroll_item.h"
#include "ui/lists/short_drag.h"

#include <deque>

namespace drevan {

class PagerManager;
class ScrollView;

/// All of `InfiniteScroll<T>` that does not depend on `T`. Pages are data indexes, or row indexes when the template
/// is a row of items.
class InfiniteScrollBase : public Component, public DragListener, public PointerCancelListener {
public:
    NESTED_ENUM(ScrollMode, Wait, DragMove, DragEnd, AutoMove);
    /// Where the content is anchored along the axis.
    NESTED_ENUM(CreateMode, LeftorUp, RightorDown, Center);

    /// Destroys the pool and puts the content back to its start. The data and the callbacks stay.
    virtual void dataReset();
    /// Builds the pool anew for the present data.
    virtual void Init();
    /// Empties the data too.
    void Reset();
    /// Shows again what each object is bound to, after the data has changed in place.
    void GroupItemUpdateData();

    /// Glides there, round the shorter way if the list is endless. `flashMove` makes no difference.
    void MoveItemForIndex(int index, bool flashMove);
    /// Jumps there.
    void SimpleMoveItem(int index);
    /// Jumps there, but no further than the content fills the view. For vertical lists.
    void SimpleMoveItemInRect(int index);
    /// Moves a glide on by one frame.
    void ForcedRemoval();

    /// The index of the object nearest to the content's origin.
    int GetPageIndex() const;
    ScrollMode GetScrollMode() const { return _scrollMode; }
    ScrollMode mode() const { return _scrollMode; }

    /// The content's rectangle.
    Ref<UiRect> rectTransform() const { return _content->rect(); }
    Ref<UiRect> itemBase() const { return _itemBase; }
    /// Another template for the pool that the next `Init` builds.
    void SetItemBase(Ref<UiRect> itemBase);
    /// Copies the template now for the objects of a whole pool, hidden beside it, so that the builds that follow take
    /// them where they would copy it: for a list whose data is on its way.
    void PrepareItems();
    bool isHorizontal() const { return _isHorizontal; }
    float itemSize() const;
    float spaceSize() const { return _spacing; }
    /// The content's place along the axis, rounded. It falls as the list scrolls on, also in a vertical list.
    float anchoredPosition() const;
    /// Sets the content's x or y as it is given.
    void SetAnchoredPosition(float position);
    /// Where the running glide ends, measured as `anchoredPosition` is.
    float destPosition() const { return _isHorizontal ? _destPosition.x : -_destPosition.y; }

    void OnReleaseButton(Ref<InfiniteScrollItemBase> item) { _shortDrag.Release(item); }
    /// A finger put on a gliding list holds it where it is until it lifts, so that it lifts over what it pressed.
    void OnDragReady(PointerEvent& event) override;
    void OnDragBegin(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override;
    void OnPointerCancel(PointerEvent& event) override;
    /// Glides, recycles and reports the page.
    void OnFrame() override;

protected:
    virtual int dataCount() const = 0;
    virtual void ClearData() = 0;
    /// Shows what the cell's index names, which is in the data; with `again`, an item shows the element it has.
    virtual void ShowCell(InfiniteScrollCell& cell, bool again) = 0;

    /// As `Init`, but each object is only bound to its index: `ShowPool` shows them, so that a list opened far from
    /// its start fills each object once, where it lands.
    void InitUnshown();
    /// Shows every object of the pool what it is bound to.
    void ShowPool();
    /// Brings the pool to where the content is; with `show`, shows each object that moved where it lands.
    void Recycle(bool show = true);
    const std::vector<Ref<InfiniteScrollItemBase>>& items() const { return _itemList; }
    InfiniteScrollItemBase::ReleaseCallback releaseCallback() { return Bind(&InfiniteScrollBase::OnReleaseButton); }

    Ref<SceneObject> _content;
    Ref<PagerManager> _pageContoroller;
    /// It must lie outside the content.
    Ref<UiRect> _itemBase;
    /// Enough to cover the view, and one more.
    int _createItemMaxCount = 5;
    bool _isHorizontal = true;
    float _clickDifference = 5;
    float _spacing = 0;
    float _addHeight = 0;
    float _addWidth = 0;
    /// Unless it is bound: one on the three objects above, or else the one on this object.
    Ref<ScrollView> _scrollRect;

    /// With the page: every frame, and when a glide has arrived.
    Callback<void(int)> _onMoveUpdate;
    Callback<void(int)> _onMoveEnd;
    ScrollMode _scrollMode = ScrollMode::Wait;

private:
    COMPONENT(InfiniteScrollBase, Component);

    Axis axis() const { return _isHorizontal ? kAxisX : kAxisY; }
    float pitch() const { return itemSize() + _spacing; }
    /// From one object to that of the next index.
    Vec2 stride() const;
    int pageCount() const;
    /// False when the scroll view stops at the ends of the content.
    bool endless() const;

    void FindScrollView();
    void ReadCreateMode();
    void Build(bool show);
    void CreatePool(bool show);
    void SetContentLength(float length);
    /// Shows what the object's cell is bound to, when that lies in the data.
    void ShowIndex(SceneObject& object);

    /// How many objects must go from the front to the back; negative for the other way.
    int StepsDue() const;
    /// Moves every object on by as many whole turns of the pool as the steps hold, binding each to its new index
    /// without showing it; answers the steps taken.
    int TurnPool(int steps);
    /// Moves one object to the other end and binds it to its new index, without showing it.
    bool RecycleOne(bool forward);

    /// A copy of the template for the pool: one made ahead, else a new one.
    Ref<UiRect> CopyItemBase();

    /// Copies of the template made ahead, not yet in the pool.
    std::vector<Ref<UiRect>> _preparedItems;
    /// Front first.
    std::deque<Ref<UiRect>> _viewItemList;
    std::vector<Ref<InfiniteScrollItemBase>> _itemList;
    CreateMode _craeteMode = CreateMode::Center;
    /// Forward steps less backward ones.
    int _currentItemNo = 0;
    mutable float _itemSize = -1;

    Curve _animationCurve;
    Vec2 _startPosition{0};
    Vec2 _destPosition{0};
    bool _isScrollAnimation = false;
    /// A glide that a finger holds.
    bool _isGlideHeld = false;
    ShortDrag<InfiniteScrollItemBase> _shortDrag;
};

} // namespace drevan
