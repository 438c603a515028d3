/*
 * Shows the results of several dispatches together: a row for each, the point total, and ways to
 * the captive units, the merged rewards and the news. The results come in through ToMultiFinish or
 * OnEnter; the window keeps them, adds its own actions as callbacks, and Create hands both to the
 * list part. The part works out its lists on SetData, and its buttons pass them through those
 * callbacks to the hub's dialogs. The news dialog nests sections, rows and entries, which reuse
 * their children and hide the surplus.
 */
#include "invasion/windows/result_multi_list_window.h"

#include "assets/archive/asset_bundle_names.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/dispatch/order_result_texture_utill.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/windows/invasion_contents.h"
#include "lists/sorting/filter_sort_util.h"
#include "shell/shared_objects_loaders.h"
#include "story/quests/quest_utill.h"
#include "ui/animation/color_animations.h"
#include "ui/lists/scroll_manager.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(ResultOrderItem, FIELDS(_wardNumberText, _infoText, _resultRawImage), HANDLERS(OnClick));
// The optional fields may be unset, which is why the code tests these three before use.
SCHEMA(ResultMultiOrderUiPart, FIELDS(_totalPointText, _scrollManager, _itemTemplate, _content, _jailedButton),
       OPTIONAL_FIELDS(_jailedButtonTextAlphaAnim, _card, _listView),
       HANDLERS(OnJailedInfo, OnDropItemInfo, OnNewInfo));
SCHEMA(ResultMultiListWindow);
SCHEMA(NewInfoQuestItemInfo, FIELDS(_bannerImage, _timeText), HANDLERS(OnBanner));
SCHEMA(NewInfoEffectItemInfo, FIELDS(_newInfoText, _timeText));
SCHEMA(NewInfoListQuestItem, FIELDS(_areaText, _baseObj, _lineObj));
SCHEMA(NewInfoListEffectItem, FIELDS(_areaText, _baseObj, _lineObj));
SCHEMA(NewInfoListDialogQuestItem, FIELDS(_baseObj, _content));
SCHEMA(NewInfoListDialogEffectItem, FIELDS(_baseObj, _content));
SCHEMA(NewInfoListDialog, FIELDS(_scroll, _questItem, _effectItem), HANDLERS(OnCloseButton));

namespace {

std::string RemainingTime(int time) {
    return InvasionInfo::GetConvertedRemainingTime(time, true, true);
}

/// Appends `entry` to the ward's list unless one with the same key is there.
template <class Entry, class Key>
void AddOnce(std::map<int, std::vector<Entry>>& dic, const Entry& entry, Key key) {
    // Indexing creates the ward's list on first use. Quest group 7 reported twice for ward 4 is
    // kept once, while the same group under ward 5 gets an entry of its own.
    std::vector<Entry>& list = dic[entry.areaNumber];
    if (std::ranges::none_of(list, [&](const Entry& held) { return key(held) == key(entry); })) {
        list.push_back(entry);
    }
}

} // namespace

// A row.

void ResultOrderItem::SetData(const InvOrderResult& data, Callback<void(InvOrderResult)> onClickData) {
    _data = data;
    _onClickCallback = std::move(onClickData);
    _wardNumberText->SetText(Localize("HO_INV_HAR_08", _data.areaNumber));
    InitInfo();
}

void ResultOrderItem::InitInfo() {
    // Rows are reused, so an old text is cleared first. One text is shown and news wins: a result
    // with a new quest and an item of rarity 2 gets HO_DIS_124, and the rarity counts only when
    // there is no news.
    _infoText->SetText("");
    if (_data.IsNewAreaEffect() || _data.IsNewQuest()) {
        _infoText->SetText(Localize("HO_DIS_124"));
    } else if (std::ranges::any_of(_data.gainItems,
                                   [](const InvResGainItems& item) { return item.rewardRarity > 0; })) {
        _infoText->SetText(Localize("HO_DIS_125"));
    }
}

void ResultOrderItem::SetResultImage(std::shared_ptr<Texture> texture) {
    _resultRawImage->object().SetActive(true);
    _resultRawImage->SetTexture(std::move(texture));
    _resultRawImage->SetNativeSize();
}

void ResultOrderItem::OnDisable() {
    // The image stays hidden until SetResultImage brings a texture again, so a row that returns
    // doesn't show the last one in the meantime.
    _resultRawImage->object().SetActive(false);
}

void ResultOrderItem::OnClick() {
    Sound().PlaySeOk();
    // Calls a copy, so an action that replaces the callback doesn't destroy it while it runs.
    if (const auto click = _onClickCallback) {
        click(_data);
    }
}

// The list part.

void ResultMultiOrderUiPart::SetData(const std::vector<InvOrderResult>& results, SelectAction onSelect,
                                     JailedAction onJailedInfo, ItemsAction onGetItemInfo, NewsAction onNewInfo) {
    // The steps below read this copy, so it is set first. The textures are asked for last:
    // UpdateItemTexture needs the rows sorted and built, even if the loader should answer at once.
    _resultDataList = results;
    _onJailedInfo = std::move(onJailedInfo);
    _onGetItemInfo = std::move(onGetItemInfo);
    _onNewInfo = std::move(onNewInfo);
    InitTotalPoint();
    InfoInit();
    InitJailedBtn();
    CreateListItems(onSelect);
    InitAssetNameList();
    if (InvasionNavigator::IsExist() && InvasionNavigator::Instance().OrderResultUtill()) {
        InvasionNavigator::Instance().OrderResultUtill()->LoadResultTexture(_textureNameList,
                                                                            Bind([this] { UpdateItemTexture(); }));
    }
}

void ResultMultiOrderUiPart::InitTotalPoint() {
    uint32_t total = 0;
    for (const InvOrderResult& result : _resultDataList) {
        total += uint32_t(result.gainInvasionPoint);
    }
    _totalPointText->SetText(Localize("HO_RNK_21", total));
}

void ResultMultiOrderUiPart::InfoInit() {
    JailedInit();
    ItemInit();
    QuestInit();
    AreaEffectInit();
}

void ResultMultiOrderUiPart::JailedInit() {
    // The units come from the model, from captive wards that have a result here: with wards 2 and
    // 5 captive and results for 2 and 3, ward 2's units are listed. Looping over the wards, not
    // the results, keeps a ward with two results from being listed twice.
    _jailedUnitList.clear();
    for (const auto& ward : Invasion().GetWardDatas(InvasionUnitState::Capture)) {
        const bool ours = std::ranges::any_of(
            _resultDataList, [&](const InvOrderResult& result) { return result.areaNumber == ward->wardNumber; });
        if (ours) {
            const auto held = ward->dispatchStatus.GetJailedUnits();
            _jailedUnitList.insert(_jailedUnitList.end(), held.begin(), held.end());
        }
    }
}

std::vector<ItemData> ResultMultiOrderUiPart::MergeItems(const std::vector<InvOrderResult>& results) {
    std::vector<ItemData> items;
    for (const InvOrderResult& result : results) {
        for (const InvResGainItems& gained : result.gainItems) {
            // An id names one thing only within its kind: a unit and an item may share one.
            const auto same = std::ranges::find_if(items, [&](const ItemData& item) {
                return item.id == gained.itemId && item.category == gained.itemCategory;
            });
            if (same != items.end()) {
                // Gains of 3 and 2 of the same item become one entry of 5. The entry keeps the
                // level of the first gain.
                same->num += gained.amount;
                continue;
            }
            ItemData item(gained.itemCategory, gained.itemId, gained.amount, gained.itemLevel);
            item.SetOrderRewardSortCategry();
            // A unit's rarity is read from the master data. When the master lacks the unit, the
            // item keeps the rarity it was made with.
            if (item.IsKind(ItemKind::Unit)) {
                if (const auto unit = MasterData().GetMasterUnitInfo(gained.itemId)) {
                    item.rarity = unit->rarity;
                }
            }
            items.push_back(std::move(item));
        }
    }
    FilterSortUtil::GetSortItemList(items);
    return items;
}

void ResultMultiOrderUiPart::ItemInit() {
    _getItemList = MergeItems(_resultDataList);
}

void ResultMultiOrderUiPart::QuestInit() {
    _questDic.clear();
    for (const InvOrderResult& result : _resultDataList) {
        for (const InvResGainQuest& quest : result.gainQuestUnlock) {
            AddOnce(_questDic, quest, [](const InvResGainQuest& each) { return each.questGroupId; });
        }
    }
}

void ResultMultiOrderUiPart::AreaEffectInit() {
    _effectDic.clear();
    for (const InvOrderResult& result : _resultDataList) {
        for (const InvResAreaEffect& effect : result.gainAreaEffect) {
            AddOnce(_effectDic, effect, [](const InvResAreaEffect& each) { return each.effectId; });
        }
    }
}

void ResultMultiOrderUiPart::InitJailedBtn() {
    // One result that names captive units is enough to make the button usable.
    const bool anyHeld = std::ranges::any_of(
        _resultDataList, [](const InvOrderResult& result) { return !result.jailedUnitList.empty(); });
    _jailedButton->SetInteractable(anyHeld);
    if (_jailedButtonTextAlphaAnim) {
        _jailedButtonTextAlphaAnim->FlashAnim(!anyHeld);
    }
}

void ResultMultiOrderUiPart::CreateListItems(const SelectAction& onSelect) {
    // Sorted in place, because UpdateItemTexture later pairs row i with result i. The sort is
    // stable, so two results of one ward keep their order.
    std::ranges::stable_sort(_resultDataList, {}, &InvOrderResult::areaNumber);
    for (size_t i = 0; i < _resultDataList.size(); ++i) {
        // The rows are a pool that only grows. Three results after five fill rows 0 to 2 and hide
        // 3 and 4; four after that switch row 3 on again and create none.
        if (i == _items.size()) {
            const Ref<ResultOrderItem> row = Instantiate(_itemTemplate, _content);
            _scrollManager->AddChild(&row->object());
            _items.push_back(row);
        }
        _items[i]->object().SetActive(true);
        _items[i]->SetData(_resultDataList[i], onSelect);
    }
    for (size_t i = _resultDataList.size(); i < _items.size(); ++i) {
        _items[i]->object().SetActive(false);
    }
    _scrollManager->SetData(0, {}, true, {});
    FitCardToRows();
}

// Two wards back leave no empty card below them: the card is as tall as its rows, and only more rows than the part's
// room holds make the list scroll.
void ResultMultiOrderUiPart::FitCardToRows() {
    if (!_card || !_listView) {
        return;
    }
    // The heights read below have to take in the rows just switched on or off.
    ArrangeNow();
    // What the card needs besides the list. A card of 600 with a list of 450 leaves 150: rows of
    // 200 make the card 350, while rows of 400 ask for 550 and are cut to 500 in a part of that
    // height.
    const float around = _card->rect()->height() - _listView->rect()->height();
    // If the content can't be measured the list's own height stands in, and the card keeps its
    // height as long as the part has room for it.
    const float rows = MeasureContent(*_content, kAxisY).value_or(_listView->rect()->height());
    _card->rect()->SetHeight(std::min(object().rect()->height(), around + rows));
}

void ResultMultiOrderUiPart::InitAssetNameList() {
    _textureNameList.clear();
    for (const InvOrderResult& result : _resultDataList) {
        std::string name = AssetBundleNames::GetOrderResultTextureName(int(result.result));
        // Results with the same texture name share one load: three results with two names between
        // them ask for two textures.
        if (std::ranges::find(_textureNameList, name) == _textureNameList.end()) {
            _textureNameList.push_back(std::move(name));
        }
    }
}

void ResultMultiOrderUiPart::UpdateItemTexture() {
    // Runs once the textures are in, by when the navigator may be gone; the rows then get a null
    // texture. The loop stops at the shorter of the two lists, so it can't run past either.
    const Ref<OrderResultTextureUtill> holder = InvasionNavigator::IsExist()
                                                    ? InvasionNavigator::Instance().OrderResultUtill()
                                                    : Ref<OrderResultTextureUtill>{};
    for (size_t i = 0; i < _resultDataList.size() && i < _items.size(); ++i) {
        const auto name = AssetBundleNames::GetOrderResultTextureName(int(_resultDataList[i].result));
        _items[i]->SetResultImage(holder ? holder->GetData(name) : nullptr);
    }
}

void ResultMultiOrderUiPart::OnDisable() {
    // Releases the result textures along with the part; the next SetData asks for them again.
    if (InvasionNavigator::IsExist() && InvasionNavigator::Instance().OrderResultUtill()) {
        InvasionNavigator::Instance().OrderResultUtill()->UnloadAll();
    }
}

void ResultMultiOrderUiPart::OnJailedInfo() {
    if (const auto action = _onJailedInfo) {
        Sound().PlaySeOk();
        action(_jailedUnitList);
    }
}

void ResultMultiOrderUiPart::OnDropItemInfo() {
    if (const auto action = _onGetItemInfo) {
        Sound().PlaySeOk();
        action(_getItemList);
    }
}

void ResultMultiOrderUiPart::OnNewInfo() {
    if (const auto action = _onNewInfo) {
        Sound().PlaySeOk();
        action(_questDic, _effectDic);
    }
}

// The window.

void ResultMultiListWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                       Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    SetButtonType(BasicWindowUIPart::ButtonType::Next);
}

void ResultMultiListWindow::SetData(std::vector<InvOrderResult> datas, SelectAction onSelect,
                                    ResultMultiOrderUiPart::JailedAction onJailedInfo,
                                    ResultMultiOrderUiPart::ItemsAction onGetItemInfo,
                                    ResultMultiOrderUiPart::NewsAction onNewInfo) {
    // Only stored here: the list part may not exist yet, and Create passes these on to it.
    _data = std::move(datas);
    _onSelectOrder = std::move(onSelect);
    _onJailedInfo = std::move(onJailedInfo);
    _onGetItemInfo = std::move(onGetItemInfo);
    _onNewInfo = std::move(onNewInfo);
}

void ResultMultiListWindow::OnEnter(const MultiDispatchResult& results, Slide slide) {
    _results = results;
    // A new entry forgets the viewed wards, so each result counts as unseen again.
    _viewedWards.clear();
    ToMultiResult(slide);
}

bool ResultMultiListWindow::OnBackKey() {
    BackKeyClose();
    return true;
}

void ResultMultiListWindow::ToMultiFinish(const MultiDispatchResult& results) {
    // The list starts from the end animation's callback, so the results are captured by value to
    // last until then.
    resultScreens.PlayEndAnim(-1, Bind([this, results] {
        InvasionContents::SetEventSystem(true);
        if (Screens()) {
            Screens()->Start(*this, results);
        }
    }));
}

void ResultMultiListWindow::ToMultiResult(Slide slide) {
    // Set before ShowPage, so that Create finds the new data when it fills the part.
    SetData(_results.results, Bind([this](InvOrderResult result) { ToResultPointForMulti(result); }),
            Bind([this](std::vector<std::shared_ptr<CharaParam>> units) { uiPartsManager->OpenJailedInfo(units); }),
            Bind([this](std::vector<ItemData> items) { uiPartsManager->OpenGetItemDialog(items); }),
            Bind([this](QuestNewsByWard quests, EffectNewsByWard effects) {
                uiPartsManager->OpenNewInfoDialog(quests, effects);
            }));
    // When the page is refused, the window leaves the stack again and doesn't stay there without
    // its page.
    if (!ShowPage(transit::Home_DispatchMultiResult, slide) && Screens()) {
        Screens()->Drop(*this);
    }
}

void ResultMultiListWindow::ToResultPointForMulti(const InvOrderResult& result) {
    // Looked up before the ward is noted, so the first choice of ward 3 gives false and the second
    // true.
    const bool isView = std::ranges::find(_viewedWards, result.areaNumber) != _viewedWards.end();
    if (!isView) {
        _viewedWards.push_back(result.areaNumber);
    }
    // The selection comes first, because GetSelectedWardData below has to return this result's
    // ward.
    invasionInfo->SetLastSelectWard(result.areaNumber);
    if (Screens() && resultScreens.point) {
        Screens()->Push(*this, *resultScreens.point,
                        DispatchResult::Of(invasionInfo->GetSelectedWardData(), result, _results.beforeUnits, isView));
    }
}

void ResultMultiListWindow::CloseMultiResult() {
    uiPartsManager->ClearQuestBanners();
    if (Screens()) {
        // The stack is emptied before the dispatch list is asked for, so no step of these results
        // is left beneath it.
        Screens()->Clear();
    }
    InvasionListWindowBase::ToInvasionList(InvasionListType::Dispatch, Slide::Forward);
}

void ResultMultiListWindow::Create() {
    // The part and its texts are made once. A later call just fills the same part with what
    // SetData stored.
    if (!_listUiPart) {
        _listUiPart = AddPart(uiPartsManager->resultOrderListTemplate(), {0, 215});
        SetTitleText(Localize("HO_DIS_TIT_06"));
        SetButtonType(BasicWindowUIPart::ButtonType::Next);
        SetButtonText(Localize("HO_INV_COM_31"), "");
    }
    isInitialized = true;
    if (_listUiPart) {
        _listUiPart->SetData(_data, _onSelectOrder, _onJailedInfo, _onGetItemInfo, _onNewInfo);
    }
    OnFinishSetWindow();
}

// The news.

void NewInfoQuestItemInfo::SetData(const InvResGainQuest& data, Callback<void()> transit) {
    _data = data;
    _transitCallback = std::move(transit);
    // The image may arrive late, so the callback holds the banner itself instead of the entry and
    // tests whether it is still there.
    const Ref<RawImage> banner = _bannerImage;
    LoaderHub().PutImageFromUrl(_data.bannerURL, Bind([banner](std::shared_ptr<Texture> texture) {
                                    if (banner) {
                                        banner->object().SetActive(true);
                                        banner->SetTexture(std::move(texture));
                                        banner->SetNativeSize();
                                    }
                                }),
                                {});
}

void NewInfoQuestItemInfo::OnFrame() {
    // Worked out again on each frame, so the time runs down while the entry is shown.
    _timeText->SetText(RemainingTime(_data.expireUtcTime));
}

void NewInfoQuestItemInfo::OnBanner() {
    // The callback comes down from NewInfoListDialog::Initialize, where it is bound to the
    // dialog's own OnCloseButton.
    QuestUtill::TransitQuestGroup(_data.questGroupId, _transitCallback);
}

void NewInfoQuestItemInfo::DeleteBanner() {
    _bannerImage->SetTexture(nullptr);
    _bannerImage->object().SetActive(false);
}

void NewInfoEffectItemInfo::SetData(const InvResAreaEffect& data) {
    _data = data;
    const auto ability = MasterData().GetAbilityInfo(_data.effectId);
    _newInfoText->SetText(ability ? Localize(ability->nameTag) : std::string());
}

void NewInfoEffectItemInfo::OnFrame() {
    _timeText->SetText(RemainingTime(_data.expireUtcTime));
}

template <class Entry, class Data>
void NewInfoListRow<Entry, Data>::SetData(const std::vector<Data>& data, Callback<void()> transit) {
    _data = data;
    // AddOnce files entries by area number, so those of a row share one ward and the first can
    // name it. An empty list leaves the old title.
    if (!_data.empty()) {
        _areaText->SetText(Localize("HO_INV_HAR_09", _data.front().areaNumber));
    }
    for (size_t i = 0; i < _data.size(); ++i) {
        if (i == _items.size()) {
            _items.push_back(Instantiate(_baseObj, &this->object()));
        }
        _items[i]->object().SetActive(true);
        // Only quests lead somewhere. An effect's SetData takes no callback, and `if constexpr`
        // keeps the call that doesn't fit from being compiled.
        if constexpr (std::is_same_v<Data, InvResGainQuest>) {
            _items[i]->SetData(_data[i], transit);
        } else {
            _items[i]->SetData(_data[i]);
        }
    }
    for (size_t i = _data.size(); i < _items.size(); ++i) {
        _items[i]->object().SetActive(false);
    }
    // New entries are attached behind the line, so it is moved to the end again after each
    // filling.
    _lineObj->MakeLastSibling();
}

void NewInfoListQuestItem::ClearQuestBanner() {
    for (const Ref<NewInfoQuestItemInfo>& entry : _items) {
        entry->DeleteBanner();
    }
}

template <class Row, class Map>
void NewInfoListSection<Row, Map>::SetData(const Map& dic, Callback<void()> transit) {
    _dic = dic;
    // A section without news is hidden whole. One with news is switched on here, which also undoes
    // CloseDialogItemArea when the dialog is opened again.
    this->object().SetActive(!_dic.empty());
    size_t i = 0;
    // The map runs in rising key order, so the rows stand by ward number.
    for (const auto& [ward, list] : _dic) {
        if (i == _items.size()) {
            _items.push_back(Instantiate(_baseObj, _content));
        }
        _items[i]->object().SetActive(true);
        _items[i]->SetData(list, transit);
        ++i;
    }
    for (; i < _items.size(); ++i) {
        _items[i]->object().SetActive(false);
    }
}

void NewInfoListDialogQuestItem::ClearQuestBanner() {
    for (const Ref<NewInfoListQuestItem>& row : _items) {
        row->ClearQuestBanner();
    }
}

void NewInfoListDialog::Initialize(const QuestNewsByWard& questDic, const EffectNewsByWard& effectDic,
                                   Callback<void()> close) {
    _closeCallback = std::move(close);
    _questItem->SetData(questDic, Bind([this] { OnCloseButton(); }));
    _effectItem->SetData(effectDic);
    _scroll->ScrollTo(0, true);
}

void NewInfoListDialog::Close() {
    CloseDialogItemArea();
    BaseInvasionDialog::Close();
}

void NewInfoListDialog::CloseDialogItemArea() {
    _questItem->object().SetActive(false);
    _effectItem->object().SetActive(false);
}

void NewInfoListDialog::OnCloseButton() {
    Sound().PlaySeCancel();
    if (const auto close = _closeCallback) {
        close();
    }
}

void NewInfoListDialog::ClearQuestBanner() {
    _questItem->ClearQuestBanner();
}

// The template bodies are defined here and not in a header, so the forms in use are instantiated
// here for other sources to link against.
template class NewInfoListRow<NewInfoQuestItemInfo, InvResGainQuest>;
template class NewInfoListRow<NewInfoEffectItemInfo, InvResAreaEffect>;
template class NewInfoListSection<NewInfoListQuestItem, QuestNewsByWard>;
template class NewInfoListSection<NewInfoListEffectItem, EffectNewsByWard>;

} // namespace drevan
