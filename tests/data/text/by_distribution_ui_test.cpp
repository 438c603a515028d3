#include <gtest/gtest.h>

#include "support/ui_fixture.h"

namespace drevan {
namespace {

class ByDistribution : public UiFixture {};

// The game is the international distribution, the second of the two.
TEST_F(ByDistribution, AnObjectShowsOnlyWhereItsDistributionIsTicked) {
    struct Case {
        std::string codes;
        bool shown;
    };
    const Case cases[] = {
        {"false true", true},
        {"true false", false},
        {"true true", true},
        {"false false", false},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> panel = Build("<Panel><ByDistributionUI m_CountryCodes='" + c.codes + "'/></Panel>");
        EXPECT_EQ(panel->active(), c.shown) << c.codes;
    }
}

} // namespace
} // namespace drevan
