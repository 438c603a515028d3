#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "invasion/lists/list_enums.h"
#include "invasion/windows/result_effect_param.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class BaseInvasionDialog;
class Camera;
class CharaParamBase;
class EventInformationNode;
class GetItemListDialog;
struct ItemData;
class Image;
class InformationAreaUIPart;
class InformationWindow;
class InvasionInfo;
class InvasionListWindowBase;
class BaseInvasionWindow;
class ResultExpUIPart;
class ResultInformationUIPart;
class ResultRewardUIPart;
class ResultSituationUIPart;
class JailInformationNode;
class SituationInformationNode;

/// The hub of the invasion's windows. It owns one object of every window, part template and dialog, wires each
/// window's next, back and close actions once, makes every page change between them, and keeps the stack of open
/// dialogs. A window never changes pages itself.
class InvasionContents : public Component {
public:
    /// Called once by the invasion scene.
    void Initialize(Ref<Camera> camera);

    /// A copy of a part template under `parent`, shown, at its parent's origin and scale one.
    template <class T>
    static Ref<T> InstantiateUIPart(const Ref<T>& origin, Ref<SceneObject> parent) {
        const Ref<T> part = Instantiate(origin, parent);
        part->object().SetLocalScale({1, 1, 1});
        part->object().SetLocalPosition({0, 0, 0});
        part->object().SetActive(true);
        return part;
    }

    void ToInvasionTop(bool isBackIn);
    void ToInformation(bool isBackIn);
    void TransitInformation() { ToInformation(false); }
    /// Opens an activity list or the boost window by its mode; any other mode does nothing.
    void ToInvasionList(TransitMode transit, bool isReload);
    /// Back from a list: closes a dialog if one is open, else returns to the mode before the list.
    void BackTransit(bool flg);
    /// The close buttons of the step windows: a dialog if one is open, else the invasion top.
    void OnClickCloseButton();

    /// Shows the dim background, opens the dialog and puts it on the stack.
    void OpenDialog(Ref<BaseInvasionDialog> dialog);
    /// Closes the oldest open dialog: the back key's first use on every window.
    bool CheckOpenDialog();
    void AllCloseDialog();

    /// What a dispatch brought back. When that list is already shown, it closes instead.
    void OpenGetItemDialog(const std::vector<ItemData>& items);
    void CloseGetItemDialog() { CheckOpenDialog(); }
    /// A unit's page over the list of what was brought back, which comes again when the page closes.
    void ToUnitDeteilForGetItemListDialog(std::shared_ptr<CharaParamBase> unit);
    /// The unit's page; `openCallback` runs before it shows, `closeCallback` when it closes.
    void ToUnitDetail(const CharaParamBase& unit, Callback<void()> openCallback, Callback<void()> closeCallback);

    /// All touch input of the scene.
    static void SetEventSystem(bool enable);
    /// While a dispatch, end or rescue animation plays.
    bool IsAnimPlay() const;
    /// The warning for a list that cannot open during the preparation.
    static void OpenWarrningDialog(InvasionListType listType);
    /// The legal notice, for the boost dialogs and the PvP and raid tops.
    static void OpenCautionDialog();

    /// Whether the list or boost window of that mode is built and wired here.
    bool HasListWindow(TransitMode mode) const { return bool(GetListWindow(mode)); }
    /// The event quests of that ward, which becomes the selected one.
    void OpenEventDetail(int wardNumber);
    /// The activity list of that mode, or none.
    Ref<InvasionListWindowBase> GetListWindow(TransitMode mode) const;

    Ref<InformationAreaUIPart> informationAreaTemplate() const { return informationArea; }
    Ref<ResultSituationUIPart> resultSituationTemplate() const { return resultSituation; }
    Ref<ResultRewardUIPart> resultRewardTemplate() const { return resultReward; }
    Ref<ResultExpUIPart> resultExpTemplate() const { return resultExp; }
    Ref<ResultInformationUIPart> resultInformationTemplate() const { return resultInformation; }

    /// When the steps of an order result's show begin.
    ResultEffectParam resultEffectParam;
    Ref<Camera> GetEffectCamera() const { return effectCamera; }

private:
    COMPONENT(InvasionContents, Component);

    Ref<InformationAreaUIPart> informationArea;
    Ref<ResultSituationUIPart> resultSituation;
    Ref<ResultRewardUIPart> resultReward;
    Ref<ResultExpUIPart> resultExp;
    Ref<ResultInformationUIPart> resultInformation;
    Ref<BaseInvasionWindow> resultPointWindow;
    Ref<BaseInvasionWindow> resultExpWindow;
    Ref<BaseInvasionWindow> resultFailedPointWindow;
    Ref<BaseInvasionWindow> resultFailedExpWindow;
    Ref<InformationWindow> informationWindow;
    Ref<SituationInformationNode> situationInformationNode;
    Ref<JailInformationNode> jailInformationNode;
    Ref<EventInformationNode> eventInformationNode;
    Ref<Image> dialogBg;
    Ref<GetItemListDialog> getItemListDialog;
    // TODO(dispatch): the part templates, step windows, result windows and animations of the dispatch, multi
    // dispatch and rescue flows, and the activity list windows, each wired here as it is built.
    // TODO(rankings): the ranking, reward and history windows and the get-reward dialog.
    Ref<InvasionListWindowBase> _orderListWindow;
    Ref<InvasionListWindowBase> _rescueListWindow;
    Ref<InvasionListWindowBase> _eventListWindow;
    Ref<InvasionListWindowBase> _pvpListWindow;
    Ref<InvasionListWindowBase> _raidListWindow;
    Ref<InvasionListWindowBase> _areaFightListWindow;

    Ref<Camera> effectCamera;
    std::shared_ptr<InvasionInfo> invasionInfo;
    /// Oldest first.
    std::vector<Ref<BaseInvasionDialog>> openDialogList;
};

} // namespace drevan
