/*
 * Each update compares the host's mode with the state a page kept from the update before, turns
 * its tweens when the two differ, then shows or hides the panel. `Pages` hands starts, ends and
 * updates to its pages in list order, and `Page` relays them to its panel. Start and end leave
 * `isOn` alone: it turns in the update that follows.
 */
#include "ui/pages/page.h"

#include "ui/pages/transit_mode.h"
#include "ui/pages/tween.h"
#include "ui/pages/ui_base.h"

#include <algorithm>

namespace drevan::Vosk {

PageBase::PageBase(IManagerPageBase& mpb, Ref<UIBase> root) : mpb(mpb), contents(root) {
    if (root) {
        ResetTween(*root);
    }
}

void PageBase::ResetTween(UIBase& root) {
    _tweens.clear();
    // A hidden root leaves the list empty, so its panel later shows and hides without waiting for
    // a tween.
    if (!root.object().active()) {
        return;
    }
    for (const auto& tween : root.object().GetComponentsInTree<Tween>()) {
        if (tween->enabled() && tween->isAutoPanelEnable) {
            tween->SetOnImmediate(false);
            _tweens.push_back(tween);
        }
    }
}

bool PageBase::isTweensOn() const {
    return std::ranges::any_of(_tweens, [](const auto& tween) { return tween && tween->isAlive(); });
}

bool PageBase::isTweenActive() const {
    return std::ranges::any_of(_tweens, [](const auto& tween) { return tween && tween->IsActive(); });
}

void PageBase::Update() {
    const bool now = isOnTransitMode(mpb.transitMode());
    isOnChanged = now != isOn;
    // Read before `OnChange` clears `_prevTween`, which still holds what the last `UpdateState`
    // saw.
    isTweensOnChanged = isTweensOn() != _prevTween;
    if (isOnChanged) {
        OnChange(now);
    }
    UpdateState();
}

void PageBase::OnChange(bool now) {
    isOn = now;
    _prevTween = false;
    for (const auto& tween : _tweens) {
        if (tween) {
            tween->SetIsOn(now);
        }
    }
}

void PageBase::UpdateState() {
    if (!contents || !(contents->object().active() || isOnChanged)) {
        return;
    }
    // A panel turned off stays active while a tween runs and is hidden by the first update that
    // finds none; without tweens, that is the same update.
    _prevTween = isTweenActive();
    if (isOn && isOnChanged) {
        contents->object().SetActive(true);
    } else if (!isOn && !_prevTween) {
        contents->object().SetActive(false);
    }
}

void Page::Start() {
    if (contents) {
        contents->Open();
    }
}

void Page::End() {
    if (contents) {
        contents->Close();
    }
}

bool Page::isOnTransitMode(TransitMode transitMode) const {
    return contents && contents->isOnTransitMode(transitMode);
}

void Page::Update() {
    // Goes first, so that the object is already active when `onStarted` reaches the panel.
    PageBase::Update();
    if (contents && isOnChanged && isOn) {
        contents->onStarted(mpb.transitMode(), mpb.previousTransitMode());
    }
    if (contents && isTweensOnChanged && !isTweensOn()) {
        contents->onFinished();
    }
}

template <class Visit>
void Pages::ForEachPage(Visit visit) {
    for (size_t i = 0; i < _pages.size(); ++i) { // by index: the list may change
        // The copied pointer keeps the page alive through its visit, even if the visit clears the
        // list.
        if (const auto page = _pages[i]) {
            visit(*page);
        }
    }
}

void Pages::StartAllPages(TransitMode transitMode) {
    ForEachPage([transitMode](PageBase& page) {
        if (page.isOnTransitMode(transitMode)) {
            page.Start();
        }
    });
}

void Pages::EndAllPages(TransitMode from, TransitMode to) {
    ForEachPage([from, to](PageBase& page) {
        if (page.isOnTransitMode(from) && !page.isOnTransitMode(to)) {
            page.End();
        }
    });
}

void Pages::UpdateAllPages() {
    ForEachPage([](PageBase& page) { page.Update(); });
}

} // namespace drevan::Vosk
