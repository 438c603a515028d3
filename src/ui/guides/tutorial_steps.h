#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "ui/pages/scene_interface.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class Tracked;

/// What pages and the features ask of the tutorial as it plays: the hub's tutorial implements it and registers
/// itself while it lives, so that none of them names it. Without a hub there is none (`TutorialSteps::IsExist()`).
/// Whether the player is in the tutorial at all is asked of the run (`IsTutorialUser()`).
class TutorialSteps : public SceneInterface<TutorialSteps> {
public:
    /// False for the pages before the login.
    static bool isTutorialPlayPage(TransitMode transitMode);

    /// The tutorial that plays: 1 and 2 are the battles of the main one.
    virtual int getPlayTutorialID() const = 0;
    /// Plays the current step, unless it has been started already.
    virtual void PlayTutorialEvent() = 0;
    /// For a screen that has done what a `Wait` step waited for.
    virtual void RestartPlayEvent() = 0;
    /// For the result scene, after a tutorial quest.
    virtual void CloseQuestTutorialEvent() = 0;
    /// Says that the tutorial is over; the dialog's button runs `callBack`.
    virtual void OpenToTitleDialog(Callback<void()> callBack) = 0;
    /// The tutorial's draw has handed back to the title.
    virtual void SetActiveGashaPlay() = 0;
    /// Loads the portraits and voices of the current tutorial.
    virtual Routine LoadTutorialData() = 0;

    /// True the first time only, so that each button gets one listener, which then calls `ListenerButtonEvent`.
    virtual bool AddListenerEvent(const Tracked& button) = 0;
    virtual void ListenerButtonEvent(int instanceId) = 0;
    /// For a button of a page host, which turns the page of that mode.
    virtual void ListenerButtonEvent(int instanceId, TransitMode transitMode) = 0;

protected:
    TutorialSteps() = default;
    ~TutorialSteps() = default;
};

} // namespace drevan
