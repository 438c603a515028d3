/*
 * Checks that a matching answered with an empty list of opponents ends there. Each test sets the
 * server's answer, starts the matching from its page, lets the requests settle and then looks at
 * the last address asked for, which a further request would have replaced.
 */
#include "api/gateway.h"
#include "areafight/area_fight_pages.h"
#include "home/hub/home_manager.h"
#include "invasion/event_fixture.h"
#include "invasion/server/pvp_data.h"
#include "pvp/pvp_data_info.h"
#include "pvp/pvp_pages.h"

namespace drevan {
namespace {

/// A matching that brings nobody to fight starts nothing, where the first opponent would have been taken.
class EmptyMatching : public EventFixture {
protected:
    EmptyMatching() {
        // A running PvP must be in the state before Apply, and SetCurrentPvPInfo comes after it,
        // so that it has one to pick when the pages are made.
        state.pvp.emplace();
        state.pvp->push_back(
            std::make_shared<PvpData>(PvpData{.pvpId = 1, .expireUtcTime = TimeManager::PermanentTime}));
        Apply();
        PvP().SetCurrentPvPInfo();
        hub = SceneObject::Create("hub")->AddComponent<HomeManager>();
        pvp = SceneObject::Create("pvp")->AddComponent<PvPPages>();
        areaFight = SceneObject::Create("areaFight")->AddComponent<AreaFightPages>();
    }

    Ref<HomeManager> hub;
    Ref<PvPPages> pvp;
    Ref<AreaFightPages> areaFight;
};

TEST_F(EmptyMatching, APracticeBattleWithoutOpponentsAsksForNoToken) {
    Answer("pvp/matching", R"("opponents":[])");
    pvp->SelectExercisesBattle();
    Settle();
    EXPECT_EQ(QvApi::lastUrl(), "pvp/matching");
    // The opponent still has the id 0, so nothing was taken from the empty list.
    EXPECT_EQ(PvP().pvpOpponentData.userId, 0);
}

TEST_F(EmptyMatching, AnAreaFightWithoutOpponentsStartsNothing) {
    Answer("areafight/matching", R"("opponents":[])");
    areaFight->RequestAreaFightMatching();
    Settle();
    EXPECT_EQ(QvApi::lastUrl(), "areafight/matching");
}

} // namespace
} // namespace drevan
