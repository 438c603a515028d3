#pragma once

#include "ui/pages/home_modes.h"
#include "ui/pages/manager_page_base.h"
#include "ui/pages/scene_interface.h"
#include "ui/pages/screen_stack.h"

#include <string>

namespace drevan {

class Camera;
class HomeUIBase;

/// The page host through which every feature moves: to a mode and back, with the header, the footer and the window's
/// title around the pages. The home scene implements it and registers it while it is up; in the title or a battle
/// there is none (`PageNavigator::IsExist()`).
class PageNavigator : public Vosk::PageHost, public SceneInterface<PageNavigator> {
public:
    /// Shows that text in the header's title area; empty hides the area.
    virtual void SetWindowText(const std::string& textTag) = 0;
    /// The header and the footer together.
    virtual void DispHeaderFooter(bool enable) = 0;
    virtual void SetFooterActive(bool active) = 0;

    /// The panel that the footer's back button reaches: the last one opened that is shown.
    Ref<HomeUIBase> NowUiBase() const { return _nowUiBase; }
    void SetNowUiBase(Ref<HomeUIBase> panel) { _nowUiBase = panel; }
    /// The footer's back button: the stack's, then the current panel's back key.
    void BackKeyCallback();

    /// Tells the stack of screens of each page shown.
    bool TransitTo(TransitMode transitMode) override;

    /// The screens of the flows shown here, and their dialogs; it goes with the scene.
    ScreenStack& Screens() { return _screens; }
    const ScreenStack& Screens() const { return _screens; }

    /// The cameras behind the pages, for what is drawn under them; none in a scene without them.
    virtual Ref<Camera> EffectCameraBack() const = 0;
    virtual Ref<Camera> UiCameraBack() const = 0;

    // The top areas; a host without them has none.
    /// Opens a top area (a footer button's, or the friends'); nothing for one that the scene lacks.
    virtual void ChangeTopMode(TopSceneMode) {}
    /// Whether the scene holds that top area.
    virtual bool HasArea(TopSceneMode) const { return false; }
    /// The friends' top area, with no footer button lit.
    virtual void TransitToFriendTop() {}
    /// The quest hub takes fresh copies of the player's parties, as after the party editor saved.
    virtual void ResetHubUnitList() {}

    // The quest hub; each does nothing in a scene without it.
    virtual void ChangeQuestMode(QuestMode mode, bool isTransit) = 0;
    /// Whether the quest hub has the page of that mode.
    virtual bool HasQuestMode(QuestMode mode) const = 0;
    virtual void ToHomeTop() = 0;
    virtual void TransitToHome() = 0;
    virtual void TransitAchivement() = 0;
    virtual void TransitToStory() = 0;
    virtual void TransitToEvent() = 0;

protected:
    PageNavigator() = default;
    ~PageNavigator() = default;

private:
    Ref<HomeUIBase> _nowUiBase;
    ScreenStack _screens;
};

} // namespace drevan
