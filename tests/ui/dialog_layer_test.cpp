/*
 * Checks DialogLayer as a list of references to dialogs it does not own. Dialogs go in by Add, the
 * queries are compared by name through NameOf, and IsUp and Place are the filter and rank handed
 * to Newest and Highest. A destroyed dialog keeps its entry until Prune, so the size and the
 * queries can disagree.
 */
#include "ui/pages/dialog_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace drevan {
namespace {

struct Shown : Tracked {
    Shown(std::string name, bool up, int place) : name(std::move(name)), up(up), place(place) {}
    std::string name;
    bool up;
    int place;
};

const auto IsUp = [](Shown& dialog) { return dialog.up; };
const auto Place = [](const Shown& dialog) { return dialog.place; };

// A null reference reads as "none", so a query that finds nothing compares like one that finds a
// dialog.
std::string NameOf(const Ref<Shown>& dialog) {
    return dialog ? dialog->name : "none";
}

TEST(DialogLayer, KeepsTheOrderOfOpeningAndAddsADialogOnce) {
    Shown first("first", true, 0), second("second", true, 1);
    DialogLayer<Shown> layer;
    layer.Add(first);
    layer.Add(second);
    layer.Add(first);
    layer.Add(nullptr);
    ASSERT_EQ(layer.size(), 2u);
    EXPECT_EQ(NameOf(layer.Oldest()), "first");
    EXPECT_EQ(NameOf(layer.Newest(IsUp)), "second");

    EXPECT_TRUE(layer.Remove(first));
    EXPECT_FALSE(layer.Remove(first));
    EXPECT_FALSE(layer.Contains(first));
    EXPECT_EQ(NameOf(layer.Oldest()), "second");
}

TEST(DialogLayer, AGoneDialogStaysListedButNoQueryFindsIt) {
    Shown kept("kept", true, 0);
    auto gone = std::make_unique<Shown>("gone", true, 5);
    DialogLayer<Shown> layer;
    // Added first and at place 5, this one would win both Oldest and Highest if a destroyed dialog
    // still counted.
    layer.Add(*gone);
    layer.Add(kept);
    EXPECT_EQ(NameOf(layer.Newest(IsUp)), "kept");
    gone.reset();

    EXPECT_EQ(layer.size(), 2u);
    EXPECT_EQ(NameOf(layer.Oldest()), "none") << "the oldest is gone";
    EXPECT_EQ(NameOf(layer.Highest(IsUp, Place)), "kept");
    layer.Prune();
    EXPECT_EQ(layer.size(), 1u);
    EXPECT_EQ(NameOf(layer.Oldest()), "kept");

    const auto taken = layer.TakeAll();
    EXPECT_TRUE(layer.empty());
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(NameOf(taken.front()), "kept");
}

TEST(DialogLayer, TheTopmostIsTheHighestPlaceOfThoseAcceptedAndTheEarlierOnATie) {
    struct Case {
        const char* what;
        std::vector<Shown> dialogs;
        const char* newest;
        const char* highest;
    };
    // The third case tells the two queries apart: "error" was added last, so it is the newest,
    // while "normal" has place 2 against 0 and is the highest.
    const Case cases[] = {
        {"none open", {}, "none", "none"},
        {"later on top", {{"a", true, 0}, {"b", true, 1}}, "b", "b"},
        {"an error layer's first under a normal layer's third",
         {{"normal", true, 2}, {"error", true, 0}},
         "error",
         "normal"},
        {"equal places keep the first", {{"a", true, 1}, {"b", true, 1}}, "b", "a"},
        {"a hidden one is passed over", {{"a", true, 0}, {"b", false, 1}}, "a", "a"},
        {"every one hidden", {{"a", false, 0}, {"b", false, 1}}, "none", "none"},
    };
    for (const Case& each : cases) {
        DialogLayer<Shown> layer;
        // The cases are const and Add needs dialogs it can refer to, so a copy is filled in that
        // outlives the queries.
        std::vector<Shown> dialogs = each.dialogs;
        for (Shown& dialog : dialogs) {
            layer.Add(dialog);
        }
        EXPECT_EQ(NameOf(layer.Newest(IsUp)), each.newest) << each.what;
        EXPECT_EQ(NameOf(layer.Highest(IsUp, Place)), each.highest) << each.what;
    }
}

} // namespace
} // namespace drevan
