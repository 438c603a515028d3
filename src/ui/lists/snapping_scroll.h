#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/events/listeners.h"
#include "ui/lists/short_drag.h"

namespace drevan {

class PagerManager;
class ScreenScaler;
class ScrollManagerItem;
class ScrollView;

/// Base of the lists whose children all exist. It scrolls to an index, snaps to a page after a fling, and tells each
/// child whether it is in view. It stands beside a scroll view, and scrolls along that view's axis.
class SnappingScroll : public Component, public DragListener, public PointerCancelListener {
public:
    NESTED_ENUM(MoveType, TimeMove, ConstantMove, ChangeSpeedMove);
    NESTED_ENUM(DragMode, Move, Inertial, End);

    /// Registers an object that the caller has put under the content, and gives it a page dot.
    void AddChild(Ref<SceneObject> obj);
    /// Destroys that child.
    void DeleteData(int index);
    const std::vector<Ref<SceneObject>>& contentsLists() const { return _listObjs; }

    void ScrollTo(int index, bool flashMove);
    /// The callback gets the page whenever a scroll ends. This first scroll is measured without the new scaler.
    void SetData(int index, Callback<void(int)> finishCallback, bool flashMove, Ref<ScreenScaler> scaler);
    /// With a scaler, the view is measured on its reference size and not on the real screen.
    void SetScaler(Ref<ScreenScaler> scaler) { _scaler = scaler; }
    void StopMovement();
    /// Turns one page if the last drag went far enough, and goes back if not.
    void SingleMove();

    /// Whether the content has been given its length.
    bool InitFinished() const;
    int GetPageIndex() const;
    virtual float GetPageRange() const = 0;
    /// The length of the view.
    float GetScrollSize() const;

    void OnReleaseButton(Ref<ScrollManagerItem> item) { _shortDrag.Release(item); }
    void OnDragBegin(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override;
    void OnPointerCancel(PointerEvent& event) override;
    void OnLateFrame() override;

protected:
    Ref<ScrollView> scrollView() const;
    UiRect& contentRect() const { return *_content->rect(); }
    /// Horizontal wins; none when the view scrolls neither way.
    std::optional<Axis> axis() const;
    Vec2 ViewSize() const;
    static void ReportView(SceneObject& child, bool inView);
    /// Waits a frame, and snaps if the content has nearly stopped by then.
    Routine ObservationMove();

    virtual int pageCount() const = 0;
    /// The gap between children along the axis.
    virtual float spacing() const = 0;
    /// How far the content must be from its origin to show that child.
    virtual float OffsetOf(int index, Axis along) = 0;
    /// What `ConstantMove` covers two and a half times a second.
    virtual float StepDistance() = 0;
    /// The index to scroll to at the end of a fling.
    virtual int SnapIndex() const { return GetPageIndex(); }
    virtual void ViewCheck() = 0;
    /// Every frame while `_isAutoScroll`, before a fling is looked at.
    virtual void FollowPage() {}

    Ref<SceneObject> _content;
    Ref<PagerManager> _pageContoroller;
    bool _isAutoScroll = true;
    DragMode _dragMode = DragMode::Move;
    std::vector<Ref<SceneObject>> _listObjs;

private:
    COMPONENT(SnappingScroll, Component);

    void AdvanceScroll();
    bool AutoMove();

    float _singleScrollRatio = 0.1f;
    float _autoScrollTime = 0.3f;
    /// Canvas units a frame at which a fling counts as stopped.
    float _scrollLimidSpeed = 2;
    float _clickDifference = 5;
    Ref<ScreenScaler> _scaler;
    MoveType _moveType = MoveType::ConstantMove;
    /// For `ChangeSpeedMove`, over time 0..1.
    Curve _animCurve;
    /// Unless they are bound, those on this object.
    Ref<ScrollView> _scrollRect;
    Ref<UiRect> _rectTransform;

    bool _isScrollAnimation = false;
    Vec2 _startPosition{0};
    Vec2 _destPosition{0};
    Callback<void(int)> _finishScrollCallback;
    Curve _animationCurve;
    Curve _changeAnimCurve;
    bool _moveDirectionPlus = false;
    bool _moveDirectionMinus = false;
    int _dragBeforeIndex = 0;
    Vec2 _prevScrollPos{0};
    ShortDrag<ScrollManagerItem> _shortDrag;
};

} // namespace drevan
