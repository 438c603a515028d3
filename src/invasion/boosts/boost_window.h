#pragma once

#include "invasion/boosts/boost_data.h"
#include "invasion/windows/base_invasion_window.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/screen_stack.h"

#include <array>
#include <optional>

namespace drevan {

class Button;
class FooterInvasionSubMenuItem;
class Image;
class ItemCreate;
class Sprite;
class TemplateCreate;

using BoostOffer = std::shared_ptr<InvasionBoostShopData>;

/// One offer of the boost shop: the boost's ability, what it costs against what the player owns, and either the use
/// button or, while a boost bought from it is in effect, the time it has left.
class BoostListItem : public Component {
public:
    void SetData(const BoostOffer& shopData, Callback<void(int)> onClickItem, Callback<void(BoostOffer)> onClick);
    void SetText(const InvasionBoostShopData& data, std::shared_ptr<InvasionBoostItemData> boostItemData);
    void OnClickSelect();
    void OnClickConsumeItemInfo();

    const std::shared_ptr<InvasionBoostItemData>& usedBoostData() const { return _usedBoostData; }

private:
    COMPONENT(BoostListItem, Component);
    void OnFrame() override;
    void SetTimeText();

    Ref<Text> titleText;
    Ref<Text> infoText;
    Ref<Text> effectTimeTitleText;
    Ref<Text> effectTimeText;
    Ref<Text> effectTimeInfoText;
    Ref<Text> costItemConsumeCount;
    Ref<Text> buttonText;
    Ref<Button> button;
    Ref<TemplateCreate> abilityIconCreater;
    Ref<TemplateCreate> costIconCreater;
    Ref<Image> buttonImage;
    std::shared_ptr<Sprite> enableSprite;
    std::shared_ptr<Sprite> disableSprite;

    Ref<ItemCreate> abilityIcon;
    Ref<ItemCreate> costItemIcon;
    BoostOffer boostData;
    std::shared_ptr<InvasionBoostItemData> _usedBoostData;
    Callback<void(BoostOffer)> onClickCallback;
    Callback<void(int)> onClickConsumeItem;
};

class BoostItemInfiniteScrollItem : public InfiniteScrollItem<BoostOffer> {
public:
    void UpdateContent(const BoostOffer& data, Callback<void(int)> onClick,
                       Callback<void(BoostOffer)> onClickData) override;

private:
    COMPONENT(BoostItemInfiniteScrollItem, InfiniteScrollItem<BoostOffer>);
    Ref<BoostListItem> _boostListItem;
};

/// The offers of one category, recycled.
class BoostItemInfiniteScroll : public InfiniteScroll<BoostOffer> {
public:
    void SetData(const std::vector<BoostOffer>& datas, Callback<void(BoostOffer)> onClick);
    void SetBoostData(const std::vector<BoostOffer>& datas) { _dataList = datas; }
    /// The detail of the cost item of that offer.
    void OnClickConsumeItem(int id);

private:
    COMPONENT(BoostItemInfiniteScroll, InfiniteScroll<BoostOffer>);
};

/// The body of the boost shop: a button for each category that has offers, the offers of the chosen one, and a
/// cover over them while that category's content is closed.
class BoostItemListUIPart : public BaseInvasionUIPart {
public:
    using Category = BoostCategory;
    /// The order of the buttons.
    static constexpr std::array<Category, 5> boostCategoryList = {Category::Dispatch, Category::EventQuest,
                                                                  Category::Pvp, Category::Raid, Category::AreaFight};

    void Initialize(std::shared_ptr<InvasionInfo> info, Category category, Callback<void(BoostOffer)> onClick);
    /// Hides the buttons of categories without offers; the category to show: the one asked for when it has offers,
    /// else the first in the buttons' order that has.
    Category CheckButtonState(const InvasionInfo& info, Category requested);
    void SetSelectCategory(Category selected);
    void SetCategory(Category category, Category selectCategory);
    void SetEnableMask(Category category);
    Ref<SceneObject> GetObj(Category category) const;
    void SetButtonCallback(Callback<void()> dispatch, Callback<void()> event, Callback<void()> raid,
                           Callback<void()> pvp, Callback<void()> areafight);

    void OnClickDispatchBoostList() { OnCategory(dispatchBoostCallback, Category::Dispatch); }
    void OnClickEventBoostList() { OnCategory(eventBoostCallback, Category::EventQuest); }
    void OnClickRaidBoostList() { OnCategory(raidBoostCallback, Category::Raid); }
    void OnClickPvPBoostList() { OnCategory(pvpBoostCallback, Category::Pvp); }
    void OnClickAreaFightBoostList() { OnCategory(areafightBoostCallback, Category::AreaFight); }

    /// Whether that category's content is open now.
    static bool IsOpenCategory(const InvasionInfo& info, Category category);
    const Ref<BoostItemInfiniteScroll>& scroll() const { return boostItemScroll; }

private:
    COMPONENT(BoostItemListUIPart, BaseInvasionUIPart);
    void OnBegin() override;
    void OnCategory(const Callback<void()>& action, Category category);

    Ref<BoostItemInfiniteScroll> boostItemScroll;
    Ref<SceneObject> dispatchButtonObj;
    Ref<Text> dispatchText;
    Ref<SceneObject> eventButtonObj;
    Ref<Text> eventText;
    Ref<SceneObject> raidButtonObj;
    Ref<Text> raidText;
    Ref<SceneObject> pvpButtonObj;
    Ref<Text> pvpText;
    Ref<SceneObject> areafightButtonObj;
    Ref<Text> areafightText;
    Ref<SceneObject> enableMask;
    Ref<Text> disableText;
    /// In the order of the category values.
    std::vector<Ref<FooterInvasionSubMenuItem>> _menuItems;

    std::shared_ptr<InvasionInfo> invInfo;
    Callback<void()> dispatchBoostCallback;
    Callback<void()> eventBoostCallback;
    Callback<void()> raidBoostCallback;
    Callback<void()> pvpBoostCallback;
    Callback<void()> areafightBoostCallback;
};

/// How the boost shop is entered on the stack of screens.
struct BoostShopEntry {
    /// The category it opens on; none: where it was left.
    std::optional<BoostCategory> category;
    /// The page it was opened from, where its back returns.
    TransitMode lastPage = transit::Home_InvasionTop;
};

/// The boost shop: boosts bought for a while, for one kind of content each. It is a screen of the navigator's stack,
/// reached from anywhere, that stands alone there, entered with the category it opens on and the page its back
/// returns to, which it keeps while it is on the stack.
class BoostWindow : public BaseInvasionWindow, public ScreenOf<BoostShopEntry> {
public:
    using Category = BoostCategory;

    /// The shop at that category, whose back returns to the page shown now. Its offers are asked for afresh, and it
    /// opens when they come.
    void TransitBoostWindow(Category category);
    /// The shop as it was left, its offers asked for afresh: its back returns where it did while the shop is still on
    /// the stack, else to the invasion top.
    void TransitBoostWindow();
    /// Buys a boost of the shop; on success `callback` gets the boost now in use and the offer.
    void
    UseBoost(std::shared_ptr<InvasionBoostShopData> boostData,
             Callback<void(std::shared_ptr<InvasionBoostItemData>, std::shared_ptr<InvasionBoostShopData>)> callback);

    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    void OnEnter(const BoostShopEntry& entry, Slide slide) override;
    /// Back from a page that showed the footer (the menu does as it closes), it takes the whole screen again.
    void OnShownAgain() override;
    void OnExit() override;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionBoost; }
    void SetFirstViewCategory(Category category) { firstViewCategory = lastViewCategory = category; }
    void BackButton() override;
    void BackKeyClose() override;

    void OnClickBoost(BoostOffer data);
    void OnClickUseBoostNext(BoostOffer data);
    void OnClickUseBoostBack();
    void OnOpenUsedBoostInfo(std::shared_ptr<InvasionBoostItemData> usedData, BoostOffer shopData);
    void OnClickUsedBoostInfo(std::shared_ptr<InvasionBoostItemData> usedData);
    void ReloadBoostItemList();

    void OnClickDispatchBoostList() { OnCategory(Category::Dispatch); }
    void OnClickEventBoostList() { OnCategory(Category::EventQuest); }
    void OnClickRaidBoostList() { OnCategory(Category::Raid); }
    void OnClickPvPBoostList() { OnCategory(Category::Pvp); }
    void OnClickAreaFightBoostList() { OnCategory(Category::AreaFight); }

    Category lastCategory() const { return lastViewCategory; }
    const Ref<BoostItemListUIPart>& listPart() const { return boostItemListPart; }

protected:
    void SetWindow() override;

private:
    COMPONENT(BoostWindow, BaseInvasionWindow);
    /// Asks for the offers, and enters the shop with them.
    void EnterWithOffers(const BoostShopEntry& entry);
    void OnCategory(Category category);

    Ref<BoostItemListUIPart> boostItemListPart;
    Category firstViewCategory = Category::Dispatch;
    Category lastViewCategory = Category::Dispatch;
    /// What it was entered with on the stack, forgotten as it leaves.
    TransitMode _lastPage = transit::Home_InvasionTop;
};

} // namespace drevan
