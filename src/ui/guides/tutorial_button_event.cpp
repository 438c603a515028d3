/*
 * Reports clicks on the controls under its object to the tutorial, and keeps long presses off
 * while a sequence tutorial plays. Listeners are attached at creation if the tutorial steps exist
 * by then. Long presses are handled at each enable and given back at the next disable.
 */
#include "ui/guides/tutorial_button_event.h"

#include "data/run/tutorial_state.h"
#include "engine/scene/kind_walk.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_trigger.h"
#include "ui/guides/description_popups.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/input/long_press.h"

namespace drevan {

SCHEMA(TutorialButtonEvent);

void TutorialButtonEvent::OnCreate() {
    if (TutorialSteps::IsExist() && !_isInitTutorial) {
        AddTutorialListener();
    }
}

void TutorialButtonEvent::AddTutorialListener() {
    _isInitTutorial = true;
    const Ref<TutorialSteps> tutorial = TutorialSteps::Existing();
    const auto listen = [&](const auto& control) {
        if (const int id = control->instanceId(); tutorial->AddListenerEvent(*control)) {
            // The handler keeps the id rather than the control, and checks that the tutorial is
            // still there at the click.
            control->onClick.Add([tutorial, id](const auto&...) {
                if (tutorial) {
                    tutorial->ListenerButtonEvent(id);
                }
            });
        }
    };
    const ComponentsByKind<Button, EventTrigger> found(object());
    std::ranges::for_each(found.of<Button>(), listen);
    std::ranges::for_each(found.of<EventTrigger>(), listen);
}

bool TutorialButtonEvent::IsPlaySequenceTutorial() {
    return IsTutorialUser() ||
           (DescriptionPopups::IsExist() && DescriptionPopups::Instance().IsTutorialFromSequenceDescription());
}

void TutorialButtonEvent::OnEnable() {
    if (!IsPlaySequenceTutorial()) {
        return;
    }
    for (const auto& longPress : object().GetComponentsInTree<LongPress>(Include::Inactive)) {
        // Only those that were on are kept, so one that was already off isn't switched on by
        // `OnDisable`.
        if (longPress->enabled()) {
            longPress->SetEnabled(false);
            _keptLongPresses.push_back(longPress);
        }
    }
}

void TutorialButtonEvent::OnDisable() {
    // Goes by the kept list and not by the tutorial's state, which may have changed since
    // `OnEnable`. The exchange empties the list for the next round.
    for (const auto& longPress : std::exchange(_keptLongPresses, {})) {
        if (longPress) {
            longPress->SetEnabled(true);
        }
    }
}

} // namespace drevan
