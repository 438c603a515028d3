#include "engine/archives/object_template.h"
#include "party/swap/party_swap_chara_dialog.h"
#include "support/master_data_fixture.h"
#include "support/packed_layouts.h"
#include "support/ui_fixture.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"

namespace drevan {
namespace {

using enum PartyPosType;

/// The deck page's swap dialog as its layout builds it, open on a deck of a leader and two front units.
class DeckSwap : public UiFixture {
protected:
    DeckSwap() {
        LoadPackedMasterData(engine);
        page = layouts.Load<ObjectTemplate>("party/deck")->Instantiate(canvas->object());
        dialog = page->GetComponentInTree<PartySwapCharaDialog>(Include::Inactive);
        const int unitIds[] = {1, 2, 3};
        for (int pos = 1; pos <= 3; ++pos) {
            auto owned = std::make_shared<PlayerUnitInfo>(pos, unitIds[pos - 1], 1);
            deck->SetUnit(PartyPosType(pos), std::make_shared<CharaParam>(owned));
        }
        dialog->SetData(deck, nullptr, 0, PartyViewMode::CharaStatus);
        dialog->SetBaseData(
            PartyMode::QuestSelect, [this](int from, int to) { swaps.emplace_back(from, to); }, nullptr);
        dialog->SetOpenCallback([this] { dialog->SetActiveContent(true); });
        dialog->Open();
        engine.Step();
    }

    std::vector<int64_t> Serials() const {
        std::vector<int64_t> serials;
        for (const auto& unit : deck->units) {
            serials.push_back(unit ? unit->id : 0);
        }
        return serials;
    }

    PackedLayouts layouts;
    Ref<SceneObject> page;
    Ref<PartySwapCharaDialog> dialog;
    std::shared_ptr<PartyData> deck = std::make_shared<PartyData>(true);
    std::vector<std::pair<int, int>> swaps;
};

TEST_F(DeckSwap, ALetGoOverATargetTradesTheTwoUnits) {
    Press({375, 667});
    ASSERT_TRUE(dialog->SelectEditUnit(int(Left), 0));
    dialog->SetTargetPosIndex(int(Right));
    ASSERT_EQ(dialog->swapTargetPosIndex(), int(Right));
    dialog->SwapEditUnit(int(Left));
    EXPECT_EQ(Serials(), (std::vector<int64_t>{1, 3, 2, 0, 0, 0}));
    EXPECT_EQ(swaps, (std::vector<std::pair<int, int>>{{int(Left), int(Right)}}));
}

// Another finger or closing ends the drag without its release; the drag icon's own exit from the slot comes only
// with the next physics step, so the release that follows must not find the old target.
TEST_F(DeckSwap, ADragEndedWithoutItsReleaseLeavesNoTargetForALaterRelease) {
    Press({375, 667});
    ASSERT_TRUE(dialog->SelectEditUnit(int(Left), 0));
    dialog->SetTargetPosIndex(int(Right));
    dialog->EndSwipe();
    EXPECT_FALSE(dialog->IsDragging());
    dialog->SwapEditUnit(int(Left));
    EXPECT_EQ(Serials(), (std::vector<int64_t>{1, 2, 3, 0, 0, 0}));
    EXPECT_TRUE(swaps.empty());
}

} // namespace
} // namespace drevan
