#pragma once

#include "engine/core/ref.h"
#include "invasion/dispatch/dispatch_data.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/screen_stack.h"

#include <memory>

namespace drevan {

class AddCostWindow;
class BaseInvasionWindow;
class CharaSelectWindow;
class ConfirmWindow;
class DispatchCheckWindow;
class DispatchResults;
class DispatchStartAnim;
class FriendSelectWindow;
class InvasionContents;
class InvasionInfo;
class MultiAddCostWindow;
class MultiConfirmWindow;
class MultiWardSelectWindow;
class WardSelectWindow;

/// The order that the steps of a dispatch to one ward fill in, handed from each step to the next.
using DispatchOrder = std::shared_ptr<DispatchData>;

/// What the helpers' step serves: the order to one ward, or, with none, the orders to several wards, whose
/// confirmation it goes back to either way.
struct HelperChoice {
    DispatchOrder order;

    bool severalWards() const { return !order; }
};

/// The screens of a dispatch's road, which its steps push and pop between them. The invasion scene's windows are
/// found once, as the scene is set up; the steps of several wards are absent in a scene without them.
struct DispatchSteps {
    Ref<WardSelectWindow> wardSelect;
    Ref<CharaSelectWindow> charaSelect;
    Ref<FriendSelectWindow> friendSelect;
    Ref<AddCostWindow> addCost;
    Ref<ConfirmWindow> confirm;
    Ref<MultiWardSelectWindow> multiWardSelect;
    Ref<MultiAddCostWindow> multiAddCost;
    Ref<MultiConfirmWindow> multiConfirm;
    Ref<DispatchCheckWindow> check;
    Ref<DispatchStartAnim> startAnim;
    std::shared_ptr<InvasionInfo> info;
    /// The map, the list of dispatches and the dialogs, which the steps lead back to.
    Ref<InvasionContents> hub;
    /// The collection of a dispatch that the check window ends at once.
    std::shared_ptr<const DispatchResults> results;

    /// Both confirmations lead here once the server has started the order: the start's show for that ward (for
    /// several wards at none), a fresh order, and the list of dispatches.
    void ToStart(const DispatchOrder& started) const;
};

/// The stack of the home scene's pages.
ScreenStack& StepStack();

/// A step of a dispatch or of a rescue as a screen of the stack: it shows itself on its page, and the back key reaches
/// it through the stack. `Window` derives from this and from `BaseInvasionWindow`; `Road` holds the screens of its
/// road.
template <class Window, class Data, TransitMode Page, class Road = DispatchSteps>
class DispatchStep : public ScreenOf<Data> {
public:
    bool ShowsMode(TransitMode mode) const override { return mode == Page; }

    void OnResume(Slide slide) override { window().ShowPage(Page, slide); }
    /// Left for a page that comes back to it (a unit's page, the menu), it is shown again as it was left, coming in
    /// as from a step after it.
    void OnWait() override { window().SetOpenType(true); }
    /// The step takes the whole screen again, whatever the page it comes back from showed.
    void OnShownAgain() override { Window::HideFooter(); }

    /// Until the step is built the key reaches neither it nor the step sliding out under it; then the window's own
    /// back key.
    bool OnBackKey() override { return !window().IsReady(); }

    /// Once, as the scene is set up.
    void SetSteps(std::shared_ptr<const Road> flow) { steps = std::move(flow); }

protected:
    /// For `OnEnter`: shows the page. When the host refuses the change the step leaves the stack again, and the page
    /// shown stays the one that pushed it, on top again.
    void Enter(Slide slide) {
        if (!window().ShowPage(Page, slide)) {
            StepStack().Drop(*this);
        }
    }

    const Road& Steps() const { return *steps; }

private:
    Window& window() { return static_cast<Window&>(*this); }

    std::shared_ptr<const Road> steps;
};

/// Begins a dispatch's road at `step`, from outside the stack: the map, a list. A second tap on the way in starts
/// nothing.
template <class S>
void StartDispatchStep(const Ref<S>& step, const typename S::ScreenData& data) {
    if (step && !(StepStack().top() == step.get() && StepStack().IsTopShown())) {
        StepStack().Start(*step, data);
    }
}

} // namespace drevan
