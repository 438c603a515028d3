#pragma once

#include "ui/guides/tutorial_button_event.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transit_mode.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

enum class BoostCategory;

class Camera;
class Canvas;
class PageNavigator;
class InvasionContents;
class InvasionFooter;
class InvasionJoin;
class InvasionTop;
class UIBase;
class UiRect;

/// The root of the invasion screens inside the home scene. The home scene adopts its panels as pages and asks it to
/// switch between them; it sends the player on to the screens of a ward's event through the home scene.
class InvasionScene : public TutorialButtonEvent {
public:
    /// Every panel below it, hidden ones too.
    std::vector<Ref<UIBase>> GetUIBaseList();
    Routine Initialize(Ref<PageNavigator> home, Ref<Camera> uiCameraFront, Ref<Camera> uiCameraBack);
    /// After every refresh of the invasion's state. The footer's items hold the one model that the hub keeps and
    /// refreshes in place, so there is nothing to hand them again.
    void UpdateInvasion() {}
    void OnInvasionPV();
    /// The join page, which ends by reloading the invasion and showing its top.
    void ToInvasionJoin();
    /// The join page with `joinNext` as what follows it.
    void TransitJoin(Callback<void()> joinNext);
    /// Opens the screen of an event, or the invasion top when no ward holds it.
    void TransitToInvasionContents(EventCategory eventCategory, int eventGroupId, int eventQuestId);
    void TransitToList(TransitMode transit, bool isReload);
    /// Whether the page is one of the activity lists, between which the invasion's sub-menu switches without asking
    /// for the invasion's state again.
    static bool IsListPage(TransitMode page);
    void AllCloseDialog();
    void TransitToBoost(BoostCategory category);
    void CloseSubTopMenu();
    Ref<InvasionTop> GetInvasionTop() const { return invasionTop; }
    Ref<InvasionContents> GetInvasionContents() const { return invasionContents; }
    /// The front canvas's rectangle.
    Ref<UiRect> GetCanvasRectTransform() const;

    void OnTransit(EventCategory transitCategory);
    void OnTransitHome();
    void OnButtonHome() { OnTransitHome(); }
    void OnTransitStory();
    void OnTransitAchivement();
    void OnButtonJoin();
    /// Back to the invasion's top, from the join page.
    void OnClickJoinNext();
    /// The invasion's information pages, from the top.
    void OnButtonInformation();

    // The invasion footer's buttons.

    /// The selected ward's dispatch: its result, its progress, or a new one.
    void OnButtonDispatch();
    /// The rescue of the selected ward's captives, or the warning that there are none.
    void OnButtonCapture();
    void OnButtonBoost();
    void ToInvasionFooterJoin();
    void OnButtonInvasionRanking();
    /// The screen of the selected ward's open event.
    void OnButtonInvasionContent();

    void Cleanup() override {}

private:
    COMPONENT(InvasionScene, TutorialButtonEvent);
    void SetTransitSelectWard(EventCategory eventCategory, int eventGroupId);
    /// Gives the invasion footer the model.
    void InitFooter();

    Ref<Canvas> canvasFront;
    Ref<Canvas> canvasBack;
    Ref<InvasionTop> invasionTop;
    Ref<InvasionContents> invasionContents;
    Ref<InvasionFooter> invasionFooter;
    Ref<InvasionJoin> invasionJoin;
    Ref<PageNavigator> homeScene;
};

} // namespace drevan
