/*
 * Tests the table of tips in two states: as TipsController::CreateInstance gives it, area by area
 * and tip by tip, and as a bare TipsController has it, where asking for a random tip must still
 * call back.
 */
#include "data/text/localize.h"
#include "engine/scene/engine.h"
#include "ui/tips/tips.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

TEST(Tips, EveryAreaHasTipsAndEveryTipItsPicturesAndTexts) {
    const Engine engine;
    const auto tips = TipsController::CreateInstance();
    for (int area = 0; area < int(Tips::DispArea::Max); ++area) {
        const auto shown = tips->GetTips(Tips::ToAttr(Tips::DispArea(area)));
        EXPECT_FALSE(shown.empty()) << area;
    }
    // At least one tip must be left out of the fight area, so a filter that lets everything
    // through fails here.
    EXPECT_LT(tips->GetTips(Tips::DispAreaAttr::AreaFight).size(), tips->GetTips(Tips::DispAreaAttr::None).size());
    for (const TipsParam& tip : tips->TipsParams()) {
        for (const char* language : {"en", "ja"}) {
            Tips::ResourceLoadTips(tip.TipsNo(), language, [&](auto image) { EXPECT_TRUE(image) << tip.TipsNo(); });
        }
    }
    for (const auto& [title, explanation] : tips->TipsLoseAreaFightTexts()) {
        EXPECT_NE(Localize(title), title);
        EXPECT_NE(Localize(explanation), explanation);
    }
}

TEST(Tips, AnEmptyTableStillAnswers) {
    const Engine engine;
    int answers = 0;
    // A null image adds nothing, so the sum of 2 needs a real picture here and a call back below.
    TipsController().ResourceLoadTipsRandom(Tips::DispAreaAttr::Battle, "en", [&](auto image) { answers += !!image; });
    TipsController().ResourceLoadLoseAreaFightTipsRandom([&](const TipsTextParam&) { ++answers; });
    EXPECT_EQ(answers, 2);
}

} // namespace
} // namespace drevan
