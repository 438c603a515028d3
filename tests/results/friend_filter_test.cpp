/*
 * Builds the friend filter panel from inline markup and checks which rarity toggles it offers and
 * how its buttons change the filter stored in the shared hub. The stored value is a set of bits,
 * and the test reads it back straight after each call, with no confirming step between.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/toggle.h"
#include "lists/sorting/filter_sort_items.h"
#include "results/friends/friend_filter_sort_dialog.h"
#include "shell/shared_objects_filters.h"
#include "shell/shared_objects_startup.h"
#include "support/ui_fixture.h"
#include "ui/pages/modes/friend.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class FriendFilterTest : public UiFixture {
protected:
    Ref<SceneObject> Panel() {
        // The test finds rar0 to rar7 by name, so this repeat count and the test's loop have to
        // agree.
        return Build(R"(
            <Panel>
              <FriendListFilter _filterTypeItems="#attr*" _filterRarityItems="#rar*" _allSelectToggle="#all"
                  _allResetToggle="#none"/>
              <Repeat count="5"><Panel id="attr$i"><this.Toggle/><UnitFilterItem _toggle="#attr$i"/></Panel></Repeat>
              <Repeat count="8"><Panel id="rar$i"><this.Toggle/><UnitFilterItem _toggle="#rar$i"/></Panel></Repeat>
              <Panel id="all"><this.Toggle/></Panel>
              <Panel id="none"><this.Toggle/></Panel>
            </Panel>)");
    }
};

TEST_F(FriendFilterTest, TogglesChangeTheStoredFilterAtOnceAndOnlyThreeRaritiesAreOffered) {
    StartupHubPart::Create();
    const Ref<SceneObject> root = Panel();
    FriendListFilter& filter = *root->GetComponent<FriendListFilter>();
    filter.SetData(transit::Friend_ListManager);
    int shown = 0;
    for (int i = 0; i < 8; ++i) {
        shown += root->FindInTree("rar" + std::to_string(i))->active() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);

    filter.DeleteFilter(1024);
    // The filter starts full, with bits 1 to 13 set (16382), so deleting one leaves 16382 - 1024 =
    // 15358.
    EXPECT_EQ(FiltersHub().filters.friendFilter, 15358);
    filter.OnClickReleaseFilter();
    EXPECT_EQ(FiltersHub().filters.friendFilter, 0);
    filter.OnClickAllFilter();
    EXPECT_EQ(FiltersHub().filters.friendFilter, 16382);
    EXPECT_EQ(FriendFilterItem::Caption(8), "賢");
    EXPECT_EQ(FriendFilterItem::Caption(4096), "SSR");
    // The value 1 is bit 0, which lies outside the full filter, and it has no caption.
    EXPECT_TRUE(FriendFilterItem::Caption(1).empty());
}

} // namespace
} // namespace drevan
