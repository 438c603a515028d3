#include "api/time/time_manager.h"
#include "invasion/server/pvp_data.h"
#include "pvp/map/pvp_map.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/screen_fixture.h"

namespace drevan {
namespace {

using testing::ElementsAre;

/// Three icons of the campaigns 7, 8 and 7 again, each faded in and out over six frames.
class PvpCampaignIcons : public ScreenFixture {
protected:
    PvpCampaignIcons() {
        TimeManager::UpdateServerTime(kNow);
        icons = Make<PvPCampaignIconManager>(R"(
            <Panel>
              <PvPCampaignIconManager _icons="#a #b #c" _iconIds="7 8 7" _anim="#fade" _bg="#bg"/>
              <Panel id="bg"/>
              <Panel id="fade"><AllAlphaAnimation animationTime="0.1"/></Panel>
              <Panel id="a"/><Panel id="b"/><Panel id="c"/>
            </Panel>)");
    }

    static constexpr int kNow = 50'000;

    static PvpData::Campaigns Campaign(std::vector<int> ids, int release, int expire) {
        return {.pvpCampaignIdList = std::move(ids), .releaseTimeList = {{release, expire}}};
    }

    /// Which icons are shown, by their names.
    std::string Shown() const {
        std::string names;
        for (const char* name : {"a", "b", "c"}) {
            names += icons->object().FindInTree(name, Include::ActiveOnly) ? name : "";
        }
        return names;
    }

    Ref<PvPCampaignIconManager> icons;
};

// Only the campaigns that run now count, their last second included; an id that two of them share, or that two icons
// carry, puts each icon in the rotation once.
TEST_F(PvpCampaignIcons, TheRunningCampaignsIconsTakeTurnsOnceEach) {
    PvpData season;
    season.campaigns = {Campaign({8}, kNow + 1, kNow + 100), Campaign({7, 8}, kNow - 100, kNow),
                        Campaign({7}, kNow - 10, kNow + 10)};
    icons->SetData(&season);
    EXPECT_THAT(icons->dispIconIndexList(), ElementsAre(0, 2, 1));
    EXPECT_TRUE(icons->object().FindInTree("bg", Include::ActiveOnly));

    std::vector<std::string> turns = {Shown()};
    for (int frame = 0; frame < 30 && turns.size() < 5; ++frame) {
        engine.Step();
        if (Shown() != turns.back()) {
            turns.push_back(Shown());
        }
    }
    EXPECT_THAT(turns, ElementsAre("a", "c", "b", "a", "c"));
}

TEST_F(PvpCampaignIcons, OneIconFadesAgainAndNoneRunningLeavesAllHidden) {
    PvpData season;
    season.campaigns = {Campaign({8}, kNow - 1, kNow + 1)};
    icons->SetData(&season);
    int shown = 0;
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        shown += Shown() == "b";
    }
    EXPECT_EQ(shown, 30);
    EXPECT_EQ(icons->dispIndex(), 1);
    // Five fades' time on, the fade still runs: each end starts the next.
    const auto fade = icons->object().FindInTree("fade")->GetComponent<AllAlphaAnimation>();
    EXPECT_NE(fade->Process(), UIAnimation::AnimProcess::PlayEnd);

    season.campaigns = {Campaign({7, 8}, kNow + 1, kNow + 2)};
    icons->SetData(&season);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(icons->object().FindInTree("bg", Include::ActiveOnly));
    icons->SetData(nullptr);
    EXPECT_EQ(Shown(), "");
}

} // namespace
} // namespace drevan
