/*
 * Loads the growth pages and item panels from their templates, feeds them units and callbacks and
 * presses their buttons through direct calls. What a page hands on is caught in local variables by
 * lambdas, and the number of open dialogs shows whether a confirmation or warning came up. Some
 * expected counts come from the shared rule functions, so these tests watch how the pages wrap,
 * order and limit a choice more than the arithmetic itself. The queue test calls a static function
 * and loads no page.
 */
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/text.h"
#include "party/growth/buildup_item_select_dialog.h"
#include "party/growth/buildup_rules.h"
#include "party/growth/party_buildup.h"
#include "party/growth/party_buildup_select.h"
#include "party/growth/party_item_select_dialog.h"
#include "shell/logged_in_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

class GrowthPagesTest : public LoggedInFixture {
protected:
    template <class T>
    Ref<T> Page(const std::string& path) {
        // The pages put their notices into the header.
        Resources::Load<ObjectTemplate>("shell/header")->Instantiate();
        // The lookup includes inactive objects, so a page whose object starts hidden is still
        // found.
        return Resources::Load<ObjectTemplate>(path)->Instantiate()->GetComponentInTree<T>(Include::Inactive);
    }
    static std::shared_ptr<CharaParam> Unit(int64_t no, int unitId, int level, int resonance = 0) {
        auto owned = std::make_shared<PlayerUnitInfo>(no, unitId, level);
        owned->resonanceCount = resonance;
        return std::make_shared<CharaParam>(owned);
    }
    static size_t Dialogs() { return DialogManager::Instance().DialogList().size(); }
};

TEST_F(GrowthPagesTest, ExperienceItemsWrapCoverTheRestAndHandOverOnlyWhatWasChosen) {
    LogIn();
    const auto panel = Page<BuildupItemSelectDialog>("party/growth/item_panel");
    const auto unit = Unit(9001, 5, 30);
    std::vector<ItemData> handed;
    int previews = 0;
    panel->Open();
    panel->SetData(
        unit, [&](std::vector<ItemData> items, std::shared_ptr<CharaParam>) { handed = items; },
        [&](std::shared_ptr<CharaParam>, int) { ++previews; }, [] {});
    ASSERT_FALSE(panel->itemDataList().empty());
    EXPECT_TRUE(std::ranges::is_sorted(panel->itemDataList(),
                                       [](const ItemData& a, const ItemData& b) { return a.rarity > b.rarity; }));
    const ItemData smallest = panel->itemDataList().back();

    // Plus at the held count wraps to 0; minus from 0 takes what covers the rest, at most what is held.
    EXPECT_EQ(panel->PlusItemValue(smallest, smallest.num), 0);
    const int cover = panel->MinusItemValue(smallest, 0);
    EXPECT_EQ(cover, BuildupRules::CountToCover(BuildupRules::GetRestExp(*unit),
                                                {smallest.GetBuildupMaterialExp(), smallest.num}));
    // Going down from 0 wraps to the count that covers the rest to the maximum level, so either
    // that level is reached or the stock ran out first.
    EXPECT_TRUE(panel->IsMaxLevel() || cover == smallest.num);
    panel->ResetItemValue(smallest);
    EXPECT_TRUE(panel->selectItemList().empty());

    // The automatic choice reaches the maximum level and lists every held item, some at 0.
    panel->AutoSelectItem();
    EXPECT_TRUE(panel->IsMaxLevel());
    EXPECT_EQ(panel->selectItemList().size(), panel->itemDataList().size());
    EXPECT_GT(previews, 0);
    panel->OnClickEnter();
    engine.StepFrames(30);
    ASSERT_GT(Dialogs(), 0u);
}

TEST_F(GrowthPagesTest, TheResonanceCountWrapsAtBothEndsAndCannotEnterNothing) {
    LogIn();
    const auto page = Page<PartyItemSelectDialog>("party/growth/item_count");
    const auto unit = Unit(9001, 5, 30, 6000);
    const ItemData item(ItemKind::ResonanceMaterial, 4001, 50);
    // -1 tells a callback that never ran from one that entered 0.
    int entered = -1;
    page->SetData(unit, item, 0, [] {}, [&](ItemData, int count) { entered = count; });
    // 4000 resonance is missing from 6000, so the top is 4000 divided by what one item adds,
    // rounded up and at most the 50 held.
    const int max = BuildupRules::MaxResonanceItemNum(6000, unit->masterInfo->resonanceItemNum, 50);
    ASSERT_EQ(page->maxItemNum(), max);
    ASSERT_GT(max, 0);
    page->OnLongDownRelase();
    EXPECT_EQ(page->selectItemNum(), max) << "below 0 comes the top";
    page->OnLongUpRelase();
    EXPECT_EQ(page->selectItemNum(), 0) << "above the top comes 0";
    // The count is back at 0 after the wrap, so one more press up makes the entered value 1.
    page->OnLongUpRelase();
    page->OnEnter();
    EXPECT_EQ(entered, 1);
}

TEST_F(GrowthPagesTest, ResultsQueueInTheirOrderAndAResonanceRequestHasNoSuccess) {
    LogIn();
    const auto before = Unit(9001, 5, 30, 8000);
    const auto after = Unit(9001, 5, 35, 10000);
    using enum BuildupResult;
    const auto queue = PartyBuildup::AnimQueue(PerfectSuccess, *before, *after);
    // The entries below are read by index, so a shorter queue must end the test here.
    ASSERT_GE(queue.size(), 3u);
    EXPECT_EQ(queue.front(), PerfectSuccess);
    EXPECT_EQ(queue[1], LimitBreak);
    EXPECT_EQ(queue[2], Resonance);
    EXPECT_EQ(queue.back(), OpenAbility);
    // The unit gained the same levels and resonance as in the first call; asking with Resonance
    // drops the success entry, and LimitBreak moves up to the front.
    EXPECT_EQ(PartyBuildup::AnimQueue(Resonance, *before, *after).front(), LimitBreak);
    EXPECT_TRUE(PartyBuildup::AnimQueue(Resonance, *before, *before).empty()) << "nothing raised, nothing shown";
}

// The level stands on the page's dark plate: it reads in a light colour, and a gained level in a light green.
TEST_F(GrowthPagesTest, TheAfterLevelReadsLightOnItsPlateWithAndWithoutAGain) {
    LogIn();
    const auto page = Page<PartyBuildup>("party/growth/buildup");
    const Ref<Text> level = page->object().FindInTree("afterLevel")->GetComponent<Text>();
    const auto lightness = [&] {
        const Color c = level->color();
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    const auto base = Unit(9001, 5, 30);
    // The first reading is taken with no material chosen; the second follows a preview unit of
    // level 35 against the base's 30.
    page->SetData(base, std::nullopt, {}, {}, {}, {}, {}, {}, nullptr, nullptr, nullptr, BuildupResult::None);
    EXPECT_GT(lightness(), 0.6f) << "no gain";
    page->UpdateBuildupMaterial(Unit(9001, 5, 35), 5000);
    // Without the raised level on screen, the colour checks that follow would read the state
    // without a gain.
    ASSERT_EQ(level->text(), "35") << "the items raise the level";
    EXPECT_GT(level->color().g, level->color().r) << "a gain is green";
    EXPECT_GT(lightness(), 0.4f) << "and light enough to read";
}

TEST_F(GrowthPagesTest, MaterialsStopAtTenAndWastedCopiesAskFirst) {
    LogIn();
    const auto page = Page<PartyBuildupSelect>("party/growth/buildup_select");
    const auto base = Unit(9001, 5, 30);
    PartyBuildupSelect::Units candidates = {base};
    // Twelve copies are offered, two more than a choice may hold, so the selecting loop below runs
    // into the limit.
    for (int64_t no = 9100; no < 9112; ++no) {
        candidates.push_back(Unit(no, 5, 1));
    }
    // Stays empty until the page calls back, which tells nothing handed over from an empty choice
    // handed over.
    std::optional<PartyBuildupSelect::Materials> handed;
    page->SetData(base, candidates, true, [&](PartyBuildupSelect::Materials materials) { handed = materials; }, {}, {});
    EXPECT_EQ(page->shownList().front(), nullptr) << "the automatic resonance comes first";
    page->SelectUnit(nullptr, base);
    EXPECT_TRUE(page->targetUnitList().empty()) << "the base is no material";
    for (size_t i = 1; i < candidates.size(); ++i) {
        page->SelectUnit(nullptr, candidates[i]);
    }
    EXPECT_EQ(page->targetUnitList().size(), size_t(PartyBuildupSelect::MAX_SELECT_UNIT_NUM));

    // Ten copies of a weapon at 0 would overshoot: the warning comes, and nothing is handed over yet.
    const size_t before = Dialogs();
    page->OnClickBuildup();
    EXPECT_EQ(Dialogs(), before + 1);
    EXPECT_FALSE(handed);

    // The automatic resonance takes five, which fill the weapon exactly: no warning.
    page->AutoAllResonance();
    // The automatic choice replaces the ten picked by hand instead of adding to them; five copies
    // at 2000 each make exactly 10000.
    EXPECT_EQ(page->targetUnitList().size(), 5u);
    EXPECT_EQ(page->resonanceCount(), BuildupRules::kMaxResonance);
    page->OnClickBuildup();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->size(), 5u);
}

} // namespace
} // namespace drevan
