/*
 * Checks what the invasion header tells in each mode: banners, the remaining time, the line of
 * effects and its countdowns. Tests that need boosts or another schedule change `state` first,
 * then `Apply` it and enter a mode through one of the header's setters. That setter builds
 * `bonusTextList`, of which `Line` reads the text on screen, and each engine step brings the
 * countdowns up to date. Times are compared by their beginnings where the clock may move on during
 * a test.
 */
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "invasion/boosts/boost_data.h"
#include "invasion/event_fixture.h"
#include "invasion/header/inv_header_info.h"
#include "invasion/header/invasion_header.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/area_fight_data.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"
#include "story/quests/quest_data.h"

namespace drevan {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The event's header made from its layout, over the player's invasion.
class InvasionHeaderTest : public EventFixture {
protected:
    // Made here and not in a constructor, because a fatal assertion can't be used in a
    // constructor.
    void SetUp() override {
        header = Make<InvasionHeader>("invasion/header/invasion_header");
        ASSERT_TRUE(header);
    }

    /// A boost in use of that content, ending so many seconds from now.
    void Boost(BoostCategory category, int ability, int shopId, int seconds) {
        // Goes into `state`, so it has to be called before `Apply`. The shop id later serves to
        // find the boost again in the model.
        state.itemEffects.push_back({category, ability, shopId, Now() + seconds});
    }

    static std::string BoostText(int ability, const std::string& time) {
        // The time stands last in this text, so with only the beginning of a time, such as "01:",
        // the result serves as a prefix to match.
        return Localize("HO_INV_HED_09", Localize(fmt::format("ABI_NA_{}", ability)), time);
    }

    bool Shown(const char* name) const { return header->object().FindInTree(name)->activeInHierarchy(); }
    std::string Line() const { return TextOf(header->object(), "effects"); }

    void ShowEvent() { header->SetEventData(Invasion().GetEventQuests().front(), {}, {}, {}); }

    Ref<InvasionHeader> header;
};

TEST_F(InvasionHeaderTest, TheLineTellsTheModesBoostsStillInUseEachCountingDownAndDropsOneThatEnds) {
    // One boost that has already ended, one of this mode, and one of another mode: only the second
    // may be told. Its 5,400 seconds are an hour and a half, hence "01:".
    Boost(BoostCategory::EventQuest, 43001, 1, -5);
    Boost(BoostCategory::EventQuest, 43008, 2, 5400);
    Boost(BoostCategory::Pvp, 43004, 3, 600);
    Apply();
    ShowEvent();

    const auto& lines = header->bonusTextList();
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.front(), StartsWith(BoostText(43008, "01:")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr(Localize("ABI_NA_43001")))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr(Localize("ABI_NA_43004")))));
    // The ward's own effect follows the boost in the same list.
    EXPECT_THAT(lines, Contains(Localize("HO_INV_HED_05")));

    // The countdown follows the boost every frame.
    const auto boost = Invasion().GetUsedBoostData(2);
    boost->expireTime = Now() + 7200;
    engine.Step();
    EXPECT_THAT(Line(), StartsWith(BoostText(43008, "0")));
    // A second may pass between setting the end and drawing the line, so both sides of the full
    // two hours are accepted.
    EXPECT_THAT(Line(), AnyOf(HasSubstr("02:00:00"), HasSubstr("01:59:5")));

    // Once it runs out the line is built again without it.
    boost->expireTime = Now() - 1;
    engine.Step();
    EXPECT_THAT(header->bonusTextList(), Not(Contains(HasSubstr(Localize("ABI_NA_43008")))));
    EXPECT_EQ(Line(), header->bonusTextList().front());
}

TEST_F(InvasionHeaderTest, DuringThePreparationOnlyBoostsAreToldAndThePanelShowsDashes) {
    Boost(BoostCategory::EventQuest, 43008, 1, 600);
    state.invasionSchedule.front().status = InvasionStatus::Preparation;
    Apply();
    ShowEvent();
    engine.Step();

    // `ElementsAre` with one matcher also demands that there is just one line, so the ward's
    // effect must be absent.
    EXPECT_THAT(header->bonusTextList(), ElementsAre(StartsWith(BoostText(43008, "00:"))));
    for (const char* value : {"periodValue", "countValue", "bonusValue"}) {
        EXPECT_EQ(TextOf(header->object(), value), "-") << value;
    }
    EXPECT_TRUE(Shown("notRunning"));
}

TEST_F(InvasionHeaderTest, ThePreparationNoticeReadsAsOneSentence) {
    state.invasionSchedule.front().status = InvasionStatus::Preparation;
    Apply();
    header->SetInvasionData({});
    engine.Step();
    ASSERT_TRUE(Shown("preparation"));
    // Taken from the same schedule as the header's text; it must not be empty, or the sentence
    // would be checked without its time.
    const std::string release = Invasion().GetNextInvSchedule().GetReleaseRemainingDate();
    ASSERT_FALSE(release.empty());
    EXPECT_EQ(TextOf(header->object(), "preparationValue"), "Next invasion: " + release);
}

TEST_F(InvasionHeaderTest, ThePanelShowsThePeriodAndTheSidesStanding) {
    Apply();
    header->SetEventCatalogData();
    engine.Step();
    const Ref<SceneObject> root = header->object();
    EXPECT_EQ(TextOf(root, "countValue"), std::to_string(Invasion().GetAdvantageCount()));
    EXPECT_EQ(TextOf(root, "bonusValue"), std::to_string(Invasion().GetBonusLevel()));
    EXPECT_EQ(TextOf(root, "periodValue"),
              InvasionInfo::GetConvertedRemainingTime(Invasion().GetNowInvShcedule().expireTime, false, false));
    // The caption is split over two text objects, which together have to give the whole localized
    // text.
    EXPECT_EQ(TextOf(root, "periodFirst") + TextOf(root, "periodRest"), Localize("HO_INV_COM_01"));
    EXPECT_EQ(TextOf(root, "ward"), Localize("HO_INV_COM_07", Invasion().GetSelectedWardNumber()));
    EXPECT_EQ(TextOf(root, "points"), Localize("HO_RNK_21", Invasion().invasionPoint));
    EXPECT_FALSE(Shown("notRunning"));
    // The event list tells no effects; the button beside the points leads to the rewards that they reach.
    EXPECT_FALSE(Shown("area"));
    EXPECT_TRUE(root->FindInTree("check")->GetComponent<Button>()->interactable());
}

TEST_F(InvasionHeaderTest, EachModeShowsItsBannerAndOnlySomeTellTheWardsEffect) {
    Apply();
    // One header passes through all four modes in turn, so each mode also has to take back what
    // the one before it showed. The area button appears where an action is passed for it: PvP and
    // the raid get `callback`, the event and the legions an empty one.
    PvpData pvp;
    pvp.pvpId = 1;
    RaidData raid;
    raid.bannerURL = "banner/raid_1.png";
    AreaFightData legions;
    const auto callback = [] {};
    struct Case {
        const char* mode;
        std::function<void()> enter;
        bool eventBanner, pvpBanner, areaEffect, areaButton;
    };
    const Case cases[] = {
        {"event", [&] { ShowEvent(); }, true, false, true, false},
        {"pvp", [&] { header->SetEnablePvPData(pvp, callback, {}); }, false, true, false, true},
        {"raid", [&] { header->SetRaidData(&raid, callback, {}); }, false, false, true, true},
        {"legions", [&] { header->SetAreaFightData(&legions, {}); }, false, false, false, false},
    };
    for (const Case& each : cases) {
        each.enter();
        // The effect is told either by a fixed text or by one with a value. Formatting the second
        // with an empty value leaves the part before the value, which serves as the prefix.
        const bool told = std::ranges::any_of(header->bonusTextList(), [](const std::string& line) {
            return line == Localize("HO_INV_HED_05") || line.starts_with(Localize("HO_INV_HED_02", ""));
        });
        EXPECT_EQ(Shown("banner"), each.eventBanner) << each.mode;
        EXPECT_EQ(Shown("pvpBanner"), each.pvpBanner) << each.mode;
        EXPECT_EQ(told, each.areaEffect) << each.mode;
        EXPECT_EQ(Shown("areaButton"), each.areaButton) << each.mode;
        EXPECT_EQ(header->IsOpenAreaEffect(), each.areaEffect) << each.mode;
    }
}

TEST_F(InvasionHeaderTest, ASuddenEventCountsDownInItsLargestUnitAndFallsSilentAtItsEnd) {
    Apply();
    const auto groups = Invasion().GetEventQuests();
    const auto sudden = std::ranges::find_if(groups, [](const auto& group) { return group->IsOpenSuddenEvent(); });
    ASSERT_NE(sudden, groups.end());
    QuestData& quest = *(*sudden)->questDetails.front();
    // `endIn` moves only the first window, so a second one would keep the event open.
    ASSERT_EQ(quest.releaseTimeList.size(), 1u);
    // Writes to the quest that the header's group shares, so the new end is seen without another
    // `SetEventData`.
    const auto endIn = [&](int seconds) { quest.releaseTimeList.front().expireUtcTime = Now() + seconds; };

    endIn(90);
    header->SetEventData(*sudden, {}, {}, {});
    // 90 seconds are told as a full minute, with the rest dropped; below 60 the text changes to
    // seconds.
    EXPECT_EQ(TextOf(header->object(), "period"), "Sudden event: 1m left");
    endIn(59);
    engine.Step();
    EXPECT_EQ(TextOf(header->object(), "period"), "Sudden event: 59s left");
    endIn(0);
    engine.Step();
    EXPECT_EQ(TextOf(header->object(), "period"), "");

    // A group without a sudden event tells no countdown.
    endIn(90);
    const auto plain = std::ranges::find_if(groups, [](const auto& group) { return !group->IsOpenSuddenEvent(); });
    ASSERT_NE(plain, groups.end());
    header->SetEventData(*plain, {}, {}, {});
    engine.Step();
    EXPECT_EQ(TextOf(header->object(), "period"), "");
}

TEST_F(InvasionHeaderTest, ASecondCallOfTheSameModeKeepsWhatTheFirstSet) {
    Apply();
    PvpData pvp;
    header->SetEnablePvPData(pvp, [] {}, {});
    // Carries no PvP data and no action: the type, banner and boost category have to survive from
    // the first call, while the button follows the new, empty action.
    header->SetNotPvPData({});
    EXPECT_EQ(header->questType(), QuestType::PvP);
    EXPECT_TRUE(Shown("pvpBanner"));
    EXPECT_EQ(header->boostCategory(), BoostCategory::Pvp);
    // Without a button action the area button goes.
    EXPECT_FALSE(Shown("areaButton"));
}

TEST_F(InvasionHeaderTest, WinCountBonusesLeadTheLineWithoutReplacingItsOwnTexts) {
    Apply();
    ShowEvent();
    // A copy, so that the later comparison is made with the list as it was before the bonuses
    // came.
    const std::vector<std::string> own = header->bonusTextList();
    header->SetPvPWinCountBonusData({"three wins"});
    EXPECT_EQ(Line(), "three wins");
    EXPECT_EQ(header->bonusTextList(), own);
    // An empty list takes the bonuses away, and the header's own first text returns.
    header->SetPvPWinCountBonusData({});
    EXPECT_EQ(Line(), own.front());
}

TEST_F(InvasionHeaderTest, ABoostsCountdownKeepsToItsOwnLineBehindTheWinCountBonuses) {
    Boost(BoostCategory::Pvp, 43004, 1, 600);
    Apply();
    header->SetNotPvPData({});
    ASSERT_THAT(header->bonusTextList().front(), StartsWith(BoostText(43004, "00:")));
    header->SetPvPWinCountBonusData({"three wins"});
    // The step updates the boost's countdown. Its text is first in the header's own list but no
    // longer first on screen, so writing it straight to the line would replace the bonus.
    engine.Step();
    EXPECT_EQ(Line(), "three wins");
}

} // namespace
} // namespace drevan
