#pragma once

#include "ui/pages/scene_interface.h"

namespace drevan {

struct AchievementInfo;

/// Where an achievement leads: the home scene implements it and registers it while it is up
/// (`AchievementPages::IsExist()`).
class AchievementPages : public SceneInterface<AchievementPages> {
public:
    /// To the page that the achievement's task is about.
    virtual void TransitTo(const AchievementInfo& achieve) = 0;

protected:
    ~AchievementPages() = default;
};

} // namespace drevan
