#pragma once

#include "invasion/boosts/invasion_bonus.h"
#include "invasion/server/boost_records.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/lists/infinite_scroll.h"

namespace drevan {

class Text;

/// One bonus of the list: what kind it is, what it does and, while it lasts for a time, the time it has left.
class InvasionBonusDialogItem : public InfiniteScrollItem<InvasionBonusItemData> {
public:
    void UpdateContent(const InvasionBonusItemData& item, Callback<void(int)> onClick,
                       Callback<void(InvasionBonusItemData)> onClickData) override;
    void SetData(const InvasionBonusItemData& bonusData);
    /// Called when the countdown runs out.
    void SetReloadCallback(Callback<void()> reload) { _reloadCallback = std::move(reload); }

private:
    COMPONENT(InvasionBonusDialogItem, InfiniteScrollItem<InvasionBonusItemData>);
    void OnFrame() override;

    Ref<Text> _titleText;
    Ref<SceneObject> _timeAreaObj;
    Ref<Text> _timeText;
    Ref<Text> _battlePlanTitleText;
    Ref<Text> _effectText;
    /// Server time; 0 while it has no countdown.
    int _expireTime = 0;
    Callback<void()> _reloadCallback;
};

class InvasionBonusInfiniteScroll : public InfiniteScroll<InvasionBonusItemData> {
public:
    /// No rows empty the list.
    void SetData(const std::vector<InvasionBonusItemData>& datas, Callback<void()> reloadCallback);

private:
    COMPONENT(InvasionBonusInfiniteScroll, InfiniteScroll<InvasionBonusItemData>);
};

/// Every bonus that a battle of the invasion will have: the side's, the ward's, those of the kind of battle, and the
/// boosts in use for it, each of these with its countdown. The party screen opens it before the battle.
class InvasionBonusDialog : public DialogBase {
public:
    /// Opens the dialog with the bonuses of that kind of battle.
    void SetData(BoostCategory boostCategory);
    /// Reads the bonuses again and shows them.
    void CreateItems();
    /// The rows, in the order shown.
    static std::vector<InvasionBonusItemData> BonusesFor(BoostCategory boostCategory);

    void onClickClose() override { Close(); }

private:
    COMPONENT(InvasionBonusDialog, DialogBase);
    void InitBonusData();

    Ref<InvasionBonusInfiniteScroll> _scroll;
    /// Shown while no bonus applies.
    Ref<SceneObject> _emptyText;
    BoostCategory _boostCategory = BoostCategory::EventQuest;
    std::vector<InvasionBonusItemData> _bonusList;
};

} // namespace drevan
