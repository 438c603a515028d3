#pragma once

#include "results/achievements/achievement_categorize.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/home.h"

#include <map>

namespace drevan {

class Badge;
class Button;
class Image;
class ItemCreate;
class Text;
class Tweener;

/// One category's tab, with the number of rewards that wait in it.
class AchievementTab : public Component {
public:
    AchievementInfo::CategoryType AchievementType() const { return m_AchieveType; }
    void Select();
    void UnSelect();
    void SetBadge(int value);
    int GetBadge() const;
    void HideBadge() { SetBadge(0); }

private:
    COMPONENT(AchievementTab, Component);

    AchievementInfo::CategoryType m_AchieveType = AchievementInfo::CategoryType::Daily;
    Ref<Image> m_Button;
    Ref<Badge> m_Badge;
};

/// One achievement: its text, reward, progress and the button that receives it or leads to its task.
class AchievementItem : public Component {
public:
    using Status = AchievementData::Status;

    void SetCallback(Callback<void(AchievementData)> onReceive, Callback<void(AchievementInfo)> onTransit);
    void SetData(const AchievementData& data);
    /// False when the row shows that achievement already, and so only takes its new progress.
    bool UpdateAchieveInfo(const AchievementData& data);
    void UpdateButton();
    bool IsDisplayRemainDate() const;
    std::string GetRemainDate() const;
    std::string GetProgressString(bool isCheckDispDirectly) const;
    static bool IsDispProgressDirectly(int conditionType);
    /// Receives a reached reward, or leads to the task of one in progress.
    void OnClick();
    void OnReceive();
    void OnTransit();

private:
    COMPONENT(AchievementItem, Component);

    Ref<Text> _titleText;
    Ref<Text> _messageText;
    Ref<Text> _numText;
    Ref<Text> _dateText;
    Ref<Text> _buttonText;
    Ref<Button> _button;
    Ref<Image> _backGroundImage;
    Ref<drevan::ItemCreate> _itemCreate;
    Ref<SceneObject> _clearImage;
    Callback<void(AchievementData)> _onReceive;
    Callback<void(AchievementInfo)> _onTransit;
    AchievementData _data;
    std::shared_ptr<const AchievementInfo> _info;
    bool _hasData = false;
};

class AchieveInfiniteScrollItem : public InfiniteScrollItem<AchievementData> {
public:
    void UpdateContent(const AchievementData& data, Callback<void(int)> onClick,
                       Callback<void(AchievementData)> onClickData) override;
    void SetCallback(Callback<void(AchievementData)> onReceive, Callback<void(AchievementInfo)> onTransit);
    /// The row's pop-in; none when the row has none.
    Ref<Tweener> popIn() const { return _popIn; }

private:
    COMPONENT(AchieveInfiniteScrollItem, InfiniteScrollItem<AchievementData>);
    Ref<AchievementItem> achieveItem;
    Ref<Tweener> _popIn;
};

/// The recycled list of the rows of a tab. The rows pop in one after another, and the list does not scroll meanwhile.
class AchieveInfiniteScroll : public InfiniteScroll<AchievementData> {
public:
    static constexpr float INTERVAL_DELAY = 0.1f;

    void SetData(const std::vector<AchievementData>& datas, Callback<void(AchievementData)> onReceive,
                 Callback<void(AchievementInfo)> onTransit);
    void ResetData();
    void SetDelay();
    void SetOn();
    void SetScroll(bool enable);
    void OnFrame() override;

private:
    COMPONENT(AchieveInfiniteScroll, InfiniteScroll<AchievementData>);
    void OnPopInEnd();

    std::vector<Ref<Tweener>> animations;
    int _popInsLeft = 0;
};

/// The achievement page: tabs by category, the current step of each series, and receiving.
class HomeAchievementTop : public HomeUIBase {
public:
    using Status = AchievementData::Status;

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_AchievementTop; }
    std::string titleTextTag() const override { return "HO_ACM_02"; }

    void SetData(Callback<void()> onBack);
    void RequestAchieveList(Callback<void()> endCallback);
    void SetAchievementData(const std::vector<AchievementData>& achievementData);
    void SetBadge(const std::map<int, int>& received);
    void SetDefaultTab();
    bool IsValidAllReceive() const;
    void InitUI();
    void UpdateTab(AchievementInfo::CategoryType tab);
    void CreateItems();
    static int ConvertSortId(const AchievementCategorize::PackedAchievement& achievement);
    /// Reached rewards first, then those in progress, then received ones; then by priority and id, highest first.
    static void SortForDisplay(std::vector<AchievementCategorize::PackedAchievement>& entries);
    void SetEnableEmpty(bool enable);
    void OnChangeTab(int index);
    void OnRecieve(AchievementData data);
    void OnAllReceive();
    void OnTransit(AchievementInfo info);
    void OnBack() { BackKeyClose(); }

private:
    COMPONENT(HomeAchievementTop, HomeUIBase);
    void Receive(int achieveId);

    Ref<AchieveInfiniteScroll> _infiniteScroll;
    Ref<Button> _allReceiveButton;
    std::vector<Ref<AchievementTab>> _achieveTabs;
    Ref<Text> _achieveCategory;
    Ref<Text> _achieveEmpty;
    AchievementInfo::CategoryType _achievementTab = AchievementInfo::CategoryType::Daily;
    AchievementCategorize _achievementCategorize;
};

/// The page's host panel in the quest hub.
class HomeAchievementManager : public HomeUIBase {
public:
    void OnCreate() override;
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_AchievementTop; }
    void SetData(Callback<void()> onBack);

private:
    COMPONENT(HomeAchievementManager, HomeUIBase);
    Ref<HomeAchievementTop> _achievementTop;
};

} // namespace drevan
