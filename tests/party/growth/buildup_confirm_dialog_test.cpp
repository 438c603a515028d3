/*
 * Drives the weapon buildup dialog and the result banner as built scenes and reads back what their
 * rows, tabs and texts show. The dialog tests go through one helper that logs in, makes a unit
 * with a chosen weapon level and resonance and hands it to the dialog; they then look up named
 * objects in its tree to see which are active. The banner test does without that helper, records
 * its callbacks in a list and steps the engine until the banner hides itself.
 */
#include "units/weapons/buildup_confirm_dialog.h"

#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "results/anim/party_buildup_anim_controller.h"
#include "shell/logged_in_fixture.h"
#include "ui/dialogs/feature_dialogs.h"
#include "units/items/item_data.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"
#include "units/weapons/buildup_confirm_items.h"

namespace drevan {
namespace {

// Keeps the unit beside the dialog so that a test can compare the rows with the very unit they
// were built from.
class BuildupConfirmDialogTest : public LoggedInFixture {
protected:
    /// Logs in and opens the dialog on unit 6 as a battle unit with that weapon level and resonance, its rows built.
    void Open(int weaponLevel, int resonance) {
        LogIn();
        auto owned = std::make_shared<PlayerUnitInfo>(9001, 6, 10);
        owned->equipLevel = weaponLevel;
        owned->resonanceCount = resonance;
        unit = std::make_shared<CharaParam>(owned);
        dialog = FeatureDialogs::CreateBuildupConfirmDialog();
        ASSERT_TRUE(dialog);
        dialog->SetData(unit, BuildupConfirmDialog::UnitTypeMode::Battle);
        engine.StepFrames(2);
    }

    std::shared_ptr<CharaParam> unit;
    Ref<BuildupConfirmDialog> dialog;
};

TEST_F(BuildupConfirmDialogTest, EveryLevelStepIsARowAfterTheCoveredBaseRow) {
    // An ASSERT inside Open leaves Open alone, so without this wrapper the test would go on with a
    // null dialog.
    ASSERT_NO_FATAL_FAILURE(Open(12, 4500));

    // The weapon opens a slot at level 0, so a base row stands before the steps 0 -> 1 ... 29 -> 30.
    ASSERT_EQ(dialog->buildupRowCount(), unit->weapon.MaxBuildLevel() + 1);
    const auto& rows = dialog->buildupItems();
    EXPECT_TRUE(rows[0]->object().FindInTree("blind", Include::ActiveOnly));
    EXPECT_FALSE(rows[0]->object().FindInTree("arrow", Include::ActiveOnly));
    EXPECT_EQ(rows[1]->level(), 0);
    EXPECT_FALSE(rows[1]->object().FindInTree("blind", Include::ActiveOnly));
    // Row i stands for the step i - 1 -> i because of the base row, so for a weapon at level 12
    // row 12 is the last one marked open.
    EXPECT_TRUE(rows[12]->object().FindInTree("open", Include::ActiveOnly)) << "reached: 11 -> 12";
    EXPECT_FALSE(rows[13]->object().FindInTree("open", Include::ActiveOnly)) << "not reached: 12 -> 13";
    engine.StepFrames(5);
    const Ref<SceneObject> content =
        dialog->object().FindInTree("levels", Include::ActiveOnly)->FindInTree("content", Include::ActiveOnly);
    EXPECT_GT(content->rect()->anchoredPosition().y, 0) << "the list opens at the weapon's level";

    // Materials are summed by id in the order they first appear.
    const auto materials = BuildupConfirmLevelItem::StepMaterials(unit->weapon, 20);
    ASSERT_FALSE(materials.empty());
    for (const ItemData& item : materials) {
        EXPECT_EQ(item.category, ItemKind::EquipMaterial);
        // An id counted once in the result means that repeated materials were merged into one
        // entry, not listed per step.
        EXPECT_EQ(std::ranges::count_if(materials, [&](const ItemData& other) { return other.id == item.id; }), 1);
    }
}

TEST_F(BuildupConfirmDialogTest, ResonanceRowsAreTheStepsThatBringSomethingAndFullResonanceIsLast) {
    ASSERT_NO_FATAL_FAILURE(Open(12, 4500));
    // Resonance is counted in hundredths of a percent: 4000 is 40 % and 10000 is full.
    std::vector<int> steps;
    for (int i = 0; i < dialog->resonanceRowCount(); ++i) {
        steps.push_back(dialog->resonanceItems()[size_t(i)]->resonance());
    }
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(std::ranges::find(steps, 4000) != steps.end()) << "the skill of 40 %";
    EXPECT_EQ(steps.back(), 10000);
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    const auto& full = dialog->resonanceItems()[size_t(dialog->resonanceRowCount() - 1)];
    // The lock is looked up among inactive objects too, since a hidden one must still be found
    // before its state can be read. The first row, at most 4000 and so below the unit's 4500,
    // shows its lock while the full row hides it, so the lock does not mark steps still to be
    // reached.
    EXPECT_TRUE(full->object().FindInTree("lock", Include::Inactive)->active() == false) << "full resonance unlocks";
    const auto& first = dialog->resonanceItems()[0];
    EXPECT_TRUE(first->object().FindInTree("lock", Include::Inactive)->active());

    dialog->OnResonanceTab();
    EXPECT_EQ(dialog->mode(), BuildupConfirmDialog::ViewMode::Resonance);
    EXPECT_FALSE(dialog->object().FindInTree("levels", Include::ActiveOnly));
    EXPECT_TRUE(dialog->object().FindInTree("resonances", Include::ActiveOnly));
    EXPECT_FALSE(dialog->object().FindInTree("typeTabs", Include::ActiveOnly)) << "only an order unit has them";
}

// The rows stand on a dark plate: a gain, no gain and the motion line all read in light colours.
TEST_F(BuildupConfirmDialogTest, GainsAndTheMotionLineReadLightOnTheDarkRows) {
    ASSERT_NO_FATAL_FAILURE(Open(12, 0));
    const auto colourOf = [](const Ref<SceneObject>& row, const char* name) {
        return row->FindInTree(name, Include::Inactive)->GetComponent<Text>()->color();
    };
    // Green weighs most: pure green gives 0.7152 and pure blue 0.0722, so a pure blue text would
    // fall far below the 0.4 asked for here.
    const auto lightness = [](const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    const auto& rows = dialog->buildupItems();
    // The weapon's energy rises on its step 3 -> 4 alone.
    const auto raises = std::ranges::find_if(rows, [](const auto& row) { return row->level() == 3; });
    ASSERT_NE(raises, rows.end());
    const Color gain = colourOf((*raises)->object(), "energyValue");
    const Color none = colourOf(rows.back()->object(), "energyValue");
    EXPECT_GT(gain.g, gain.r) << "a gain is green";
    EXPECT_NE(gain, none) << "no gain reads apart from a gain";
    for (const Color& c : {gain, none, colourOf(dialog->resonanceItems()[0]->object(), "effect")}) {
        EXPECT_GT(lightness(c), 0.4f);
    }
}

TEST_F(BuildupConfirmDialogTest, ABannerRunsItsNextStepOnceThenOnlyHides) {
    LogIn();
    const auto banner = Resources::Load<ObjectTemplate>("party/growth/buildup_banner")
                            ->Instantiate()
                            ->GetComponent<PartyBuildupAnimController>();
    std::vector<std::string> calls;
    // The callback given third runs before the one given first, and the two null ones are passed
    // over.
    banner->SetData([&] { calls.push_back("next"); }, nullptr, [&] { calls.push_back("back"); }, nullptr);
    banner->object().SetActive(true);
    StepUntil([&] { return !banner->object().active(); });
    EXPECT_EQ(calls, (std::vector<std::string>{"back", "next"})) << "no front effect was given";

    // The banner is already hidden here and its callback has run, so stopping it must not call
    // "next" again.
    banner->Stop();
    EXPECT_EQ(calls.size(), 2u) << "a second stop without new data runs nothing";
    banner->SetData([&] { calls.push_back("again"); }, nullptr, nullptr, nullptr);
    banner->object().SetActive(true);
    StepUntil([&] { return !banner->object().active(); });
    EXPECT_EQ(calls.back(), "again") << "it starts afresh on each activation";
}

} // namespace
} // namespace drevan
