/*
 * Plays the ability pop-up plate and the paralysis text of the battle screen frame by frame and
 * reads back from the scene what is on show. A pop-up test queues triggered abilities on a unit's
 * waiting list, lets the plate take them from it, and compares the labels of the three slots. The
 * plate keeps its turn and its timing between calls, so the frame counts within a test add up. The
 * paralysis tests schedule a text and count the displays that live under its plate.
 */
#include "battle/actors/battle_unit_fixture.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/condition_fixture.h"
#include "battle/hud/ability_pop_up.h"
#include "battle/presentation/effects_fixture.h"
#include "battle/presentation/productions/status_disp.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/text.h"
#include "units/attachments/attachment_icon.h"
#include "units/attachments/attachment_info.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class AbilityPopUps : public BattleUnitFixture, protected ConditionRows {
protected:
    void SetUp() override {
        plate = Resources::Load<ObjectTemplate>("battle/hud/ability_pop_up")->Instantiate(field);
        popUps = plate->GetComponent<AbilityPopUp>();
        unit = Add(PlayerSide::First, PartyPosType::Leader);
        Step();
    }

    /// Queues a triggered buff for display, named by the attachment `attachmentId`.
    std::shared_ptr<BattleActorCondition::AbilityContent> Queue(int attachmentId, const std::string& name) {
        // The label comes from this row, so its id has to match the ParentAbilityID set below.
        // Queue(501, "Keen Edge") makes attachment 501 and ability 93501.
        MasterData().attachmentInfos.Put(
            FromJson<AttachmentInfo>(fmt::format(R"({{"id": {}, "type": 2, "name": "{}"}})", attachmentId, name)));
        const auto ability =
            PutAbility(93000 + attachmentId, AbilityInfo::Kind::Buff, AbilityTriggerKind::Always, "10", {2, 2, 0});
        auto content = std::make_shared<BattleActorCondition::AbilityContent>(unit, ability, 3, true, 0, 1.0f);
        content->ParentAbilityID = attachmentId;
        // Goes straight onto the list that UpdateAbility empties, so no trigger has to happen in
        // the battle first.
        unit->battleActorCondition().GetWaitAbilityContentPlay().push_back(content);
        return content;
    }

    /// Frames of the plate, with the state of the battle.
    void Frames(int count, bool held = false) {
        for (int i = 0; i < count; ++i) {
            // The plate is updated before the engine steps, so an ability queued before Frames(1)
            // is on show when that call returns. `held` plays the part of a running skill.
            popUps->UpdateAbility(*unit, held, false);
            Step();
        }
    }

    /// The label of each slot that shows; "-" for one that does not.
    std::vector<std::string> Slots() const {
        std::vector<std::string> slots;
        for (int i = 0; i < 3; ++i) {
            const Ref<SceneObject> slot = plate->FindInTree("pop" + std::to_string(i));
            slots.push_back(
                slot->active() ? slot->FindInTree("popText" + std::to_string(i))->GetComponent<Text>()->text() : "-");
        }
        return slots;
    }

    Ref<SceneObject> plate;
    Ref<AbilityPopUp> popUps;
    Ref<BattleActor> unit;
};

TEST_F(AbilityPopUps, TriggersInOneFrameShowHalfASecondApartInTurnThroughTheSlots) {
    Queue(501, "Keen Edge");
    Queue(502, "Iron Skin");
    Queue(503, "Swift Step");
    Queue(504, "Fourth");
    Frames(1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Keen Edge", "-", "-"}));
    EXPECT_TRUE(popUps->IsPlayingAbility());
    // Frame 21 in all: the second ability is still waiting. It is up by frame 33 and the third by
    // frame 64.
    Frames(20);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Keen Edge", "-", "-"}));
    Frames(12);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Keen Edge", "Iron Skin", "-"}));
    Frames(31);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Keen Edge", "Iron Skin", "Swift Step"}));
    // Each lasts as long as its fade; the fourth comes back to the first slot.
    Frames(120);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_FALSE(popUps->IsPlayingAbility());
    EXPECT_TRUE(unit->battleActorCondition().GetWaitAbilityContentPlay().empty());
}

TEST_F(AbilityPopUps, EachSlotMakesItsAttachmentIconOnceAndShowsItWithTheLabel) {
    // Inactive objects count too, so an icon in a slot that has faded is still found and a second
    // one made for that slot would show.
    const auto icons = [&] { return plate->GetComponentsInTree<AttachmentIcon>(Include::Inactive); };
    EXPECT_TRUE(icons().empty());
    Queue(501, "Keen Edge");
    Frames(1);
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_TRUE(icons()[0]->object().activeInHierarchy());
    // The slot's fade ends, the pop-ups go round, and the first slot shows its own icon again.
    for (int id : {502, 503, 504}) {
        // Each round plays the ability queued in the round before, so the last one, 504, needs the
        // extra 31 frames after the loop. Four pop-ups over three slots leave three icons.
        Frames(31);
        Queue(id, "Next");
    }
    Frames(31);
    EXPECT_EQ(icons().size(), 3u);
}

TEST_F(AbilityPopUps, ASkillHidesThemAtOnceAndTheQueueWaitsForItsEnd) {
    Queue(511, "Keen Edge");
    Queue(512, "Iron Skin");
    Frames(1);
    Frames(1, true);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_FALSE(popUps->IsPlayingAbility());
    Frames(60, true);
    // The first ability left the queue when it was shown, and the hold cut it short. The second
    // has not been touched.
    EXPECT_EQ(unit->battleActorCondition().GetWaitAbilityContentPlay().size(), 1u);
    Frames(1);
    // The next ability comes on the first free frame, and in the second slot: hiding the plate
    // does not set the turn back to the first.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "Iron Skin", "-"}));
}

TEST_F(AbilityPopUps, AnInactiveAbilityIsDroppedAndTheNextPlaysOnTheNextFrame) {
    // The spent ability takes up one frame but neither a slot nor the half-second wait, so the
    // next one still lands in the first slot.
    Queue(521, "Spent")->ChengeIsActive(false);
    Queue(522, "Iron Skin");
    Frames(1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_FALSE(popUps->IsPlayingAbility());
    Frames(1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Iron Skin", "-", "-"}));
}

TEST_F(AbilityPopUps, HidingThePlateMidwayLeavesNoMarkBehind) {
    Queue(531, "Keen Edge");
    Frames(1);
    plate->SetActive(false);
    // No frame runs between the hiding and this check, so the mark has to be cleared by the
    // deactivation itself.
    EXPECT_FALSE(popUps->IsPlayingAbility());
}

/// The paralysis text of a plate, with the battle's effects loaded.
struct ParalysisTexts : EffectsFixture {
    ParalysisTexts() {
        plate = Resources::Load<ObjectTemplate>("battle/hud/paralysis_text")->Instantiate(screen->object());
        text = plate->GetComponentInTree<ParalysisText>(Include::Inactive);
    }

    int Frames(int count) {
        for (int i = 0; i < count; ++i) {
            text->UpdateStateEffect();
            engine.Step();
        }
        // Counts the texts that exist, hidden ones included, so one that had played but was not
        // destroyed would still be in the number.
        return int(plate->GetComponentsInTree<StatusDisp>(Include::Inactive).size());
    }

    Ref<SceneObject> plate;
    Ref<ParalysisText> text;
};

TEST_F(ParalysisTexts, TheTextStartsOnTheThirtyFirstFrameAndGoesOnceItHasPlayed) {
    text->Schedule();
    EXPECT_EQ(Frames(30), 0);
    EXPECT_TRUE(text->IsWaiting());
    // Thirty frames of waiting came before, so this is the thirty-first.
    EXPECT_EQ(Frames(1), 1);
    EXPECT_FALSE(text->IsWaiting());
    EXPECT_EQ(text->PlayingCount(), 1u);
    // A new paralysis while one plays adds a second text; each is destroyed and let go when it has played.
    text->Schedule();
    EXPECT_EQ(Frames(31), 2);
    EXPECT_EQ(text->PlayingCount(), 2u);
    EXPECT_EQ(Frames(300), 0);
    EXPECT_EQ(text->PlayingCount(), 0u);
}

} // namespace
} // namespace drevan
