#include "title/tutorial/tutorial_button_event.h"

#include "shell/shared_objects.h"
#include "ui/input/long_press.h"

namespace drevan {

SCHEMA(TutorialButtonEvent);

void TutorialButtonEvent::OnCreate() {
    if (SharedObjects::IsExist() && !_isInitTutorial) {
        AddTutorialListener();
    }
}

void TutorialButtonEvent::AddTutorialListener() {
    _isInitTutorial = true;
    // TODO(tutorial): for each Button and EventTrigger in the tree, inactive ones included, whose instanceId()
    // TutorialManager::AddListenerEvent accepts: onClick.Add(a call of TutorialManager::ListenerButtonEvent(id)).
}

bool TutorialButtonEvent::IsPlaySequenceTutorial() {
    // TODO(tutorial): a tutorial user, or DescriptionManager::IsTutorialFromSequenceDescription().
    return false;
}

void TutorialButtonEvent::OnEnable() {
    if (!IsPlaySequenceTutorial()) {
        return;
    }
    for (const auto& longPress : object().GetComponentsInTree<LongPress>(Include::Inactive)) {
        if (longPress->enabled()) {
            longPress->SetEnabled(false);
            _keptLongPresses.push_back(longPress);
        }
    }
}

void TutorialButtonEvent::OnDisable() {
    for (const auto& longPress : std::exchange(_keptLongPresses, {})) {
        if (longPress) {
            longPress->SetEnabled(true);
        }
    }
}

} // namespace drevan
