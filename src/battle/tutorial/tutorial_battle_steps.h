#pragma once

#include "battle/tutorial/tutorial_data.h"
#include "engine/core/callback.h"
#include "ui/pages/scene_interface.h"

namespace drevan {

/// What a tutorial battle asks of the tutorial, which shows the steps that the battle builds: the hub's tutorial
/// implements it and registers itself while it lives. Without a hub there is none (`TutorialBattleSteps::IsExist()`).
class TutorialBattleSteps : public SceneInterface<TutorialBattleSteps> {
public:
    /// Queues a step of the battle's own. Each gets a new dialog.
    virtual void SetBattleData(TutorialParamData step, Callback<void()> onClick) = 0;
    /// Lets the dialog go, then runs `onClose`. With no dialog open it does nothing at all.
    virtual void ReleaseData(Callback<void()> onClose, bool isDestroy) = 0;
    /// What the back key does while a step shows.
    virtual void NextTutorialBattleFromBackkey(Callback<void()> action) = 0;

protected:
    TutorialBattleSteps() = default;
    ~TutorialBattleSteps() = default;
};

} // namespace drevan
