#pragma once

#include "results/presents/present_data.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class Button;
class ItemCreate;
class Text;

/// One present of the list: its picture, name, amount, subject and the time left to receive it.
class PresentBoxItem : public ScrollManagerItem {
public:
    void SetData(const PresentData& data, Callback<void(PresentData)> onClickPresent);
    void ItemCreate();
    int GetRemainingTime() const;
    void OnClick();
    void OnFrame() override;

private:
    COMPONENT(PresentBoxItem, ScrollManagerItem);

    Ref<Text> _nameText;
    Ref<Text> _messageText;
    Ref<Text> _itemNumText;
    Ref<Text> _timeText;
    Ref<drevan::ItemCreate> _itemCreate;
    PresentData _data;
    bool _hasData = false;
    bool _isCountdown = false;
    Callback<void(PresentData)> _onClickPresent;
};

class PresentInfiniteScrollItem : public InfiniteScrollItem<PresentData> {
public:
    void UpdateContent(const PresentData& data, Callback<void(int)> onClick,
                       Callback<void(PresentData)> onClickData) override;

private:
    COMPONENT(PresentInfiniteScrollItem, InfiniteScrollItem<PresentData>);
    Ref<PresentBoxItem> _presentItem;
};

/// The recycled list of the presents shown.
class PresentInfiniteScroll : public InfiniteScroll<PresentData> {
public:
    void SetData(const std::vector<PresentData>& datas, Callback<void(PresentData)> onClick);

private:
    COMPONENT(PresentInfiniteScroll, InfiniteScroll<PresentData>);
};

/// The list page of the present box, with the count, receive-all, the filter and the way out.
class PresentBoxDialog : public UIBase {
public:
    static constexpr int MAX_PRESENT_NUM = 200;
    static constexpr int MAX_VIEW_PRESENT_NUM = 999;

    void Open() override;
    void Close() override;
    bool isOnTransitMode(TransitMode mode) const override;
    void BackKeyClose() override;

    /// `maxPresentCount` is not used: the capacity is fixed.
    void SetData(const std::vector<PresentData>& datas, int maxPresentCount, Callback<void(PresentData)> onClickReceive,
                 Callback<void()> onClickAllReceive, Callback<void()> onClickFilter, Callback<void()> onClickClose);
    void UpdateNumText();
    void CreateItems(const std::vector<PresentData>& datas);
    void SelectPresent(PresentData data);
    void OnClickAllReceive();
    void OnClickFilter();
    void OnClickClose();

private:
    COMPONENT(PresentBoxDialog, UIBase);

    Ref<PresentInfiniteScroll> _infiniteScroll;
    Ref<Text> _numText;
    Ref<Button> _allReceiveButton;
    Ref<SceneObject> _emptyObj;
    std::vector<PresentData> _presentDatas;
    Callback<void()> _onFilterCallback;
    Callback<void(PresentData)> _onReceiveCallback;
    Callback<void()> _onAllReceiveCallback;
};

} // namespace drevan
