#include "battle/actors/battle_unit_fixture.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/conditions/condition_fixture.h"
#include "battle/hud/status_icon.h"
#include "engine/animation/tweens.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class StatusIcons : public BattleUnitFixture, protected ConditionRows {
protected:
    void SetUp() override {
        row = Resources::Load<ObjectTemplate>("battle/hud/status_row")->Instantiate(field);
        icon = row->GetComponent<StatusIcon>();
        Step();
        unit = Add(PlayerSide::First, PartyPosType::Leader);
    }

    /// Puts the condition on the unit for a few turns.
    void Put(ConditionKind kind) {
        const int id = 90300 + int(kind);
        PutCondition(id, kind, 300 + int(kind), 2, 1.2f);
        PutBuffSkill(id + 1000, id, 3);
        unit->battleActorCondition().AddSkillInfo(SkillContentOf(id + 1000), false);
    }

    /// The sprites of the icons shown, slot by slot; none for a slot that is off.
    std::vector<std::shared_ptr<Sprite>> Shown() const {
        std::vector<std::shared_ptr<Sprite>> shown;
        for (const Ref<Image>& slot : row->GetComponentsInTree<Image>()) {
            if (slot->object().name().starts_with("slot")) {
                shown.push_back(slot->enabled() ? slot->sprite() : nullptr);
            }
        }
        return shown;
    }
    std::shared_ptr<Sprite> Of(ConditionKind kind) const { return icons->GetSprite(kind); }
    /// The fade of the row reaches its end.
    void EndFade() { row->GetComponentInTree<AlphaTween>()->onFinished(); }

    std::shared_ptr<const StatusIconSprite> icons = Resources::Load<StatusIconSprite>("Param/StatusIconSprite");
    Ref<SceneObject> row;
    Ref<StatusIcon> icon;
    Ref<BattleActor> unit;
};

TEST_F(StatusIcons, MoreConditionsThanSlotsFadeFromRowToRowInTheDisplayOrder) {
    using enum ConditionKind;
    for (const ConditionKind kind : {DefDown, BreakDown, AttackUp, BreakUp, AttackDown}) {
        Put(kind);
    }
    icon->UpdateCondition(unit, *icons);
    EXPECT_TRUE(icon->DispStatus());
    const std::vector<std::shared_ptr<Sprite>> first = {Of(AttackUp), Of(AttackDown), Of(BreakUp), Of(BreakDown)};
    EXPECT_EQ(Shown(), first);
    // The first row fades out and the second fades in; the conditions staying the same change nothing meanwhile.
    EndFade();
    icon->UpdateCondition(unit, *icons);
    EXPECT_EQ(icon->CurrentRowNo(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::shared_ptr<Sprite>>{Of(DefDown), nullptr, nullptr, nullptr}));
    EndFade();
    EndFade();
    EXPECT_EQ(Shown(), first);
}

TEST_F(StatusIcons, AFewConditionsStandStillAndNoneHidesTheRow) {
    using enum ConditionKind;
    icon->UpdateCondition(unit, *icons);
    EXPECT_FALSE(icon->DispStatus());
    EXPECT_EQ(Shown(), (std::vector<std::shared_ptr<Sprite>>(4, nullptr)));
    Put(AttackDown);
    Put(Bleed);
    icon->UpdateCondition(unit, *icons);
    EXPECT_EQ(Shown(), (std::vector<std::shared_ptr<Sprite>>{Of(Bleed), Of(AttackDown), nullptr, nullptr}));
    EXPECT_FALSE(row->GetComponentInTree<AlphaTween>()->enabled());
    // A kind without an icon of its own shows the stand-in.
    EXPECT_EQ(icons->GetSprite(SpGaugeUp), icons->_DummyIcon);
}

TEST_F(StatusIcons, NoActorLeavesTheRowAsItWas) {
    Put(ConditionKind::AttackUp);
    icon->UpdateCondition(unit, *icons);
    icon->UpdateCondition(nullptr, *icons);
    EXPECT_TRUE(icon->DispStatus());
}

} // namespace
} // namespace drevan
