#pragma once

#include "invasion/server/order_records.h"
#include "invasion/windows/base_invasion_dialog.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/result_windows.h"
#include "ui/lists/scroll_manager_item.h"
#include "ui/pages/modes/dispatch.h"
#include "units/items/item_data.h"

#include <map>

namespace drevan {

class AlphaAnimation;
class Button;
class CharaParam;
class RawImage;
class ScrollManager;
class Texture;

using QuestNewsByWard = std::map<int, std::vector<InvResGainQuest>>;
using EffectNewsByWard = std::map<int, std::vector<InvResAreaEffect>>;

/// One ward's result in the list of several: its number, a hint of what it brought and the outcome's title.
class ResultOrderItem : public ScrollManagerItem {
public:
    void SetData(const InvOrderResult& data, Callback<void(InvOrderResult)> onClickData);
    void InitInfo();
    void SetResultImage(std::shared_ptr<Texture> texture);
    void OnClick();
    const InvOrderResult& data() const { return _data; }

private:
    COMPONENT(ResultOrderItem, ScrollManagerItem);
    void OnDisable() override;

    Ref<Text> _wardNumberText;
    Ref<Text> _infoText;
    Ref<RawImage> _resultRawImage;
    InvOrderResult _data;
    Callback<void(InvOrderResult)> _onClickCallback;
};

/// The results of several wards at once: a row each, the points of them all, and what they caught, brought and
/// uncovered together.
class ResultMultiOrderUiPart : public BaseInvasionUIPart {
public:
    using SelectAction = Callback<void(InvOrderResult)>;
    using JailedAction = Callback<void(std::vector<std::shared_ptr<CharaParam>>)>;
    using ItemsAction = Callback<void(std::vector<ItemData>)>;
    using NewsAction = Callback<void(QuestNewsByWard, EffectNewsByWard)>;

    void SetData(const std::vector<InvOrderResult>& results, SelectAction onSelect, JailedAction onJailedInfo,
                 ItemsAction onGetItemInfo, NewsAction onNewInfo);
    void OnJailedInfo();
    void OnDropItemInfo();
    void OnNewInfo();

    /// Each item once by kind and id, with the counts of all the results added up.
    static std::vector<ItemData> MergeItems(const std::vector<InvOrderResult>& results);
    const std::vector<ItemData>& getItemList() const { return _getItemList; }
    const QuestNewsByWard& questDic() const { return _questDic; }
    const EffectNewsByWard& effectDic() const { return _effectDic; }

private:
    COMPONENT(ResultMultiOrderUiPart, BaseInvasionUIPart);
    void OnDisable() override;
    void InitTotalPoint();
    void InfoInit();
    void JailedInit();
    void ItemInit();
    void QuestInit();
    void AreaEffectInit();
    void InitJailedBtn();
    void CreateListItems(const SelectAction& onSelect);
    void FitCardToRows();
    void InitAssetNameList();
    void UpdateItemTexture();

    Ref<Text> _totalPointText;
    Ref<ScrollManager> _scrollManager;
    Ref<ResultOrderItem> _itemTemplate;
    Ref<SceneObject> _content;
    Ref<Button> _jailedButton;
    Ref<AlphaAnimation> _jailedButtonTextAlphaAnim;
    /// The card, as tall as its rows within this part's room.
    Ref<SceneObject> _card;
    Ref<SceneObject> _listView;
    std::vector<Ref<ResultOrderItem>> _items;
    std::vector<InvOrderResult> _resultDataList;
    std::vector<std::shared_ptr<CharaParam>> _jailedUnitList;
    std::vector<ItemData> _getItemList;
    std::vector<std::string> _textureNameList;
    QuestNewsByWard _questDic;
    EffectNewsByWard _effectDic;
    JailedAction _onJailedInfo;
    ItemsAction _onGetItemInfo;
    NewsAction _onNewInfo;
};

/// The results of several wards collected at once, as their list shows them.
struct MultiDispatchResult {
    std::vector<InvOrderResult> results;
    /// The player's units before these results.
    InvasionCalculation::Units beforeUnits;
};

/// The window of several results, a screen entered with them; next and back both leave it for the list of
/// dispatches, and a row opens that ward's result over it.
class ResultMultiListWindow : public BaseInvasionWindow, public ScreenOf<MultiDispatchResult> {
public:
    using SelectAction = ResultMultiOrderUiPart::SelectAction;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchMultiResult; }
    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void SetScreens(const DispatchResultScreens& screens) { resultScreens = screens; }
    void SetData(std::vector<InvOrderResult> datas, SelectAction onSelect,
                 ResultMultiOrderUiPart::JailedAction onJailedInfo, ResultMultiOrderUiPart::ItemsAction onGetItemInfo,
                 ResultMultiOrderUiPart::NewsAction onNewInfo);

    void OnEnter(const MultiDispatchResult& results, Slide slide) override;
    /// Back from a ward's result, from the left.
    void OnResume(Slide slide) override { ToMultiResult(slide); }
    bool OnBackKey() override;

    /// After the end animation of several dispatches, their list: it begins a flow of its own.
    void ToMultiFinish(const MultiDispatchResult& results);
    /// Shows the list and its page.
    void ToMultiResult(Slide slide);
    /// That ward's result over the list; one opened before shows itself at its end.
    void ToResultPointForMulti(const InvOrderResult& result);
    /// To the list of dispatches.
    void CloseMultiResult();

protected:
    void SetWindow() override { Create(); }
    void MoveNext() override { CloseMultiResult(); }
    void MoveBack() override { CloseMultiResult(); }

private:
    COMPONENT(ResultMultiListWindow, BaseInvasionWindow);
    void Create();

    MultiDispatchResult _results;
    /// The wards whose result has been opened since the results came.
    std::vector<int> _viewedWards;
    DispatchResultScreens resultScreens;

    std::vector<InvOrderResult> _data;
    SelectAction _onSelectOrder;
    ResultMultiOrderUiPart::JailedAction _onJailedInfo;
    ResultMultiOrderUiPart::ItemsAction _onGetItemInfo;
    ResultMultiOrderUiPart::NewsAction _onNewInfo;
    Ref<ResultMultiOrderUiPart> _listUiPart;
};

/// One quest that a result opened: its banner, which leads there, and how long it stays open.
class NewInfoQuestItemInfo : public Component {
public:
    void SetData(const InvResGainQuest& data, Callback<void()> transit);
    void OnBanner();
    void DeleteBanner();

private:
    COMPONENT(NewInfoQuestItemInfo, Component);
    void OnFrame() override;

    Ref<RawImage> _bannerImage;
    Ref<Text> _timeText;
    InvResGainQuest _data;
    Callback<void()> _transitCallback;
};

/// One effect that a result set on a ward, and how long it holds.
class NewInfoEffectItemInfo : public Component {
public:
    void SetData(const InvResAreaEffect& data);

private:
    COMPONENT(NewInfoEffectItemInfo, Component);
    void OnFrame() override;

    Ref<Text> _newInfoText;
    Ref<Text> _timeText;
    InvResAreaEffect _data;
};

/// A ward's row of news, `Entry` being one of the two entries above and `Data` its record.
template <class Entry, class Data>
class NewInfoListRow : public Component {
public:
    void SetData(const std::vector<Data>& data, Callback<void()> transit = {});
    const std::vector<Ref<Entry>>& items() const { return _items; }

protected:
    Ref<Text> _areaText;
    Ref<Entry> _baseObj;
    Ref<SceneObject> _lineObj;
    std::vector<Data> _data;
    std::vector<Ref<Entry>> _items;
};

class NewInfoListQuestItem : public NewInfoListRow<NewInfoQuestItemInfo, InvResGainQuest> {
public:
    void ClearQuestBanner();

private:
    COMPONENT(NewInfoListQuestItem, NewInfoListRow<NewInfoQuestItemInfo, InvResGainQuest>);
};

class NewInfoListEffectItem : public NewInfoListRow<NewInfoEffectItemInfo, InvResAreaEffect> {
private:
    COMPONENT(NewInfoListEffectItem, NewInfoListRow<NewInfoEffectItemInfo, InvResAreaEffect>);
};

/// The section of one kind of news, a row a ward in ascending order.
template <class Row, class Map>
class NewInfoListSection : public ScrollManagerItem {
public:
    void SetData(const Map& dic, Callback<void()> transit = {});
    const std::vector<Ref<Row>>& items() const { return _items; }

protected:
    Ref<Row> _baseObj;
    Ref<SceneObject> _content;
    Map _dic;
    std::vector<Ref<Row>> _items;
};

class NewInfoListDialogQuestItem : public NewInfoListSection<NewInfoListQuestItem, QuestNewsByWard> {
public:
    void ClearQuestBanner();

private:
    COMPONENT(NewInfoListDialogQuestItem, NewInfoListSection<NewInfoListQuestItem, QuestNewsByWard>);
};

class NewInfoListDialogEffectItem : public NewInfoListSection<NewInfoListEffectItem, EffectNewsByWard> {
private:
    COMPONENT(NewInfoListDialogEffectItem, NewInfoListSection<NewInfoListEffectItem, EffectNewsByWard>);
};

/// All the news of several results, the quests opened and the effects set, by ward.
class NewInfoListDialog : public BaseInvasionDialog {
public:
    void Initialize(const QuestNewsByWard& questDic, const EffectNewsByWard& effectDic, Callback<void()> close);
    void Close() override;
    void OnCloseButton();
    void ClearQuestBanner();

private:
    COMPONENT(NewInfoListDialog, BaseInvasionDialog);
    void CloseDialogItemArea();

    Ref<ScrollManager> _scroll;
    Ref<NewInfoListDialogQuestItem> _questItem;
    Ref<NewInfoListDialogEffectItem> _effectItem;
    Callback<void()> _closeCallback;
};

} // namespace drevan
