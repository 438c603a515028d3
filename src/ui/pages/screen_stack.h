#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "ui/pages/dialog_layer.h"
#include "ui/pages/transit_mode.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace drevan {

/// How a screen comes in: from the right when the player goes on, from the left when they come back to it.
enum class Slide { Forward, Back };

/// The `isBackIn` of the windows that still take a flag.
constexpr bool IsBackIn(Slide slide) {
    return slide == Slide::Back;
}
constexpr Slide SlideOf(bool isBackIn) {
    return isBackIn ? Slide::Back : Slide::Forward;
}

/// A screen of a flow, as the stack sees it. Derive from `ScreenOf<Data>`, which adds the entry with the data shown.
///
/// The screen shows itself: its `OnEnter` and `OnResume` change the page host's mode (a window that is a page sets
/// its slide and calls `TransitTo`); the stack only keeps the order and calls the hooks. A screen is a tracked object
/// (a component, as the windows are), kept by weak reference: one destroyed with its scene simply leaves the stack.
class Screen {
public:
    /// Whether the page host's mode is this screen's page. A jump of the host to a mode that no screen on the stack
    /// shows clears them (`ScreenStack::OnHostTransit`).
    virtual bool ShowsMode(TransitMode mode) const = 0;
    /// Another screen has been pushed over this one.
    virtual void OnSuspend() {}
    /// This screen is on top again, the ones over it popped. It shows itself again, with that slide.
    virtual void OnResume(Slide slide) {}
    /// Asked before a pop or a replace takes it off; false keeps it on (and every screen under it).
    /// A clear, or a jump of the host, does not ask.
    virtual bool CanExit() const { return true; }
    /// It has left the stack. It changes no page here: the one that made it leave does.
    virtual void OnExit() {}
    /// The host has left this screen's page while it stays on top, unsuspended: for a page of no screen (a unit's
    /// page), or for one that stands over it (the menu). It keeps what it shows, to be shown again as it was left.
    virtual void OnWait() {}
    /// The host shows this screen's page again after it waited (`OnWait`), on top once more and with no resume: it
    /// puts back what the page it comes back from changed around it (the menu shows the footer as it closes).
    virtual void OnShownAgain() {}
    /// The back key, when this screen is on top and no dialog of the layer took it; false passes it on to the
    /// panel that the footer's back button reaches, as without a stack.
    virtual bool OnBackKey() { return false; }

    /// For faults and logs: the type's name, unless the screen says better.
    virtual std::string ScreenName() const { return TypeName(typeid(*this)); }

    virtual ~Screen() = default;

protected:
    Screen() = default;
    Screen(const Screen&) = default;
    Screen& operator=(const Screen&) = default;
};

/// A screen that shows `Data`, handed over as it is pushed: it reads nothing back from the one that pushed it.
template <class Data>
class ScreenOf : public Screen {
public:
    using ScreenData = Data;
    /// On the stack now, on top. Shows `data` and its page, coming in with `slide`.
    virtual void OnEnter(const Data& data, Slide slide) = 0;
};

/// What a screen that needs nothing to show takes.
struct NoScreenData {};

/// A misuse of the stack: acting from a screen that is not on top, pushing one that is on it already, popping to
/// one that is not on it. Names the screen and the one on top.
class ScreenFault : public Fault {
public:
    ScreenFault(const std::string& what, std::string screen, std::string top);

    const std::string& screen() const { return _screen; }
    /// Empty when the stack was empty.
    const std::string& top() const { return _top; }

private:
    std::string _screen;
    std::string _top;
};

/// A dialog that the stack's dialog layer keeps while it is up.
class LayerDialog {
public:
    enum class CloseReason {
        /// The back key closes the oldest dialog first.
        BackKey,
        /// The whole layer closes at once, as a page change does.
        All,
    };
    /// Whether it is shown: the back key leaves the layer to the screens while the oldest dialog is not.
    virtual bool IsUp() const = 0;
    /// Takes it down. It is off the layer already: `ScreenStack::dialogCount()` says what is left.
    virtual void CloseFromLayer(CloseReason reason) = 0;
    /// The back key, before it closes this dialog as the oldest: true when the dialog spent it on something of its
    /// own that lies over it (a list that it opened), and stays up where it is on the layer.
    virtual bool TakeBackKey() { return false; }

    virtual ~LayerDialog() = default;

protected:
    LayerDialog() = default;
    LayerDialog(const LayerDialog&) = default;
    LayerDialog& operator=(const LayerDialog&) = default;
};

/// The screens of the page host's flows, newest on top, with a layer of dialogs over them. The home scene owns it
/// through `PageNavigator::Screens()`; it dies with the scene. The page host stays what shows pages.
///
/// A flow begins with `Start`, from outside the stack (a list, the footer, an answer of the server); every later move
/// names the screen that makes it (`from`), which must be the one on top: a button of a window that is sliding out,
/// or of one under another, raises `ScreenFault` in place of moving the flow behind the player's back.
///
/// Hooks run in this order: a push suspends the old top, then enters the new; a pop asks `CanExit` of each screen it
/// takes, top first (any refusal and nothing moves), then exits them top first, then resumes the new top; a replace
/// is a pop of the top that resumes nothing, then a push; a start enters, then exits what was there, unasked.
///
/// The host tells the stack of each page it shows (`OnHostTransit`). A page that no screen shows leaves the screens
/// waiting: a detour such as a unit's page comes back to them, and a jump elsewhere leaves them there until the next
/// `Start` or `Clear`. While they wait the back key does not reach them. A detour that begins a flow of its own (the
/// battle plan) is announced with `LeaveForDetour`, so that the screen left waits under that flow. A page that opens
/// over any other and comes back to it (the menu) stands over the screens with `StandOver`, which leaves them waiting.
/// The top screen hears that it waits (`OnWait`), and that it is shown again (`OnShownAgain`).
class ScreenStack {
public:
    ScreenStack() = default;
    ScreenStack(const ScreenStack&) = delete;
    ScreenStack& operator=(const ScreenStack&) = delete;

    /// Begins a flow with `screen`: it enters alone on the stack, and once the host took its page the screens that
    /// were there leave, top first and unasked. When the host refused the page (a download first, the day's login
    /// bonus) the screen has dropped itself, and the flow that was there stays as it was.
    template <class S>
    void Start(S& screen, const typename S::ScreenData& data, Slide slide = Slide::Forward) {
        // The flow that was there waits aside until the host has taken the new page.
        std::vector<Ref<Screen>> before;
        Put(screen, data, slide, [this, &before] {
            before = std::exchange(_screens, {});
            return true;
        });
        EndStart(std::move(before), screen);
    }

    /// Puts `screen` over `from` (the top) and enters it with `data`.
    template <class S>
    void Push(const Screen& from, S& screen, const typename S::ScreenData& data, Slide slide = Slide::Forward) {
        CheckTop(from, "pushed another");
        CheckNotOn(screen);
        Put(screen, data, slide, [this] {
            SuspendTop();
            return true;
        });
    }

    /// Takes `from` (the top) off and puts `screen` in its place; false, and nothing moves, when `from` refuses.
    /// A screen may replace itself, to enter again with other data.
    template <class S>
    bool Replace(const Screen& from, S& screen, const typename S::ScreenData& data, Slide slide = Slide::Forward) {
        CheckTop(from, "replaced");
        if (&from != static_cast<const Screen*>(&screen)) {
            CheckNotOn(screen);
        }
        return Put(screen, data, slide, [this, &from] {
            if (!from.CanExit()) {
                return false;
            }
            RemoveTop();
            return true;
        });
    }

    /// Puts `screen` over the stack as it stands, shown or waiting, and enters it with `data`: a page that opens over
    /// any page (the menu) and leaves the flow under it waiting, as a detour to a page of no screen does. Nothing is
    /// suspended; the host showing a page of that flow again takes `screen` off (`OnHostTransit`), and the flow goes
    /// on. A screen on the stack already leaves its place first, unasked. The top, when shown, waits under it.
    template <class S>
    void StandOver(S& screen, const typename S::ScreenData& data, Slide slide = Slide::Forward) {
        Drop(screen);
        Put(screen, data, slide, [this] {
            TopWaits();
            return true;
        });
    }

    /// Takes `from` (the top) off and resumes the one under it with `slide`; false when `from` refuses.
    bool Pop(const Screen& from, Slide slide = Slide::Back);
    /// Takes every screen over `target` off, `from` (the top) first, and resumes `target`; false, and nothing moves,
    /// when one refuses. Popping to the top itself does nothing.
    bool PopTo(const Screen& from, const Screen& target, Slide slide = Slide::Back);
    /// Takes every screen off, top first, unasked and resuming none. The dialogs stay.
    void Clear();
    /// Takes `screen` off wherever it is, unasked and resuming none: for one whose page could not be shown. False
    /// when it was not on the stack.
    bool Drop(const Screen& screen);

    /// `screen` is left for a detour that begins a flow of its own: the `Start`s that follow keep it on the stack,
    /// under the flows they begin and with what it was entered with, where every other screen leaves. The host
    /// showing its page again brings it back on top, as for any detour (`OnHostTransit`); it asks `TakeDetour` as
    /// it shows itself. Detours nest: a screen of that flow may be left for one of its own, and each screen left
    /// waits, in its place, until it comes back from its own detour or leaves the stack.
    void LeaveForDetour(Screen& screen);
    /// Whether `screen`, on the stack, comes back from the detour it was left for. It forgets the detour: the next
    /// `Start` drops it as any other screen.
    bool TakeDetour(const Screen& screen);

    /// The page host shows `mode` now. When a screen shows it, the screens over the highest one that does leave, top
    /// first and unasked, and that one is on top again without a resume: the host went back into the flow and has
    /// shown its page, and a screen that waited is shown again (`OnShownAgain`). When none does, the screens wait,
    /// and a top that was shown hears it (`OnWait`). A screen's own `TransitTo` from its hooks keeps it on top.
    void OnHostTransit(TransitMode mode);
    /// Whether the top screen shows the host's page: false with nothing on the stack and while the screens wait.
    bool IsTopShown() const;

    /// The back key: the oldest dialog of the layer when it is up, else the top screen's `OnBackKey` while it is
    /// shown. False when neither took it, and always with nothing on the stack.
    bool BackKey();

    /// Null when empty.
    Screen* top() const;
    bool empty() const;
    std::size_t size() const;
    bool Contains(const Screen& screen) const;

    // The dialog layer, oldest first.

    /// Puts a dialog that has just opened on the layer; one on it already keeps its place.
    void AddDialog(Ref<LayerDialog> dialog);
    /// Closes the oldest dialog for the back key, or what that dialog has open over it; false when there is none or
    /// it is not up.
    bool CloseOldestDialog();
    /// Closes every dialog that is up, oldest first, and empties the layer.
    void CloseAllDialogs();
    /// Takes a dialog off the layer without closing it (one that closes itself); false when it was not on it.
    bool RemoveDialog(const LayerDialog& dialog);
    /// The dialogs on the layer, also those gone or not up.
    std::size_t dialogCount() const;
    /// Null when the layer is empty or its oldest dialog is gone.
    LayerDialog* oldestDialog() const;

private:
    /// Puts `screen` on top and enters it, once `makeRoom` has made its place: false, and nothing moves, when that
    /// refuses. A screen that cannot be kept faults before anything moves.
    template <class S, class MakeRoom>
    bool Put(S& screen, const typename S::ScreenData& data, Slide slide, MakeRoom makeRoom) {
        Ref<Screen> entry = Track(screen);
        if (!makeRoom()) {
            return false;
        }
        Unwait(screen);
        _screens.push_back(std::move(entry));
        screen.OnEnter(data, slide);
        return true;
    }
    /// The screen as a weak reference; a screen that is not a tracked object is a fault.
    Ref<Screen> Track(Screen& screen);
    void CheckTop(const Screen& from, const char* move);
    void CheckNotOn(const Screen& screen);
    [[noreturn]] void Raise(const std::string& what, const Screen& screen);
    /// Forgets the screens whose objects are gone.
    void Prune();
    void SuspendTop();
    void RemoveTop();
    /// Takes `leaving`, off the stack now, out of it.
    void Exit(const Ref<Screen>& leaving);
    /// The top, shown until now, waits for its page to show again.
    void TopWaits();
    /// `screen` waits no more: entered, suspended or gone. True when it waited.
    bool Unwait(const Screen& screen);
    /// After a start's entry: the screens `before` it leave when `started` is still on the stack, else they are
    /// under whatever is.
    void EndStart(std::vector<Ref<Screen>> before, const Screen& started);

    /// Oldest first.
    std::vector<Ref<Screen>> _screens;
    TransitMode _hostMode = transit::Transit_None;
    /// Forgets that `screen` was left for a detour, as it comes back or leaves the stack.
    void ForgetDetour(const Screen& screen);
    /// Whether `screen` waits for a detour it was left for.
    bool IsLeftForDetour(const Screen& screen) const;

    /// The screens left for a detour, kept by the starts until each shows again.
    std::vector<Ref<Screen>> _detours;
    /// The screens that wait for their pages since the host left them (`OnWait`), until each shows again or leaves:
    /// one under a page that stood over it, and that page's own when it led to a page of no screen.
    std::vector<Ref<Screen>> _waiting;
    DialogLayer<LayerDialog> _dialogs;
};

} // namespace drevan
