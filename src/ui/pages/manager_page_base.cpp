/*
 * Drives a page host: it gathers the panels below its object as pages, then ends and starts them
 * as the mode changes. A change may first be handed to the download link, which leaves the present
 * mode untouched. Three modes are tracked beside the present one: the one being entered, the
 * previous one and the one to go back to. Two frame counters restart with each change.
 */
#include "ui/pages/manager_page_base.h"

#include "engine/scene/kind_walk.h"
#include "engine/ui/controls/button.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/modes/title.h"
#include "ui/pages/page_download_link.h"
#include "ui/pages/tween.h"
#include "ui/pages/ui_base.h"

namespace drevan::Vosk {

PageHost::PageHost()
    : startTransitMode(transit::Title_TitleTop),
      _backTransitMode(transit::Title_TitleTop),
      _transitMode(transit::Title_TitleTop),
      _previousTransitMode(transit::Title_TitleTop) {}

void PageHost::CollectPanels() {
    // One walk finds both kinds; the buttons matter only when a tutorial exists.
    const ComponentsByKind<UIBase, Button> found(hostComponent().object());
    for (const auto& panel : found.of<UIBase>()) {
        AddPage(panel);
    }
    const Ref<TutorialSteps> tutorial = TutorialSteps::Existing();
    if (!tutorial) {
        return;
    }
    for (const auto& button : found.of<Button>()) {
        if (const int id = button->instanceId(); tutorial->AddListenerEvent(*button)) {
            button->onClick.Add(hostComponent().Bind([this, tutorial, id] {
                // The tutorial may be gone by the time the button is tapped, so the handler tests
                // it again.
                if (tutorial) {
                    tutorial->ListenerButtonEvent(id, transitMode());
                }
            }));
        }
    }
}

void PageHost::AddPage(Ref<UIBase> panel) {
    // A page takes no tween of a hidden panel, and one left to itself would park the panel off the screen.
    if (panel->object().active()) {
        panel->object().GetOrAddComponent<Tween>();
    }
    panel->SetMpb(Ref<IManagerPageBase>::Cast(&hostComponent()));
    pages.AddPage(std::make_shared<Page>(*this, panel));
}

bool PageHost::TransitTo(TransitMode transitMode) {
    if (PageDownloadLink* downloads = PageDownloadLink::Get();
        downloads && downloads->MustDownload(_transitMode, transitMode)) {
        downloads->DownloadThenTransit(transitMode, Ref<IManagerPageBase>::Cast(&hostComponent()));
        return false;
    }
    // The order matters: pages end while the old mode is still in force, and `startTransitMode` is
    // set before they start because `transitMode()` does not change until afterwards.
    pages.EndAllPages(_transitMode, transitMode);
    startTransitMode = transitMode;
    pages.StartAllPages(transitMode);
    // Must come before `_transitMode` is assigned, since it reads the old mode from there. Going
    // from A to B makes A both previous and back mode; entering B again makes B the previous mode
    // but leaves A as the back mode.
    StackPreviousTransitMode(transitMode, std::not_equal_to<TransitMode>());
    _transitMode = transitMode;
    transitFrame = maxTransitFrame;
    modeFrame = 0;
    return true;
}

// The previous mode is recorded whatever the callback says; an empty callback lets it become the
// back mode too.
void PageHost::StackPreviousTransitMode(TransitMode transitMode, const StackPreviousTransitModeCallback& callback) {
    _previousTransitMode = _transitMode;
    if (!callback || callback(transitMode, _previousTransitMode)) {
        SetBackTransitMode(_previousTransitMode);
    }
}

void PageHost::UpdateTransitModeFrame() {
    ++modeFrame;
    // Stops at zero: a change sets 20, so `IsProcessTransit` turns false after 20 updates.
    if (IsProcessTransit()) {
        --transitFrame;
    }
}

} // namespace drevan::Vosk
