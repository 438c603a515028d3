/*
 * Checks reward display at three depths: string functions that write colour tags, an adapter that
 * rewrites a text component as the engine steps, and a list and an icon instantiated from packed
 * layouts. The widget tests change a component, step the engine and read the resulting text or
 * active flags back. The list tests also record which callback a press reaches.
 */
#include <gtest/gtest.h>

#include "engine/archives/object_template.h"
#include "engine/ui/text.h"
#include "results/rewards/reward_icon.h"
#include "support/master_data_fixture.h"
#include "support/packed_layouts.h"
#include "support/ui_fixture.h"
#include "ui/widgets/richtext_alpha_adapter.h"
#include "units/enums/item_kind.h"
#include "units/items/item_create.h"
#include "units/items/reward_list.h"

namespace drevan {
namespace {

TEST(RewardTexts, ColourTagsTakeTheTextsAlphaAndTheBonusCountIsYellow) {
    struct Case {
        std::string text;
        float alpha;
        std::string expected;
    };
    // The alpha is cut down to a byte, not rounded: 0.5 × 255 = 127.5 gives 7f and 0.05 × 255 =
    // 12.75 gives 0c. An alpha already in the tag is replaced, as AA becomes ff, and a named
    // colour is left as it is.
    const Case cases[] = {
        {"<color=#ff0000>Red</color>", 0.5f, "<color=#ff00007f>Red</color>"},
        {"<color=#ff0000>Red</color>", 0.05f, "<color=#ff00000c>Red</color>"},
        {"<color=#FF0000AA>a</color><COLOR=\"#00ff00\">b</color>", 1,
         "<color=#FF0000ff>a</color><COLOR=\"#00ff00ff\">b</color>"},
        {"<color=#ff0000>x</color>", 0, "<color=#ff000000>x</color>"},
        {"no tags, <color=red>named</color>", 0.5f, "no tags, <color=red>named</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichtextAlphaAdapter::WithTagAlpha(c.text, c.alpha), c.expected) << c.text << " at " << c.alpha;
    }
    EXPECT_EQ(RewardIcon::AddValueColor("×12", RewardIcon::ValueColor::Yellow), "<color=#FFFC00>×12</color>");
    EXPECT_EQ(RewardIcon::AddValueColor("×12", RewardIcon::ValueColor::Default), "×12");
}

class RichText : public UiFixture {};

TEST_F(RichText, AFadeAndANewStringAreBothFollowedAFrameLater) {
    const Ref<SceneObject> root =
        Build(R"(<Text text="&lt;color=#112233&gt;one&lt;/color&gt;"><RichtextAlphaAdapter/></Text>)");
    const Ref<Text> text = root->GetComponent<Text>();
    engine.Step();
    EXPECT_EQ(text->text(), "<color=#112233ff>one</color>");

    Color faded = text->color();
    // The string already ends in the ff written a step earlier, so the adapter has to replace that
    // byte with 7f and not append a second one.
    faded.a = 0.5f;
    text->SetColor(faded);
    engine.Step();
    EXPECT_EQ(text->text(), "<color=#1122337f>one</color>");

    // The new tag has no alpha; its 7f comes from the text's colour, which still holds 0.5.
    text->SetText("<color=#445566>two</color>");
    engine.Step();
    engine.Step();
    EXPECT_EQ(text->text(), "<color=#4455667f>two</color>");
}

/// The list as its layout builds it.
class RewardList : public MasterDataFixture {
protected:
    RewardList() {
        root = PackedLayouts().Load<ObjectTemplate>("ui/lists/reward_list")->Instantiate(nullptr);
        list = root->GetComponentInTree<RewardInfiniteScroll>();
    }

    /// The amounts shown, in reading order.
    std::vector<std::string> Amounts() {
        // A frame runs before the read, so the amounts are those after the list's update.
        engine.Step();
        std::vector<std::string> amounts;
        for (const auto& item : root->GetComponentsInTree<RewardItem>()) {
            amounts.push_back(item->object().FindInTree("amount")->GetComponent<Text>()->text());
        }
        return amounts;
    }

    Ref<SceneObject> root;
    Ref<RewardInfiniteScroll> list;
    std::vector<int> pressed;
};

TEST_F(RewardList, ItemsShowTheirAmountsAndAnEmptyListKeepsTheCallbacks) {
    const std::vector<ItemData> items = {{ItemKind::Money, 0, 500}, {ItemKind::Stone, 0, 3}, {ItemKind::Money, 0, 7}};
    list->SetData(items, [this](ItemData item) { pressed.push_back(item.num); }, {});
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"500", "3", "7"}));
    root->GetComponentsInTree<ItemCreate>().at(1)->OnItem();
    EXPECT_EQ(pressed, std::vector{3});

    // The -1 would show that the empty list's callback had taken over. After Init, pressing item 0
    // adds 500, so the first items and their callback are both still in use.
    list->SetData({}, [this](ItemData) { pressed.push_back(-1); }, {});
    EXPECT_TRUE(Amounts().empty());
    list->Init();
    root->GetComponentsInTree<ItemCreate>().at(0)->OnItem();
    EXPECT_EQ(pressed, (std::vector{3, 500}));
}

TEST_F(RewardList, TheBonusRaisesTheCountAtItsKeyFrameAndThenRests) {
    const auto icon = PackedLayouts().Load<ObjectTemplate>("results/reward_icon")->Instantiate(nullptr);
    const auto reward = icon->GetComponent<RewardIcon>();
    const auto count = icon->FindInTree("count")->GetComponent<Text>();
    int shown = 0;
    icon->SetActive(false);
    reward->DispSkip();
    EXPECT_FALSE(icon->active()) << "a skip before the data shows nothing";
    icon->SetActive(true);
    // With true as the last argument the count is yellow; the later call with false gives a plain
    // ×5.
    reward->SetData({.itemId = 0, .category = int(ItemKind::Money), .amount = 12}, [&] { ++shown; }, {}, true);
    reward->DispSkip();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(count->text(), "<color=#FFFC00>×12</color>");
    EXPECT_FALSE(icon->FindInTree("arrow")->active());

    reward->BonusDisp(18);
    engine.Step();
    EXPECT_TRUE(icon->FindInTree("arrow")->active());
    EXPECT_EQ(count->text(), "<color=#FFFC00>×12</color>");
    // One step after BonusDisp the arrow is up but the count still reads 12. It turns to a plain
    // 18 somewhere in these 90 further steps.
    for (int frame = 0; frame < 90; ++frame) {
        engine.Step();
    }
    EXPECT_EQ(count->text(), "×18");
    EXPECT_TRUE(icon->FindInTree("up")->active());

    // A new reward puts the bonus away.
    reward->SetData({.itemId = 0, .category = int(ItemKind::Money), .amount = 5}, {}, {}, false);
    EXPECT_FALSE(icon->FindInTree("arrow")->active() || icon->FindInTree("up")->active());
    EXPECT_EQ(count->text(), "×5");
}

} // namespace
} // namespace drevan
