#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "invasion/lists/list_enums.h"
#include "invasion/server/order_records.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/chara_list_type.h"
#include "invasion/windows/result_effect_param.h"
#include "ui/pages/transit_mode.h"
#include "units/enums/invasion_side.h"
#include "units/enums/unit_invasion.h"
#include "units/icons/home_unit_icon.h"
#include "units/player/player_records.h"

#include <functional>
#include <memory>
#include <vector>

namespace drevan {

enum class BoostCategory;
enum class BoostType;

class AddCostUIPart;
class AddCostWindow;
class BoostItemListUIPart;
class BaseInvasionDialog;
class BaseInvasionWindow;
class Camera;
class CharaListDialog;
class CharaListUIPart;
class CharaParam;
class CharaSelectUIPart;
class CharaSelectWindow;
class ConfirmUIPart;
class ConfirmWindow;
class DispatchEndAnim;
class DispatchInfoConfirmAllUIPart;
class DispatchInfoConfirmSoloUIPart;
class DispatchInfoUIPart;
class DispatchStartAnim;
class EventInformationNode;
class InvasionFriendRequestConfirmDialog;
class InvasionFriendRequestDialog;
class FriendSelectUIPart;
class FriendSelectWindow;
class GetItemListDialog;
class Image;
class InformationAreaUIPart;
class InformationWindow;
class InvasionInfo;
class InvasionOrderListWindow;
class InvRanking;
class InvasionGetRewardDialog;
class InvasionReachedRewardWindow;
class InvasionForceRewardWindow;
class InvasionRewardWindow;
class InvasionRankingWindow;
class RankingHistory;
struct RankingPages;
class JailInformationNode;
class DispatchInformationNode;
class MapImageUIPart;
class RescueAnim;
struct RescueSteps;
class ResultExpUIPart;
class ResultInformationUIPart;
class ResultRewardUIPart;
class ResultSituationUIPart;
class DispatchCheckUIPart;
class DispatchControlUIPart;
class NewInfoListDialog;
class RescueInformationUIPart;
class ResultMultiOrderUiPart;
class SituationInformationNode;
class SpecialInformationNode;
class SpecialBoostWindow;
class StartWindow;
class UseBoostWindow;
class UsedBoostInfoWindow;
class WardEffectUIPart;
class WardImageUIPart;
class WardSelectWindow;
class WardSituationUIPart;
class WardData;
struct DispatchData;
struct DispatchSteps;
class DispatchResults;
struct InvasionBoostItemData;
struct InvasionBoostShopData;
struct InvasionSpecialBoostItemData;
struct ItemData;
struct UserData;

/// Where the invasion's windows are bound to the scene's layout and wired to each other, once. It holds the part
/// templates that the windows copy and the step, result, information, boost and ranking windows and dialogs that its
/// layout binds (the activity lists and the unit list are found by themselves), and keeps the ways in that the
/// scene's buttons, the lists and jumps from outside call. Most start a flow on the navigator's screen stack, whose
/// screens then make their own page changes, or hand a request to the road that receives its answer (`DispatchResults`
/// asks for a dispatch's result, at its end or forced, and shows it). The page changes it makes itself end its own ways
/// in: its close button leads to the top; the unit lists of a ward's dispatched or held units close to their list, as a
/// dispatch called off from its row does; the special boost's shop back leads to the list it was bought from; the
/// forced rescue's answer leads to the rescue list or the top; and the jumps to an event, the PvP, a raid or an area
/// fight go through the navigators. Its dialogs lie on the stack's dialog layer, which this only forwards to, under
/// the dim it holds; each `Close...Dialog` closes the oldest of them, as the back key does.
class InvasionContents : public Component {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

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

    // Part templates that the windows copy.

    Ref<WardSituationUIPart> wardSituationTemplate() const { return wardSituation; }
    Ref<WardImageUIPart> wardImageTemplate() const { return wardImage; }
    Ref<WardEffectUIPart> wardEffectTemplate() const { return wardEffect; }
    Ref<MapImageUIPart> mapImageTemplate() const { return mapImage; }
    Ref<DispatchInfoUIPart> dispatchInfoTemplate() const { return dispatchInfo; }
    Ref<DispatchInfoConfirmAllUIPart> dispatchInfoConfirmAllTemplate() const { return dispatchInfoConfirmAll; }
    Ref<DispatchInfoConfirmSoloUIPart> dispatchInfoConfirmSoloTemplate() const { return dispatchInfoConfirmSolo; }
    /// The solo part as the confirm window of several wards shows it.
    Ref<DispatchInfoConfirmSoloUIPart> dispatchInfoConfirmMultiTemplate() const { return dispatchInfoConfirmMulti; }
    Ref<CharaSelectUIPart> charaSelectTemplate() const { return charaSelect; }
    Ref<CharaListUIPart> charaListTemplate() const { return charaList; }
    Ref<FriendSelectUIPart> friendSelectTemplate() const { return friendSelect; }
    Ref<AddCostUIPart> addCostTemplate() const { return addCost; }
    Ref<ConfirmUIPart> confirmTemplate() const { return confirm; }
    Ref<InformationAreaUIPart> informationAreaTemplate() const { return informationArea; }
    Ref<ResultSituationUIPart> resultSituationTemplate() const { return resultSituation; }
    Ref<ResultRewardUIPart> resultRewardTemplate() const { return resultReward; }
    Ref<ResultExpUIPart> resultExpTemplate() const { return resultExp; }
    Ref<ResultInformationUIPart> resultInformationTemplate() const { return resultInformation; }
    Ref<ResultMultiOrderUiPart> resultOrderListTemplate() const { return resultOrderList; }
    Ref<DispatchCheckUIPart> dispatchCheckTemplate() const { return dispatchCheck; }
    Ref<RescueInformationUIPart> rescueInformationTemplate() const { return rescueInformation; }
    Ref<DispatchControlUIPart> dispatchControlTemplate() const { return dispatchControl; }
    Ref<BoostItemListUIPart> boostItemListTemplate() const { return boostItemList; }
    /// The friend request to a helper's player, which the helper step offers; absent in a scene without it.
    Ref<InvasionFriendRequestDialog> friendRequest() const { return friendRequestDialog; }
    Ref<Camera> GetEffectCamera() const { return effectCamera; }
    /// When the steps of an order result's show begin.
    ResultEffectParam resultEffectParam;

    // The scene's buttons.

    /// The first step of a dispatch, on the stack of screens.
    void TransitDispatch();
    /// The running dispatch of the selected ward, on the stack of screens.
    void TransitDispatchCheck();
    /// The information pages: their window's own move.
    void TransitInformation();

    /// The close buttons of the step windows: a dialog if one is open, else the invasion top.
    void OnClickCloseButton();

    // A rescue (invasion_contents_rescue.cpp); its steps and its results make their own moves.

    /// The first step of a rescue, on the stack of screens.
    void TransitRescue();
    /// A rescue of the units held in that ward, from its units on.
    void OpenRescueCharaSelect(int wardNumber);
    /// The jail page's rescue button.
    void OnClickRescue(const WardData& wardData);
    /// The units held in that ward.
    void OpenCaptureCharaSelect(int wardNumber);

    // The boosts (invasion_contents_boosts.cpp).

    /// The boost shop at that category, which comes back to the page shown now: the shop's own move.
    void TransitBoostWindow(BoostCategory category);
    /// The boost shop as it was left: the shop's own move.
    void TransitBoostWindow();
    void OpenUseBoostDialog(std::shared_ptr<InvasionBoostShopData> boostData,
                            Callback<void(std::shared_ptr<InvasionBoostShopData>)> next, Callback<void()> back);
    void OpenUsedBoostInfoDialog(std::shared_ptr<InvasionBoostItemData> boostData,
                                 std::shared_ptr<InvasionBoostShopData> shopData,
                                 Callback<void(std::shared_ptr<InvasionBoostItemData>)> next, Callback<void()> back);
    bool IsOpenUsedBoostInfoDialog() const;
    void CloseUseBoostDialog() { CheckOpenDialog(); }
    void CloseUsedBoostInfoDialog() { CheckOpenDialog(); }

    // The special boosts, which end a dispatch or free a ward's units at once.

    /// Whether the special boost dialog is there to open.
    bool CanOpenUseSpecialBoostDialog() const { return bool(specialBoostDialog); }
    /// Opens nothing when the event has no special boost of that type, or the boost no price.
    void OpenUseSpecialBoostDialog(BoostType type, Callback<void(const InvasionSpecialBoostItemData&)> next,
                                   Callback<void()> back);
    void CloseUseSpecialBoostDialog() { CheckOpenDialog(); }
    /// The dispatch list's forced return of that ward's dispatch.
    void OpenForcedReturnDialog(int wardNumber);
    /// The rescue list's forced rescue of that ward's units.
    void OpenRescueForcedReturnDialog(int wardNumber);
    void OnClickForceEndNext(const InvasionSpecialBoostItemData& item);
    void OnClickRescueForceEndNext(const InvasionSpecialBoostItemData& item);

    // The road of a dispatch (invasion_contents_orders.cpp); its steps make their own moves.

    /// The scene's dispatch button on a ward whose dispatch is over: its collection, which asks for the result and
    /// shows it.
    void TransitDispatchResult();
    /// The player's currencies after a payment, and the items: kept for its callers as a forward to the answers'
    /// own `UpdateUserInfo`.
    static void UpdateUserInfo(const std::optional<UserData>& player, const ServerItemList& items);

    /// A tap on a row of the list of dispatches: a finished one is collected, a running one offered for cancelling.
    void SelectWard(int wardNumber);
    /// A dispatch to that ward, from its units on.
    void OpenWardCharaSelect(int wardNumber);
    /// A dispatch to several wards, chosen in the list, from their added cost on.
    void SelectMultiWardChara(const std::vector<std::shared_ptr<DispatchData>>& datas);
    /// After a failed dispatch: on to the rescues, or back to the dispatches. `escapeUtcTime` is when the first unit
    /// that it left held escapes by itself, 0 for none.
    void OpenDispatchFailedDialog(int escapeUtcTime, Callback<void(bool)> next, Callback<void(bool)> back);
    /// The banners of the quests that the news of several results opened.
    void ClearQuestBanners();

    // Dialogs.

    /// Shows the dim background, opens the dialog and puts it on the screen stack's dialog layer.
    void OpenDialog(Ref<BaseInvasionDialog> dialog);
    /// Closes the oldest open dialog of the layer: the back key's first use on every window. Kept for its callers as
    /// a forward to the layer.
    bool CheckOpenDialog();
    /// Closes every dialog of the layer and the dim background; a forward to the layer, as above.
    void AllCloseDialog();
    /// Asks the player to confirm the side they join.
    void OpenJoinDialog(InvasionSide affiliation, Callback<void()> next, Callback<void()> back);
    void CloseJoinDialog() { CheckOpenDialog(); }
    /// The cancel dialog of the running dispatch of that ward.
    void OpenDispatchCancelDialog(const WardData& ward, Callback<void()> next, Callback<void()> back);
    /// The news of several results by ward. When that list is already shown, it closes instead.
    void OpenNewInfoDialog(const std::map<int, std::vector<InvResGainQuest>>& questDic,
                           const std::map<int, std::vector<InvResAreaEffect>>& effectDic);
    void CloseNewInfoDialog() { CheckOpenDialog(); }
    void CloseDispatchCancelDialog() { CheckOpenDialog(); }
    /// The units of a dispatch, a rescue or a capture. Nothing opens for no unit.
    void OpenCharaListDialog(CharaListType type, const Units& units, Callback<void()> close);
    void CloseCharaListDialog() { CheckOpenDialog(); }

    /// What a dispatch brought back. When that list is already shown, it closes instead.
    void OpenGetItemDialog(const std::vector<ItemData>& items);
    void CloseGetItemDialog() { CheckOpenDialog(); }

    /// All touch input of the scene.
    static void SetEventSystem(bool enable);
    /// While a dispatch, end or rescue animation plays.
    bool IsAnimPlay() const;
    /// The warning for a list that cannot open during the preparation.
    static void OpenWarrningDialog(InvasionListType listType);
    /// The legal notice, for the boost dialogs and the PvP and raid tops.
    static void OpenCautionDialog();

    /// The special effects of that content over the whole city.
    static void OpenSpecialEffectList(EventCategory category);
    /// The units out in that ward, from the dispatch list.
    void OpenJailedInfo(int wardNumber);
    /// The units that one result left captured.
    void OpenJailedInfo(const Units& jailedUnits);

    // The ways into the rankings and their rewards (rankings/invasion_contents_rankings.cpp); their pages make their
    // own moves.

    /// The ranking of the event the top offers, or of that one.
    void OpenRankingRewardWindow();
    void OpenRankingRewardWindow(int invasionId);
    /// The events that are over, whose rankings can be opened.
    void OpenRankingHistory();
    /// The rewards for points of the event the top offers.
    void OpenReachedRewardWindow();
    /// The sides' rewards of the event the top offers; only when it has some.
    void OpenForceRewardWindow();

    /// The ranking pages, each with the others and its close button.
    void WireRankings(Callback<void()> close);
    /// The event quests of that ward, which becomes the selected one.
    void OpenEventDetail(int wardNumber);
    /// The raid boss's page of that ward.
    void OpenRaid(int wardNumber);
    void OpenAreaFight(int wardNumber);
    /// The PvP top of that ward.
    void OpenPvPDetail(int wardNumber);

private:
    COMPONENT(InvasionContents, Component);
    /// Whether the dispatch list is there and still sliding in: its rows take no tap until it rests.
    static bool OrderListSliding();
    static Ref<InvasionOrderListWindow> OrderList();
    /// The screen stack's dialog layer; none outside the home scene.
    static ScreenStack* Layer();
    /// Puts an open dialog on the layer, which takes it down as the hub always has.
    void PutOnLayer(const Ref<BaseInvasionDialog>& dialog);
    void CloseFromLayer(BaseInvasionDialog& dialog, LayerDialog::CloseReason reason);
    /// Closes that dialog, off the layer, as the back key has always closed the hub's: the dim background goes
    /// with the last one.
    void CloseDialog(BaseInvasionDialog& dialog);
    /// The rescue's windows, with the next and back of each.
    void WireRescue(Callback<void()> close);
    /// The steps of a dispatch, each with the others and its close button.
    void WireDispatchSteps(Callback<void()> close);

    // Part templates.
    Ref<WardImageUIPart> wardImage;
    Ref<WardSituationUIPart> wardSituation;
    Ref<WardEffectUIPart> wardEffect;
    Ref<DispatchInfoUIPart> dispatchInfo;
    Ref<CharaSelectUIPart> charaSelect;
    Ref<FriendSelectUIPart> friendSelect;
    Ref<AddCostUIPart> addCost;
    Ref<MapImageUIPart> mapImage;
    Ref<DispatchInfoConfirmAllUIPart> dispatchInfoConfirmAll;
    Ref<DispatchInfoConfirmSoloUIPart> dispatchInfoConfirmSolo;
    Ref<DispatchInfoConfirmSoloUIPart> dispatchInfoConfirmMulti;
    Ref<ConfirmUIPart> confirm;
    Ref<InformationAreaUIPart> informationArea;
    Ref<CharaListUIPart> charaList;
    Ref<ResultSituationUIPart> resultSituation;
    Ref<ResultRewardUIPart> resultReward;
    Ref<ResultExpUIPart> resultExp;
    Ref<ResultInformationUIPart> resultInformation;
    Ref<ResultMultiOrderUiPart> resultOrderList;
    Ref<DispatchCheckUIPart> dispatchCheck;
    Ref<RescueInformationUIPart> rescueInformation;
    Ref<DispatchControlUIPart> dispatchControl;
    Ref<NewInfoListDialog> newInfoListDialog;

    // The single dispatch's steps.
    Ref<WardSelectWindow> wardSelectWindow;
    Ref<StartWindow> startWindow;
    Ref<CharaSelectWindow> charaSelectWindow;
    Ref<FriendSelectWindow> friendSelectWindow;
    Ref<AddCostWindow> addCostWindow;
    Ref<ConfirmWindow> confirmWindow;
    // What a dispatch brings back, and its check while it runs.
    Ref<BaseInvasionWindow> resultMultiWindow;
    Ref<BaseInvasionWindow> resultPointWindow;
    Ref<BaseInvasionWindow> resultExpWindow;
    Ref<BaseInvasionWindow> resultFailedPointWindow;
    Ref<BaseInvasionWindow> resultFailedExpWindow;
    Ref<DispatchStartAnim> dispatchStartAnim;
    Ref<DispatchEndAnim> dispatchEndAnim;
    Ref<BaseInvasionWindow> dispatchCheckWindow;
    Ref<BaseInvasionWindow> multiWardSelectWindow;
    Ref<BaseInvasionWindow> multiAddCostWindow;
    Ref<BaseInvasionWindow> multiConfirmWindow;
    /// The steps of a dispatch, for their moves between them.
    std::shared_ptr<DispatchSteps> dispatchSteps;
    /// The collection of finished dispatches, which hands each answer to the result's windows.
    std::shared_ptr<DispatchResults> dispatchResults;
    // A rescue's steps and results.
    Ref<BaseInvasionWindow> rescueWardSelectWindow;
    Ref<BaseInvasionWindow> rescueCharaSelectWindow;
    Ref<BaseInvasionWindow> rescueAddCostWindow;
    Ref<BaseInvasionWindow> rescueConfirmWindow;
    Ref<BaseInvasionWindow> rescueResultPointWindow;
    Ref<BaseInvasionWindow> rescueResultExpWindow;
    Ref<BaseInvasionWindow> rescueResultFailedPointWindow;
    Ref<BaseInvasionWindow> rescueResultFailedExpWindow;
    Ref<RescueAnim> rescueAnim;
    /// The steps of a rescue, for their moves between them.
    std::shared_ptr<RescueSteps> rescueSteps;
    Ref<BaseInvasionWindow> boostListWindow;

    Ref<InformationWindow> informationWindow;
    Ref<SituationInformationNode> situationInformationNode;
    Ref<JailInformationNode> jailInformationNode;
    Ref<DispatchInformationNode> dispatchInformationNode;
    Ref<EventInformationNode> eventInformationNode;
    Ref<SpecialInformationNode> specialInformationNode;

    Ref<Image> dialogBg;
    Ref<CharaListDialog> charaListDialog;
    Ref<BaseInvasionDialog> dispatchCancelDialog;
    Ref<BaseInvasionDialog> joinDialog;
    Ref<BaseInvasionDialog> dispatchFailedDialog;
    Ref<GetItemListDialog> getItemListDialog;
    Ref<InvRanking> invRanking;
    Ref<RankingHistory> rankingHistory;
    Ref<InvasionReachedRewardWindow> reachedRewardWindow;
    Ref<InvasionForceRewardWindow> forceRewardWindow;
    Ref<InvasionRewardWindow> rewardWindow;
    Ref<InvasionRankingWindow> rankingWindow;
    Ref<InvasionGetRewardDialog> getRewardDialog;
    std::shared_ptr<const RankingPages> rankingPages;
    Ref<InvasionFriendRequestDialog> friendRequestDialog;
    Ref<InvasionFriendRequestConfirmDialog> friendRequestConfirmDialog;
    Ref<BoostItemListUIPart> boostItemList;
    Ref<UseBoostWindow> useBoostDialog;
    Ref<UsedBoostInfoWindow> usedBoostInfoDialog;
    /// The special boost dialog; it takes the boost's type, its next and its back as it opens.
    Ref<SpecialBoostWindow> specialBoostDialog;

    Ref<Camera> effectCamera;
    std::shared_ptr<InvasionInfo> invasionInfo;
};

template <class Part>
Ref<Part> BaseInvasionWindow::AddPart(const Ref<Part>& partTemplate, Vec2 position) {
    const Ref<Part> part = InvasionContents::InstantiateUIPart(partTemplate, PartsParent());
    part->SetPosition(position);
    return part;
}

} // namespace drevan
