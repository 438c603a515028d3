/*
 * Looks up the tutorial and description components on the hub object; a reboot clears the current
 * pop-up and resets the tutorial data through those references.
 */
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_guides.h"
#include "title/guides/description_manager.h"
#include "title/tutorial/tutorial_manager.h"

namespace drevan {

void GuideHubPart::FindGuides(SceneObject& hub) {
    tutorialManager = hub.GetComponent<TutorialManager>();
    descriptionManager = hub.GetComponent<DescriptionManager>();
}

void GuideHubPart::RebootGuides() {
    descriptionManager->ClearDescriptionDisplayData();
    tutorialManager->ResetData();
}

} // namespace drevan
