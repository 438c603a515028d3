/*
 * Drives the filter and sort dialog through the nodes of its real packed layout, looked up by
 * name. SetUnitData or SetItemData chooses the list first; after that the tests switch panels,
 * flip toggles as a tap would, and read the result from FiltersHub, SaveData and the visibility of
 * the nodes. The node names are therefore part of what is tested, and renaming one in the layout
 * breaks the tests that look it up.
 */
#include "data/save/save_data.h"
#include "engine/archives/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/toggle.h"
#include "lists/sorting/filter_sort_items.h"
#include "lists/sorting/item_list_filter.h"
#include "lists/sorting/item_list_filter_sort_dialog.h"
#include "lists/sorting/item_list_sort.h"
#include "shell/shared_objects_filters.h"
#include "support/master_data_fixture.h"
#include "support/packed_layouts.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using ViewMode = ItemListFilterSortDialog::ViewMode;
using Flg = UnitFilterFlg;

/// The dialog as its layout builds it, opened on a list.
class FilterSortDialogTest : public MasterDataFixture {
protected:
    FilterSortDialogTest() {
        // The base fixture is complete before this body runs, so the layout is instantiated with
        // the master data fixture already in place.
        root = PackedLayouts().Load<ObjectTemplate>("lists/sorting/filter_sort_dialog")->Instantiate(nullptr);
        dialog = root->GetComponent<ItemListFilterSortDialog>();
    }

    void OpenOn(ViewMode mode) {
        dialog->SetUnitData(mode, Callback<void()>([this] { ++closed; }));
        // A unit list opens on its sort panel, so the filter panel has to be brought into view
        // before its nodes count as shown.
        dialog->OnClickFilter();
    }
    Ref<SceneObject> Find(std::string_view name) const { return root->FindInTree(name); }
    Ref<Toggle> ToggleOf(std::string_view name) const { return Find(name)->GetComponent<Toggle>(); }
    // This asks for activity in the hierarchy, so a node that is active itself but sits under a
    // hidden panel or group counts as not shown.
    bool Shown(std::string_view name) const { return Find(name)->activeInHierarchy(); }
    /// As a tap does it: the toggle flips, and its handler runs.
    void Flip(std::string_view name) {
        const Ref<Toggle> toggle = ToggleOf(name);
        // The state changes before the handler is called, so the handler works with the new value,
        // as it would after a real tap.
        toggle->SetIsOnQuietly(!toggle->isOn());
        // Filter and sort toggles carry different item components, so the one that is found
        // decides which handler runs. A node with neither only flips.
        if (const auto item = Find(name)->GetComponent<UnitFilterItem>()) {
            item->OnClick();
        } else if (const auto key = Find(name)->GetComponent<UnitSortItem>()) {
            key->OnClick();
        }
    }
    ItemListFilter& filter() const { return *Find("filter")->GetComponent<ItemListFilter>(); }

    Ref<SceneObject> root;
    Ref<ItemListFilterSortDialog> dialog;
    int closed = 0;
};

TEST_F(FilterSortDialogTest, EachToggleStoresItsFlagAtOnceAndTheAllToggleFollows) {
    // -1 has every bit set, so each toggle starts on.
    FiltersHub().filters.unitCatalogFilter = -1;
    OpenOn(ViewMode::UnitCatalog);
    EXPECT_TRUE(ToggleOf("all")->isOn());
    EXPECT_TRUE(ToggleOf("attr0")->isOn());
    Flip("attr0");
    // The first flip also replaces the stored -1 by the bits of this list. The two values differ
    // by 54590 - 54588 = 2, which is the bit of attr0, and with it back the all toggle turns on
    // again.
    EXPECT_EQ(FiltersHub().filters.unitCatalogFilter, 54588);
    EXPECT_FALSE(ToggleOf("all")->isOn());
    Flip("attr0");
    EXPECT_EQ(FiltersHub().filters.unitCatalogFilter, 54590);
    EXPECT_TRUE(ToggleOf("all")->isOn());
    // Only R, SR and SSR are offered; the type group is, the area-fight groups are not.
    EXPECT_THAT((std::array{Shown("rar0"), Shown("rar1"), Shown("rar2"), Shown("rar3"), Shown("rar4"), Shown("rar5"),
                            Shown("rar6"), Shown("rar7")}),
                testing::ElementsAre(false, false, true, false, true, false, true, false));
    EXPECT_TRUE(Shown("typesGroup"));
    EXPECT_FALSE(Shown("weaponsGroup"));
    EXPECT_FALSE(Shown("resonanceGroup"));
}

TEST_F(FilterSortDialogTest, ClearingAllInTheLeaderListClearsEveryBitOfItsAllValue) {
    OpenOn(ViewMode::PartyLeaderEdit);
    EXPECT_TRUE(Shown("weaponsGroup"));
    filter().OnClickReleaseFilter();
    // Comparing the whole value with 0 also catches a bit that is part of the list's all value but
    // has no toggle in view.
    EXPECT_EQ(FiltersHub().filters.areafightLeaderPartyEditFilter, 0);
    EXPECT_TRUE(ToggleOf("none")->isOn());
    filter().OnClickAllFilter();
    EXPECT_EQ(FiltersHub().filters.areafightLeaderPartyEditFilter, Flg::AreaFightLeaderAll);
}

TEST_F(FilterSortDialogTest, TheSupporterListSkipsTheWeaponBitsForItsAbilityGroups) {
    OpenOn(ViewMode::PartySupportEdit);
    EXPECT_FALSE(Shown("weaponsGroup"));
    EXPECT_TRUE(Shown("resonanceGroup"));
    // The flags are read from the items themselves: if the bits of the hidden weapons group were
    // not stepped over, these two would report other flags.
    EXPECT_EQ(Find("res0")->GetComponent<UnitFilterItem>()->filter(), Flg::FormationResonanceAbility);
    EXPECT_EQ(Find("abi4")->GetComponent<UnitFilterItem>()->filter(), Flg::EsquillAbility);
}

TEST_F(FilterSortDialogTest, TheSortTabOffersTheListsKeysAndSavesTheChoice) {
    dialog->SetUnitData(ViewMode::PracticeMatchFriend, {});
    std::vector<int> offered;
    // Probing the whole run from key0 to key20 makes the check fail on a key too many as well as
    // on a missing one.
    for (int key = 0; key <= 20; ++key) {
        if (Shown("key" + std::to_string(key))) {
            offered.push_back(key);
        }
    }
    EXPECT_THAT(offered, testing::ElementsAre(8, 20));
    EXPECT_FALSE(Shown("typesGroup")) << "an item view has no type group";

    // The same dialog is set up a second time, so the keys and the choice of the previous list
    // must give way to those of the new one.
    dialog->SetUnitData(ViewMode::UnitPictureBook, {});
    EXPECT_TRUE(ToggleOf("key13")->isOn()) << "the book's default key";
    Find("sort")->GetComponent<ItemListSort>()->OnDescending();
    // Descending is saved as 1, the value the list functions of FilterSortUtil take as their order
    // argument. The key is saved apart from it, under the number in the node's name.
    EXPECT_EQ(SaveData::Get().GetSortOrder(SortedList::UnitPictureBook), 1);
    Flip("key4");
    EXPECT_EQ(SaveData::Get().GetSort(SortedList::UnitPictureBook), 4);
}

TEST_F(FilterSortDialogTest, TheTabOfThePanelInViewIsOn) {
    // No panel is chosen here, which shows that a unit list starts on sorting.
    dialog->SetUnitData(ViewMode::UnitCatalog, {});
    EXPECT_TRUE(Shown("sort"));
    EXPECT_TRUE(ToggleOf("sortTab")->isOn());
    EXPECT_FALSE(ToggleOf("filterTab")->isOn());
    dialog->OnClickFilter();
    EXPECT_TRUE(Shown("filter"));
    EXPECT_FALSE(Shown("sort"));
    // The panels are switched through the dialog and not by flipping a tab, so the dialog itself
    // has to bring both tab toggles into line.
    EXPECT_FALSE(ToggleOf("sortTab")->isOn());
    EXPECT_TRUE(ToggleOf("filterTab")->isOn());
    dialog->OnClickSort();
    EXPECT_TRUE(ToggleOf("sortTab")->isOn());
    EXPECT_FALSE(Shown("filter"));
}

TEST_F(FilterSortDialogTest, AnItemListOpensOnItsFilterAlone) {
    // Item lists go in through SetItemData, and the filter panel must be in view without a call to
    // OnClickFilter.
    dialog->SetItemData(ViewMode::LaboItems, {});
    EXPECT_TRUE(Shown("filter"));
    EXPECT_FALSE(Shown("sort"));
    EXPECT_FALSE(Shown("tabs"));
    EXPECT_FALSE(Shown("typesGroup"));
}

} // namespace
} // namespace drevan
