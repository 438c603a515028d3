/*
 * Checks that the damage tuning is loaded once and shared, then freed on unloading and loaded
 * afresh on demand.
 */
#include <gtest/gtest.h>

#include "battle/flow/data_manager.h"
#include "battle/rules/damage_calc_param.h"
#include "engine/archives/resources.h"
#include "engine/scene/engine.h"
#include "shell/shared_objects.h"

namespace drevan {
namespace {

TEST(DataManager, TheHubKeepsTheDamageTuningUntilItIsForgottenAndThenReadsItAgain) {
    const Engine engine;
    const Ref<DataManager> data = SharedObjects::Create().dataManager;
    ASSERT_TRUE(data);

    std::shared_ptr<const DamageCalcParam> first = data->LoadDamageParam();
    ASSERT_TRUE(first);
    EXPECT_EQ(data->LoadDamageParam(), first);

    const std::weak_ptr<const DamageCalcParam> forgotten = first;
    // The test's own handle must go first, since it alone would keep the object alive.
    first.reset();
    data->UnloadParams();
    Resources::ReleaseUnused();
    EXPECT_TRUE(forgotten.expired());
    EXPECT_TRUE(data->LoadDamageParam());
}

} // namespace
} // namespace drevan
