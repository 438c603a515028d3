/*
 * Keeps the flows' screens by weak reference, newest last, and calls their hooks as the player or
 * the page host moves. Moves made from a screen first check that it is on top. A leaving screen is
 * off the list and out of the two side lists, those waiting and those left for a detour, before
 * its `OnExit` runs. A transit of the host either cuts the stack back to the highest screen
 * showing that page, or leaves the screens waiting.
 */
#include "ui/pages/screen_stack.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>

namespace drevan {

ScreenFault::ScreenFault(const std::string& what, std::string screen, std::string top)
    : Fault(fmt::format("{} {} (on top: {})", screen, what, top.empty() ? "none" : top)),
      _screen(std::move(screen)),
      _top(std::move(top)) {}

Ref<Screen> ScreenStack::Track(Screen& screen) {
    // `Screen` does not derive from `Tracked`, so the cast crosses to another base of the complete
    // object and gives null when it has none.
    Ref<Screen> tracked = Ref<Screen>::Cast(dynamic_cast<Tracked*>(&screen));
    if (!tracked) {
        Raise("is not a tracked object and cannot be kept", screen);
    }
    return tracked;
}

void ScreenStack::Raise(const std::string& what, const Screen& screen) {
    const Screen* onTop = top();
    throw ScreenFault(what, screen.ScreenName(), onTop ? onTop->ScreenName() : std::string());
}

void ScreenStack::CheckTop(const Screen& from, const char* move) {
    // With nothing on the stack `top()` is null, so a move from any screen faults.
    if (top() != &from) {
        Raise(fmt::format("{} while not on top", move), from);
    }
}

void ScreenStack::CheckNotOn(const Screen& screen) {
    if (Contains(screen)) {
        Raise("was pushed while on the stack already", screen);
    }
}

void ScreenStack::Prune() {
    std::erase_if(_screens, [](const Ref<Screen>& screen) { return !screen; });
}

void ScreenStack::SuspendTop() {
    if (Screen* old = top()) {
        // A suspended screen comes back through `OnResume`; left among the waiting ones, it would
        // get `OnShownAgain` as well.
        Unwait(*old);
        old->OnSuspend();
    }
}

void ScreenStack::RemoveTop() {
    // Entries of destroyed screens go first, so that `back()` is a live screen for `Exit` to call.
    Prune();
    if (_screens.empty()) {
        return;
    }
    const Ref<Screen> leaving = _screens.back();
    _screens.pop_back();
    Exit(leaving);
}

void ScreenStack::Exit(const Ref<Screen>& leaving) {
    ForgetDetour(*leaving);
    Unwait(*leaving);
    leaving->OnExit();
}

void ScreenStack::TopWaits() {
    // A top that waits already is not shown, so it is neither listed twice nor told twice.
    if (!IsTopShown()) {
        return;
    }
    Screen* waits = top();
    _waiting.push_back(Track(*waits));
    waits->OnWait();
}

bool ScreenStack::Unwait(const Screen& screen) {
    // Dead entries go in a pass of their own, so that they do not count as this screen having
    // waited.
    std::erase_if(_waiting, [](const Ref<Screen>& waiting) { return !waiting; });
    return std::erase_if(_waiting, [&](const Ref<Screen>& waiting) { return waiting.get() == &screen; }) > 0;
}

bool ScreenStack::Pop(const Screen& from, Slide slide) {
    CheckTop(from, "popped");
    if (!from.CanExit()) {
        return false;
    }
    RemoveTop();
    if (Screen* next = top()) {
        next->OnResume(slide);
    }
    return true;
}

bool ScreenStack::PopTo(const Screen& from, const Screen& target, Slide slide) {
    CheckTop(from, "popped to another");
    if (!Contains(target)) {
        Raise("is not on the stack to pop to", target);
    }
    if (&from == &target) {
        return true;
    }
    // The first place above the target: with A, B, C, D on the stack and B the target, it is C's.
    // D, then C, are asked before either is removed, so a refusal by C leaves D on too.
    const auto over =
        std::ranges::find_if(_screens, [&](const Ref<Screen>& screen) { return screen.get() == &target; }) + 1;
    for (auto it = _screens.end(); it != over;) {
        --it;
        if (*it && !(*it)->CanExit()) {
            return false;
        }
    }
    while (top() != &target) {
        RemoveTop();
    }
    if (Screen* next = top()) {
        next->OnResume(slide);
    }
    return true;
}

void ScreenStack::EndStart(std::vector<Ref<Screen>> before, const Screen& started) {
    // The new screen dropped itself, so the old ones go back under whatever was pushed meanwhile,
    // and no exit hook runs.
    if (!Contains(started)) {
        before.insert(before.end(), _screens.begin(), _screens.end());
        _screens = std::move(before);
        return;
    }
    // A screen that starts again while it was on the stack has not left it, and those left for a detour wait under
    // the new flow, in the order they stood.
    const auto waits = [&](const Ref<Screen>& screen) {
        return screen && screen.get() != &started && IsLeftForDetour(*screen);
    };
    std::vector<Ref<Screen>> waiting;
    std::ranges::copy_if(before, std::back_inserter(waiting), waits);
    // With A, B, C before, B left for a detour and S started, the stack becomes B, S; then C
    // exits, and A after it.
    _screens.insert(_screens.begin(), waiting.begin(), waiting.end());
    while (!before.empty()) {
        const Ref<Screen> leaving = std::move(before.back());
        before.pop_back();
        if (leaving && leaving.get() != &started && !waits(leaving)) {
            Exit(leaving);
        }
    }
}

void ScreenStack::LeaveForDetour(Screen& screen) {
    if (!Contains(screen)) {
        Raise("was left for a detour while not on the stack", screen);
    }
    if (!IsLeftForDetour(screen)) {
        _detours.push_back(Track(screen));
    }
}

bool ScreenStack::TakeDetour(const Screen& screen) {
    if (!IsLeftForDetour(screen)) {
        return false;
    }
    // The mark is spent even when the answer is false, as for a screen that a `Start` holds aside
    // while the new one enters.
    ForgetDetour(screen);
    return Contains(screen);
}

bool ScreenStack::IsLeftForDetour(const Screen& screen) const {
    return std::ranges::any_of(_detours, [&](const Ref<Screen>& entry) { return entry.get() == &screen; });
}

void ScreenStack::ForgetDetour(const Screen& screen) {
    std::erase_if(_detours, [&](const Ref<Screen>& entry) { return !entry || entry.get() == &screen; });
}

void ScreenStack::Clear() {
    // No screen is left to come back from a detour, so the marks go at once.
    _detours.clear();
    while (!empty()) {
        RemoveTop();
    }
}

bool ScreenStack::Drop(const Screen& screen) {
    const auto found = std::ranges::find_if(_screens, [&](const Ref<Screen>& entry) { return entry.get() == &screen; });
    if (found == _screens.end()) {
        return false;
    }
    const Ref<Screen> leaving = *found;
    _screens.erase(found);
    Exit(leaving);
    return true;
}

void ScreenStack::OnHostTransit(TransitMode mode) {
    Prune();
    const auto shows = std::ranges::find_if(_screens.rbegin(), _screens.rend(),
                                            [mode](const Ref<Screen>& screen) { return screen->ShowsMode(mode); });
    if (shows == _screens.rend()) {
        // This compares the top with the old `_hostMode`, so it must run before the new mode is
        // stored; otherwise the top would seem hidden already and never hear `OnWait`.
        TopWaits();
        _hostMode = mode;
        return;
    }
    _hostMode = mode;
    // A copy, since the removals below invalidate the iterator.
    const Ref<Screen> keep = *shows;
    while (top() != keep.get()) {
        RemoveTop();
    }
    // True only for a screen that was waiting. One that calls `TransitTo` from its own `OnEnter`
    // was taken off that list by `Put`, so it gets no `OnShownAgain`.
    if (Unwait(*keep)) {
        keep->OnShownAgain();
    }
}

bool ScreenStack::IsTopShown() const {
    const Screen* onTop = top();
    return onTop && onTop->ShowsMode(_hostMode);
}

bool ScreenStack::BackKey() {
    // An oldest dialog that is gone or not up does not hold the key back: it goes on to the top
    // screen.
    if (CloseOldestDialog()) {
        return true;
    }
    return IsTopShown() && top()->OnBackKey();
}

Screen* ScreenStack::top() const {
    // Destroyed screens may stay in the list until the next `Prune`, so the top is the newest live
    // entry, not simply the last.
    for (auto it = _screens.rbegin(); it != _screens.rend(); ++it) {
        if (Screen* screen = it->get()) {
            return screen;
        }
    }
    return nullptr;
}

bool ScreenStack::empty() const {
    return top() == nullptr;
}

std::size_t ScreenStack::size() const {
    return std::size_t(std::ranges::count_if(_screens, [](const Ref<Screen>& screen) { return bool(screen); }));
}

bool ScreenStack::Contains(const Screen& screen) const {
    return std::ranges::any_of(_screens, [&](const Ref<Screen>& entry) { return entry.get() == &screen; });
}

void ScreenStack::AddDialog(Ref<LayerDialog> dialog) {
    _dialogs.Add(std::move(dialog));
}

bool ScreenStack::CloseOldestDialog() {
    const Ref<LayerDialog> oldest = _dialogs.Oldest();
    if (!oldest || !oldest->IsUp()) {
        return false;
    }
    if (oldest->TakeBackKey()) {
        return true;
    }
    // Off the layer before it closes, so that `dialogCount()` asked from its close handler no
    // longer counts it.
    _dialogs.Remove(*oldest);
    oldest->CloseFromLayer(LayerDialog::CloseReason::BackKey);
    return true;
}

void ScreenStack::CloseAllDialogs() {
    for (const Ref<LayerDialog>& dialog : _dialogs.TakeAll()) {
        if (dialog && dialog->IsUp()) {
            dialog->CloseFromLayer(LayerDialog::CloseReason::All);
        }
    }
}

bool ScreenStack::RemoveDialog(const LayerDialog& dialog) {
    return _dialogs.Remove(dialog);
}

std::size_t ScreenStack::dialogCount() const {
    return _dialogs.size();
}

LayerDialog* ScreenStack::oldestDialog() const {
    return _dialogs.Oldest().get();
}

} // namespace drevan
