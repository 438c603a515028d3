/*
 * Checks the life of the effect that a reward icon plays: it hangs on the icon, resuming keeps the
 * same instance, playing again replaces it, and a new reward removes it. A dialog open in the same
 * scene hides the effect until it is closed or destroyed. The fixture finishes loading the home
 * effects before it builds the icon, and the tests step frames before they check a removal or a
 * change of visibility.
 */
#include "results/rewards/reward_icon.h"

#include "battle/presentation/effects_fixture.h"
#include "engine/archives/object_template.h"
#include "engine/effects/lumo_instance.h"
#include "engine/scene/scene.h"
#include "results/dialogs/result_dialog.h"
#include "support/packed_layouts.h"
#include "units/enums/item_kind.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class RewardIconEffect : public EffectsFixture {
protected:
    RewardIconEffect() {
        RunToEnd(engine, effects().LoadAllAsync(EffectManager::EffectType::Home));
        icon = PackedLayouts().Load<ObjectTemplate>("results/reward_icon")->Instantiate(screen->object());
        reward = icon->GetComponent<RewardIcon>();
        reward->SetData({.itemId = 0, .category = int(ItemKind::Money), .amount = 3}, {}, {}, false);
    }

    // Searched anew at each call, so a list taken earlier can be compared with what hangs under
    // the icon now.
    std::vector<Ref<LumoInstance>> Effects() const { return icon->GetComponentsInTree<LumoInstance>(); }

    Ref<SceneObject> icon;
    Ref<RewardIcon> reward;
};

TEST_F(RewardIconEffect, TheGetEffectPlaysOnTheIconIsKickedAgainOnResumeAndGoesWithTheNextReward) {
    EXPECT_FALSE(reward->IsEffectEnable());
    reward->PlayEffect();
    const auto played = Effects();
    // No frame has been stepped since PlayEffect, so the effect has to be on the icon by the time
    // that call returns.
    ASSERT_EQ(played.size(), 1u) << "the reward's get effect, on the icon and not on the row beside the others";
    EXPECT_EQ(played[0]->object().parent(), icon);
    EXPECT_EQ(played[0]->TargetTransform, icon) << "drawn where the icon shows";
    EXPECT_TRUE(played[0]->TriggerValid() != 0);
    EXPECT_TRUE(reward->IsEffectEnable());

    engine.StepFrames(5);
    reward->ResumeEffect();
    EXPECT_EQ(Effects(), played) << "resuming kicks the same effect";

    reward->PlayEffect();
    engine.Step();
    EXPECT_EQ(Effects().size(), 1u) << "playing again replaces it";

    // The item is the same and only the amount changes, from 3 to 5, yet this still counts as a
    // new reward and ends the effect.
    reward->SetData({.itemId = 0, .category = int(ItemKind::Money), .amount = 5}, {}, {}, false);
    engine.Step();
    EXPECT_TRUE(Effects().empty());
}

TEST_F(RewardIconEffect, ADialogOverThePageHidesTheEffectUntilItCloses) {
    reward->PlayEffect();
    ASSERT_EQ(Effects().size(), 1u);
    const Ref<LumoInstance> effect = Effects()[0];
    const auto dialog = SceneObject::Create("dialog", screen->object());
    // No open call is made: the component counts as an open dialog by being on an active object,
    // and deactivating that object below closes it.
    dialog->AddComponent<ResultDialog>();
    engine.Step();
    EXPECT_FALSE(effect->object().active()) << "drawn in front of the interface, it would stand over the dialog";

    dialog->SetActive(false);
    engine.Step();
    EXPECT_TRUE(effect->object().active());
    Destroy(dialog);

    // One open in a scene that lies over every other (a surviving panel) stands over none of this page's icons.
    const auto elsewhere = SceneObject::Create("dialog elsewhere");
    Scenes::KeepAcrossScenes(*elsewhere);
    elsewhere->AddComponent<ResultDialog>();
    engine.Step();
    EXPECT_TRUE(effect->object().active()) << "a dialog of another scene";

    // Gone with its object while open, it hides nothing any more.
    const auto destroyed = SceneObject::Create("destroyed dialog", screen->object());
    destroyed->AddComponent<ResultDialog>();
    engine.Step();
    // Proves that this dialog did hide the effect; without it, the check after the destruction
    // could pass for a dialog that had never counted.
    ASSERT_FALSE(effect->object().active());
    Destroy(destroyed);
    engine.StepFrames(2);
    EXPECT_TRUE(effect->object().active()) << "a dialog destroyed while it was open";
    Destroy(elsewhere);
}

} // namespace
} // namespace drevan
