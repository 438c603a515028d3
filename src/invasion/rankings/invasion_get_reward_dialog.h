#pragma once

#include "api/sever_item_data.h"
#include "assets/sound/sound_manager.h"
#include "invasion/rankings/invasion_ranking_manager.h"
#include "invasion/windows/base_invasion_dialog.h"
#include "ui/lists/infinite_scroll.h"

#include <memory>

namespace drevan {

class ItemCreate;
class TemplateCreate;
class Text;

/// What a claim of rewards for points paid.
struct InvasionGetRewardInfo {
    InvasionGetRewardInfo() = default;
    explicit InvasionGetRewardInfo(const InvasionRewardClaim& res);

    /// Every reward of every paid line, one entry an item, in the order each first appears, amounts summed, level 1.
    std::vector<SeverItemData> MergedItems() const;

    std::vector<InvasionRewardNodeData> rewardData;
    std::string invasionName;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
};

/// One merged reward: the item, its name and how many.
class InvasionGetRewardInfiniteScrollItem : public InfiniteScrollItem<SeverItemData> {
public:
    void UpdateContent(const SeverItemData& data, Callback<void(int)> onClick,
                       Callback<void(SeverItemData)> onClickData) override;
    void SetData(const SeverItemData& item);

private:
    COMPONENT(InvasionGetRewardInfiniteScrollItem, InfiniteScrollItem<SeverItemData>);

    Ref<TemplateCreate> _itemTemplate;
    Ref<Text> _itemText;
    Ref<Text> _numText;
    Ref<ItemCreate> _itemCreate;
};

class InvasionGetRewardInfiniteScroll : public InfiniteScroll<SeverItemData> {
public:
    void SetData(std::vector<SeverItemData> datas);

private:
    COMPONENT(InvasionGetRewardInfiniteScroll, InfiniteScroll<SeverItemData>);
};

/// One paid line: its threshold and up to six of its rewards by name and amount.
class InvasionGetRewardDetialInfiniteScrollItem : public InfiniteScrollItem<InvasionRewardNodeData> {
public:
    static constexpr int MAX_VIEW_ITEM = 6;

    void UpdateContent(const InvasionRewardNodeData& data, Callback<void(int)> onClick,
                       Callback<void(InvasionRewardNodeData)> onClickData) override;
    void SetData(const InvasionRewardNodeData& rewardData);

private:
    COMPONENT(InvasionGetRewardDetialInfiniteScrollItem, InfiniteScrollItem<InvasionRewardNodeData>);

    Ref<Text> _pointText;
    std::vector<Ref<Text>> _itemNameTexts;
    std::vector<Ref<Text>> _itemNumTexts;
};

class InvasionGetRewardDetialInfiniteScroll : public InfiniteScroll<InvasionRewardNodeData> {
public:
    void SetData(std::vector<InvasionRewardNodeData> datas);

private:
    COMPONENT(InvasionGetRewardDetialInfiniteScroll, InfiniteScroll<InvasionRewardNodeData>);
};

/// The lines of a claim one by one, over the merged list.
class InvasionGetRewardDetialDialog : public BaseInvasionDialog {
public:
    void SetData(const InvasionGetRewardInfo& rewardInfo);
    void OnClickClose();

private:
    COMPONENT(InvasionGetRewardDetialDialog, BaseInvasionDialog);

    Ref<Text> _titleText;
    Ref<InvasionGetRewardDetialInfiniteScroll> scroll;
};

struct RankingPages;

/// Claims rewards for points from the server, reports what was paid and shows it merged by item. It is the ranking
/// pages' own, which open and close it.
class InvasionGetRewardDialog : public BaseInvasionDialog {
public:
    using Report = Callback<void(const InvasionGetRewardInfo&)>;

    /// Everything that can be claimed; `open` shows the dialog under the invasion's dim when something was paid.
    void StartGetProcess(int invasionId, Report callback, Callback<void()> open);
    /// One line.
    void StartGetProcess(int invasionId, int rewardId, Report callback, Callback<void()> open);
    void OpenDialog(bool getAll);
    /// The paid rewards, merged by item.
    void SetScrollItem();
    static SeverItemData ConvertItemData(const InvResRewardItem& item);
    static std::vector<SeverItemData> ConvertItemDatas(const std::vector<InvResRewardItem>& items);
    void OnClickClose();
    void OnClickDetail();
    void OnClickButton() { Sound().PlaySeOk(); }
    bool IsOpenDetail() const;
    /// Closes the lines over the merged list, if they are open.
    bool CloseDetail();
    /// The lines, when open, take the back key and go first, leaving the dialog up.
    bool TakeBackKey() override;
    const InvasionGetRewardInfo& getRewardData() const { return _getRewardData; }
    /// The ranking pages, whose claim this is; handed once.
    void SetPages(std::shared_ptr<const RankingPages> pages) { _pages = std::move(pages); }

private:
    COMPONENT(InvasionGetRewardDialog, BaseInvasionDialog);
    void Finish(const InvasionRewardClaim& res, bool getAll, const Report& callback, const Callback<void()>& open);

    Ref<Text> _titleText;
    Ref<Text> _bodyText;
    Ref<InvasionGetRewardInfiniteScroll> scroll;
    Ref<SceneObject> _detialButton;
    Ref<InvasionGetRewardDetialDialog> _detialDialog;
    InvasionGetRewardInfo _getRewardData;
    std::shared_ptr<const RankingPages> _pages;
};

} // namespace drevan
