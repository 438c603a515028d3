/*
 * Covers the boost windows: which price tier a special boost charges, whether the use dialog lets
 * the player pay, and which category the shop opens at. The tier tests call a static function on
 * records made in the test, while the dialog and the shop are built from their layouts on top of
 * the event fixture. What the player owns comes from that fixture, so the amounts in the dialog's
 * cases are chosen around it.
 */
#include "data/text/localize.h"
#include "invasion/boosts/boost_dialogs.h"
#include "invasion/boosts/boost_window.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"

namespace drevan {
namespace {

constexpr int kMap = 8001;

class BoostDialogs : public EventFixture {
protected:
    static InvasionSpecialBoostItemData Special(BoostType type, const std::vector<int>& conditions) {
        InvResSpecialBoost record;
        record.type = type;
        for (const int condition : conditions) {
            // Each tier costs as many maps as its place, so that the test can tell them apart.
            record.consumeItem.push_back(
                {condition, ItemKind::BattlePlanMaterial, kMap, int(record.consumeItem.size()) + 1});
        }
        return InvasionSpecialBoostItemData(record);
    }

    // Only the price varies between offers; the id, category, effect and duration are fixed, so
    // differences in the dialog come from the cost alone.
    static std::shared_ptr<InvasionBoostShopData> Offer(ItemKind kind, int id, int amount) {
        return std::make_shared<InvasionBoostShopData>(InvResBoostShopItemEffect{.id = 101,
                                                                                 .contentId = BoostCategory::Dispatch,
                                                                                 .effectId = 43001,
                                                                                 .effectMinutes = 60,
                                                                                 .consumeItemCategory = kind,
                                                                                 .consumeItemId = id,
                                                                                 .consumeItemAmount = amount});
    }
};

TEST_F(BoostDialogs, AForcedReturnPaysTheLastTierThatTheTimeLeftReaches) {
    struct Case {
        std::vector<int> conditions;
        int secondsLeft;
        int paid;
    };
    // With 90 seconds left, the conditions 0 and 60 are reached and 120 is not, so the second tier
    // is paid; exactly 60 seconds reaches 60 too. If none is reached, as with 300 and 600, the
    // first tier applies. The last reached tier counts by its place in the list and not by its
    // size: in 120, 60, 0 that is the third.
    const Case cases[] = {
        {{0, 60, 120}, 90, 2}, {{0, 60, 120}, 130, 3}, {{0, 60, 120}, 0, 1},
        {{0, 60, 120}, 60, 2}, {{300, 600}, 90, 1},    {{120, 60, 0}, 90, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            SpecialBoostWindow::CostTier(Special(BoostType::ForceReturn, c.conditions), c.secondsLeft).costItemCount,
            c.paid)
            << c.secondsLeft << " s left";
    }
    EXPECT_EQ(SpecialBoostWindow::CostTier(Special(BoostType::ForceRescue, {0, 60}), 500).costItemCount, 1)
        << "a forced rescue always pays its first tier";
    // A boost without tiers gives a cost of zero items.
    EXPECT_EQ(SpecialBoostWindow::CostTier(Special(BoostType::ForceReturn, {}), 500).costItemCount, 0);
}

TEST_F(BoostDialogs, TheUseDialogComparesTheRealCountAndLeadsToTheShopWhenShort) {
    // The ranked player owns 50 maps and 250 stones.
    struct Case {
        ItemKind kind;
        int id;
        int amount;
        bool pays;
        bool caution;
    };
    // Owning exactly the price is enough: 50 maps pay for 50 but not for 51. The caution depends
    // on the kind alone and shows for stones whether or not they suffice. An unowned kind can
    // still pay a price of 0.
    const Case cases[] = {
        {ItemKind::BattlePlanMaterial, kMap, 50, true, false},
        {ItemKind::BattlePlanMaterial, kMap, 51, false, false},
        {ItemKind::Stone, 0, 250, true, true},
        {ItemKind::Stone, 0, 251, false, true},
        // Any other kind counts as none owned.
        {ItemKind::EquipMaterial, 5011, 1, false, false},
        {ItemKind::EquipMaterial, 5011, 0, true, false},
    };
    // One dialog serves all the cases, so each Initialize must also undo what the previous offer
    // showed or hid.
    const Ref<UseBoostWindow> dialog = Make<UseBoostWindow>("invasion/boosts/use_boost_dialog");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " x" << c.amount);
        dialog->Initialize(Offer(c.kind, c.id, c.amount), {}, {}, {}, {});
        const Ref<SceneObject> root = dialog->object();
        EXPECT_EQ(dialog->IsEnableDecide(), c.pays);
        // The same button has two labels, one for going on with the use and one for when the
        // player is short.
        EXPECT_EQ(TextOf(root->FindInTree("next"), "label"), Localize(c.pays ? "HO_INV_COM_31" : "HO_TAC_91"));
        EXPECT_EQ(root->FindInTree("warning")->active(), !c.pays);
        EXPECT_EQ(root->FindInTree("costLine")->active(), c.pays);
        EXPECT_EQ(root->FindInTree("caution")->active(), c.caution);
    }
}

TEST_F(BoostDialogs, TheShopOpensAtTheFirstKindWithOffersWhenTheOneAskedForHasNone) {
    const auto offer = [](int id, BoostCategory category) {
        return InvResBoostShopItemEffect{.id = id,
                                         .contentId = category,
                                         .effectId = 43001,
                                         .effectMinutes = 60,
                                         .consumeItemCategory = ItemKind::BattlePlanMaterial,
                                         .consumeItemId = kMap,
                                         .consumeItemAmount = 1};
    };
    // Only two categories get offers, so that the test can ask both for one that has some and for
    // ones that have none.
    Invasion().UpdateBoostShopData({offer(1, BoostCategory::EventQuest), offer(2, BoostCategory::AreaFight)});
    const Ref<BoostItemListUIPart> shop = Make<BoostItemListUIPart>("invasion/boosts/boost_list");
    ASSERT_TRUE(shop);
    using Category = BoostCategory;
    for (const auto& [asked, shown] :
         {std::pair{Category::Raid, Category::EventQuest}, std::pair{Category::Dispatch, Category::EventQuest},
          std::pair{Category::AreaFight, Category::AreaFight}}) {
        EXPECT_EQ(shop->CheckButtonState(Invasion(), asked), shown) << EnumName(asked);
    }
    // Each category has its own object in the shop, and it is active only if the category has an
    // offer.
    for (const Category category : BoostItemListUIPart::boostCategoryList) {
        const bool offered = category == Category::EventQuest || category == Category::AreaFight;
        EXPECT_EQ(shop->GetObj(category)->active(), offered) << EnumName(category);
    }
    EXPECT_TRUE(BoostItemListUIPart::IsOpenCategory(Invasion(), Category::EventQuest));
    // Dispatch has no offer here, so its being open hangs on the event's phase: it is closed
    // during preparation and open otherwise.
    EXPECT_EQ(BoostItemListUIPart::IsOpenCategory(Invasion(), Category::Dispatch), !Invasion().IsPreparation());
}

} // namespace
} // namespace drevan
