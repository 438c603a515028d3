/*
 * Looks the registered link up at each call, and tests it for null before asking it.
 */
#include "data/run/tutorial_state.h"

namespace drevan {

bool IsTutorialUser() {
    const auto* link = TutorialStateLink::Get();
    return link && link->IsTutorialUser();
}

bool IsTutorialPlay() {
    const auto* link = TutorialStateLink::Get();
    return link && link->IsTutorialPlay();
}

} // namespace drevan
