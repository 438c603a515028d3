#pragma once

#include "invasion/boosts/boost_data.h"
#include "invasion/windows/base_invasion_dialog.h"

namespace drevan {

class ItemCreate;
class ItemData;
class TemplateCreate;
class Text;

/// The item icon that a boost's template makes, made on first use.
Ref<ItemCreate> CreateBoostIcon(const Ref<TemplateCreate>& creater);

/// A purchase of a boost: the cost item with the count needed and owned, and a warning when the player cannot pay.
class BaseBoostDialog : public BaseInvasionDialog {
public:
    /// The price of the boost shown.
    virtual BoostCostItemData GetBoostCostItem() const = 0;
    /// Whether the player owns enough of the cost item, counted without the display's clamp.
    bool IsEnableDecide() const;
    void SetWarningText();
    void SetCostItem();
    /// Premium stones, which the shop top sells.
    static bool IsCostStone(const ItemData& item);
    static bool IsCostStone(ItemKind kind);

    virtual void SetCostText() {}

protected:
    /// The cost, the cost line, the warning and the next button, for the price as it is now.
    void SetPurchase();
    /// The next button: the purchase when the player can pay; else the dialog goes back and the shop that sells the
    /// cost item opens, the shop top for stones, else the item shop with `shopBack` as its way back (with the home
    /// footer on the shop when `marksFooter`).
    void Decide(const Callback<void()>& pay, const Callback<void()>& back, const Callback<void()>& shopBack,
                bool marksFooter) const;
    /// "Pay with the cost item?"
    std::string PayLine() const;

    Ref<Text> titleText;
    Ref<Text> nextButtonText;
    Ref<Text> backButtonText;
    Ref<TemplateCreate> costItemCreater;
    Ref<ItemCreate> costItemIcon;
    Ref<Text> useCostText;
    Ref<Text> nowCostText;
    Ref<Text> warningText;
    Ref<SceneObject> cautionObj;

private:
    COMPONENT(BaseBoostDialog, BaseInvasionDialog);
};

/// A shop offer: its ability as well.
class BaseNormalBoostDialog : public BaseBoostDialog {
public:
    BoostCostItemData GetBoostCostItem() const override;
    void SetAbility();

protected:
    Ref<TemplateCreate> abilityIconCreater;
    Ref<ItemCreate> abilityIcon;
    Ref<Text> abilityName;
    Ref<Text> abilityText;
    std::shared_ptr<InvasionBoostShopData> targetBoostData;

private:
    COMPONENT(BaseNormalBoostDialog, BaseBoostDialog);
};

/// A special boost, which acts at once.
class BaseSpecialBoostDialog : public BaseBoostDialog {
protected:
    Ref<Text> infoText;
    std::shared_ptr<InvasionSpecialBoostItemData> specialBoostItemData;

private:
    COMPONENT(BaseSpecialBoostDialog, BaseBoostDialog);
};

/// Asks before a boost of the shop is bought; a player who cannot pay is led to the shop instead.
class UseBoostWindow : public BaseNormalBoostDialog {
public:
    using Next = Callback<void(std::shared_ptr<InvasionBoostShopData>)>;

    void Initialize(std::shared_ptr<InvasionBoostShopData> data, Next next, Callback<void()> back,
                    Callback<void()> onShopBack, Callback<void()> caution);
    void SetCallback(Next next, Callback<void()> back);
    void SetCostText() override;
    void OnClickNext();
    void OnClickBack();
    void OnClickCaution();

private:
    COMPONENT(UseBoostWindow, BaseNormalBoostDialog);
    void OnBegin() override;

    Ref<Text> costText;
    Next nextCallback;
    Callback<void()> backCallback;
    Callback<void()> shopBackCallback;
    Callback<void()> cautionCallback;
};

/// The boost just bought, with the time it has left.
class UsedBoostInfoWindow : public BaseNormalBoostDialog {
public:
    using Next = Callback<void(std::shared_ptr<InvasionBoostItemData>)>;

    void Initialize(std::shared_ptr<InvasionBoostItemData> usedData, std::shared_ptr<InvasionBoostShopData> shopData,
                    Next next, Callback<void()> back);
    void SetCallback(Next next, Callback<void()> back);
    void SetCostText() override;
    void SetTimeText();
    void OnClickNext();
    void OnClickBack();

private:
    COMPONENT(UsedBoostInfoWindow, BaseNormalBoostDialog);
    void OnBegin() override;
    void OnFrame() override { SetTimeText(); }

    Ref<Text> costText;
    Ref<Text> timeTitleText;
    Ref<Text> timeText;
    Next nextCallback;
    Callback<void()> backCallback;
    std::shared_ptr<InvasionBoostItemData> usedBoostData;
};

/// Asks before a special boost ends a dispatch or frees a ward's units at once.
class SpecialBoostWindow : public BaseSpecialBoostDialog {
public:
    using Next = Callback<void(const InvasionSpecialBoostItemData&)>;

    /// The price of a forced return falls as the dispatch nears its end: the last tier, in list order, whose
    /// condition the time left still reaches, else the first. Every other boost pays its first tier.
    static BoostCostItemData CostTier(const InvasionSpecialBoostItemData& boost, int remainingSeconds);

    BoostCostItemData GetBoostCostItem() const override;
    void Initialize(std::shared_ptr<InvasionSpecialBoostItemData> boostData, Next next, Callback<void()> back,
                    Callback<void()> onShopBack, Callback<void()> caution);
    void SetCallback(Next next, Callback<void()> back);
    void SetCostText() override;
    void SetInfo() {}
    void OnClickNext();
    void OnClickBack();
    void OnClickCaution();

private:
    COMPONENT(SpecialBoostWindow, BaseSpecialBoostDialog);
    void OnBegin() override;

    Ref<Text> costText;
    Next nextCallback;
    Callback<void()> backCallback;
    Callback<void()> cautionCallback;
    Callback<void()> shopBackCallback;
};

} // namespace drevan
