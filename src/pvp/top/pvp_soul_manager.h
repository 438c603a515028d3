#pragma once

#include "engine/scene/component.h"
#include "units/items/boost_data.h"
#include "units/items/item_data.h"

namespace drevan {

class Image;
class Text;
class TextFadeChanger;
struct ItemInfo;
struct InvasionSoul;

/// The souls of the PvP top: how many the player owns and when the next comes back, and how many a battle is to spend
/// (the assault level), with the medal gain of that choice. The choice is kept in the save.
class PvPSoulManager : public Component {
public:
    /// Starts from the stored choice, lowered to the souls owned.
    void Init(Callback<void()> rateChangeCallback);
    void SetRecoveryButton(Ref<SceneObject> object) { _recovaryButtonObj = std::move(object); }
    int nowRateSoul() const { return _dispRateSoulNum; }

    /// Cycles the choice through the souls owned.
    void SoulButton();
    /// Steps the choice by one either way, wrapping within the most souls one can hold.
    void SoulButton(int add);
    void OnClickSoul() { SoulButton(); }
    void OnClickPlus() { SoulButton(1); }
    void OnClickMinus() { SoulButton(-1); }
    void OnClickRecoverSoul() { OpenSoulRecoveryDialog(); }

    void SetRateSoul();
    void SetHaveSoul(int num);
    static void OpenSoulRecoveryDialog();
    /// Works out the souls owned now and the seconds until the next comes back, as the server counts them: the stock
    /// when souls were last spent and one more for each period since, up to the most one holds.
    static void CountSouls(InvasionSoul& souls);
    /// Counts off that many souls from those owned now, as the server does when a fight starts.
    static void SpendSouls(InvasionSoul& souls, int count);
    /// "1.5" for 150 hundredths, "1.25" for 125, "2.0" for 200.
    static std::string RateText(int percent);

private:
    COMPONENT(PvPSoulManager, Component);
    void OnFrame() override;
    void ShowOwnedFlames();

    std::vector<Ref<SceneObject>> _soulObjs;
    Ref<Text> _soulRateTitleText;
    Ref<TextFadeChanger> _soulRateText;
    Ref<Text> _soulCountText;
    Ref<Text> _recoveryTimeText;
    Ref<SceneObject> _recovaryButtonObj;
    Callback<void()> _rateChangeCallback;
    int _dispRateSoulNum = 1;
    int _dispHaveSoulNum = -1;
};

/// A cradle boost the player owns, in the item dialog: its picture, count, name and text, and its use.
class PvPItemListItem : public Component {
public:
    using UseCallback = Callback<void(const ItemData&)>;
    using ReuseCallback = Callback<void(const BoostData&, const ItemInfo&, Callback<void()>)>;

    void SetData(std::shared_ptr<const ItemInfo> info, const ItemData& data, UseCallback onUseCallback,
                 ReuseCallback onReuseItemCallback);
    /// Asks through the reuse action while a boost of its kind runs, else asks itself.
    void OnClickUseButton();
    void OpenUseItemDialog();
    void RequestUseItem();

private:
    COMPONENT(PvPItemListItem, Component);

    Ref<Image> _itemImage;
    Ref<Text> _numText;
    Ref<Text> _nameText;
    Ref<Text> _messageText;
    std::shared_ptr<const ItemInfo> _info;
    ItemData _data;
    UseCallback _onUseCallback;
    ReuseCallback _onReuseItemCallback;
};

/// The top page's dialog of the cradle boosts the player owns, one row a kind, and the way to the store.
class PvPItemDialog : public Component {
public:
    void SetData(PvPItemListItem::UseCallback onUseCallback, PvPItemListItem::ReuseCallback onReuseItemCallback);
    void OnClickToStore();
    const std::vector<Ref<PvPItemListItem>>& rows() const { return _itemList; }

private:
    COMPONENT(PvPItemDialog, Component);

    Ref<PvPItemListItem> _itemTemplate;
    Ref<SceneObject> _contentRoot;
    Ref<SceneObject> _emptyWindow;
    std::vector<Ref<PvPItemListItem>> _itemList;
};

} // namespace drevan
