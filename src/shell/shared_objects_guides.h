#pragma once

#include "engine/core/ref.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class DescriptionManager;
class SceneObject;
class TutorialManager;

/// The tutorial and the guide pop-ups (title/guides_hub_part.cpp). A part of the hub: see `GuideHub()`.
struct GuideHubPart {
    Ref<TutorialManager> tutorialManager;
    Ref<DescriptionManager> descriptionManager;

    /// Finds both managers on the hub's object, as the hub starts.
    void FindGuides(SceneObject& hub);
    /// Forgets the progress and the guides seen, as the title starts afresh.
    void RebootGuides();

    /// invasion/invasion_hub_part.cpp, as its popups follow the guides
    void RecallDescriptionPopups(TransitMode transitMode);
};

/// The hub as `GuideHubPart`: include this header alone where a file needs no more of the hub.
GuideHubPart& GuideHub();

} // namespace drevan
