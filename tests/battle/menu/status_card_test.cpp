#include "battle/actors/battle_unit_fixture.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/conditions/condition_fixture.h"
#include "battle/hud/status_icon.h"
#include "battle/menu/battle_menu_status_ui.h"
#include "engine/animation/tweens.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

/// A party card of the menu over one unit with many conditions.
class StatusCard : public BattleUnitFixture, protected ConditionRows {
protected:
    void SetUp() override {
        root = Resources::Load<ObjectTemplate>("battle/menu/status_card")->Instantiate(field);
        card = root->GetComponent<BattleMenuCharacterStatus>();
        Step();
        unit = Add(PlayerSide::First, PartyPosType::Leader);
    }

    /// Puts the first `count` kinds of the display order on the unit.
    void PutFirst(size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const ConditionKind kind = StatusIcon::kinds[i];
            const int id = 91000 + int(i) * 3;
            PutCondition(id, kind, 400 + int(i), 2, 1.2f);
            PutBuffSkill(id + 1, id, 3);
            unit->battleActorCondition().AddSkillInfo(SkillContentOf(id + 1), false);
        }
    }
    /// The slots of the kinds that apply, in display order.
    std::vector<int> Applying() const {
        std::vector<int> slots;
        for (size_t i = 0; i < StatusIcon::kinds.size(); ++i) {
            const ConditionKind kind = StatusIcon::kinds[i];
            const BattleActorCondition& conditions = unit->battleActorCondition();
            if (conditions.isInvested(kind) && (kind != ConditionKind::DefUp || conditions.IsInvestedCondition(kind))) {
                slots.push_back(int(i));
            }
        }
        return slots;
    }
    /// The fade of the first icon shown reaches its end.
    void EndFade() {
        const std::vector<int> shown = card->ShownIconSlots();
        ASSERT_FALSE(shown.empty());
        const auto tweens = root->GetComponentsInTree<AlphaTween>(Include::Inactive);
        tweens.at(size_t(shown.front()))->onFinished();
    }

    std::shared_ptr<const StatusIconSprite> icons = Resources::Load<StatusIconSprite>("Param/StatusIconSprite");
    Ref<SceneObject> root;
    Ref<BattleMenuCharacterStatus> card;
    Ref<BattleActor> unit;
};

TEST_F(StatusCard, MoreThanEighteenConditionsFadeFromPageToPageInTheDisplayOrder) {
    PutFirst(24);
    const std::vector<int> applying = Applying();
    ASSERT_GT(applying.size(), 18u) << "the fixture must overflow a page";
    card->SetData(unit, icons);
    const std::vector<int> firstPage(applying.begin(), applying.begin() + 18);
    EXPECT_EQ(card->ShownIconSlots(), firstPage);
    EXPECT_TRUE(card->isPlayingTweenAnim());

    // The first page fades out into the second, which fades in, holds, and fades out into the first again.
    EndFade();
    EXPECT_EQ(card->ShownIconSlots(), std::vector<int>(applying.begin() + 18, applying.end()));
    EndFade();
    EXPECT_EQ(card->ShownIconSlots(), std::vector<int>(applying.begin() + 18, applying.end()));
    EndFade();
    EXPECT_EQ(card->ShownIconSlots(), firstPage) << "after the last page the first comes again";

    // A refresh starts from the first page.
    EndFade();
    card->SetData(unit, icons);
    EXPECT_EQ(card->ShownIconSlots(), firstPage);
}

TEST_F(StatusCard, AFullPageShowsWithoutFadingAndABlankCardShowsItsUnitAgain) {
    PutFirst(18);
    const std::vector<int> applying = Applying();
    ASSERT_LE(applying.size(), 18u);
    card->NotSetCharacter();
    card->SetData(unit, icons);
    EXPECT_EQ(card->ShownIconSlots(), applying);
    EXPECT_FALSE(card->isPlayingTweenAnim());
    for (const Ref<Image>& image : root->GetComponentsInTree<Image>()) {
        EXPECT_TRUE(image->enabled()) << image->object().name();
    }
}

} // namespace
} // namespace drevan
