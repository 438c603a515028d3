/*
 * Checks that the list of new quests and effects shows one row per ward, in ward order, and that
 * opening it again leaves nothing of the earlier content in view. Each test step calls Initialize
 * with quests and effects by ward, and Rows() turns the visible scene objects back into plain
 * pairs to compare.
 */
#include "data/text/localize.h"
#include "invasion/event_fixture.h"
#include "invasion/windows/result_multi_list_window.h"

namespace drevan {
namespace {

/// The list of a multi result's news, made from its layout.
class NewInfoDialogTest : public EventFixture {
protected:
    void SetUp() override {
        dialog = Make<NewInfoListDialog>("invasion/windows/results/new_info_dialog");
        ASSERT_TRUE(dialog);
        dialog->object().SetActive(true);
    }

    static InvResGainQuest Quest(int ward, int group, int expire) {
        InvResGainQuest quest;
        quest.areaNumber = ward;
        quest.questGroupId = group;
        quest.expireUtcTime = expire;
        return quest;
    }

    /// The shown rows of a section, in order, each as its ward's text and its shown entries.
    std::vector<std::pair<std::string, int>> Rows(const char* section) const {
        // Walks the section's direct children and skips hidden rows as well as children that are
        // no ward's row. An entry counts only if it is active and carries one of the two entry
        // components. The ward's text is taken from the row's first child, so a layout that puts
        // something before it breaks this reading.
        std::vector<std::pair<std::string, int>> rows;
        const Ref<SceneObject> parent = dialog->object().FindInTree(section, Include::Inactive);
        for (const Ref<SceneObject>& row : parent->children()) {
            if (!row->active() ||
                !(row->GetComponent<NewInfoListQuestItem>() || row->GetComponent<NewInfoListEffectItem>())) {
                continue;
            }
            int entries = 0;
            for (const Ref<SceneObject>& entry : row->children()) {
                entries += entry->active() && (entry->GetComponent<NewInfoQuestItemInfo>() ||
                                               entry->GetComponent<NewInfoEffectItemInfo>());
            }
            rows.emplace_back(row->children().front()->GetComponent<Text>()->text(), entries);
        }
        return rows;
    }

    Ref<NewInfoListDialog> dialog;
};

TEST_F(NewInfoDialogTest, WardsComeInOrderEachWithItsNewsAndASecondOpeningHidesWhatItNoLongerHas) {
    using Listed = std::vector<std::pair<std::string, int>>;
    const int later = Now() + 3600;
    // Ward 7 is given before ward 2, yet ward 2's row must come first, with its two quests, and
    // then ward 7's with one.
    dialog->Initialize({{7, {Quest(7, 901, later)}}, {2, {Quest(2, 902, later), Quest(2, 903, later)}}}, {}, {});
    EXPECT_TRUE(dialog->object().FindInTree("quests")->active());
    EXPECT_FALSE(dialog->object().FindInTree("effects", Include::Inactive)->active());
    EXPECT_EQ(Rows("quests"), (Listed{{Localize("HO_INV_HAR_09", 2), 2}, {Localize("HO_INV_HAR_09", 7), 1}}));

    InvResAreaEffect effect;
    effect.areaNumber = 5;
    effect.effectId = 43003;
    effect.expireUtcTime = later;
    // The second opening takes away ward 7 and one quest of ward 2. Rows() sees only what is
    // active, so a leftover row or entry would raise the counts here.
    dialog->Initialize({{2, {Quest(2, 902, later)}}}, {{5, {effect}}}, {});
    EXPECT_TRUE(dialog->object().FindInTree("effects")->active());
    EXPECT_EQ(Rows("quests"), (Listed{{Localize("HO_INV_HAR_09", 2), 1}}));
    EXPECT_EQ(Rows("effects"), (Listed{{Localize("HO_INV_HAR_09", 5), 1}}));

    dialog->Initialize({}, {{5, {effect}}}, {});
    EXPECT_FALSE(dialog->object().FindInTree("quests", Include::Inactive)->active());
}

} // namespace
} // namespace drevan
