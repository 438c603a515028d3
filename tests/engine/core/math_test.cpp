/*
 * Checks rotations, number conversions, colours and random ranges, mostly where plain arithmetic
 * would give NaN, overflow or an ambiguous answer. Rotations are compared through IsNear, within a
 * small distance.
 */
#include "engine/core/math.h"
#include "engine/core/random.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST(Math, AnglesFollowTheLeftHandedConvention) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    EXPECT_THAT(ToEuler(LookAlong({1, -1, 0})), IsNear(Vec3(45, 90, 0)));
    // Angles come back between 0 and 360, so 300 does not turn into -60. At a pitch of 90, yaw and
    // roll turn about the same axis, and the roll is expected as 0.
    for (const Vec3& angles : {Vec3(0), Vec3(10, 200, 30), Vec3(300, 0, 170), Vec3(90, 40, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles));
    }
}

TEST(Math, DegenerateDirectionsGiveNoNan) {
    EXPECT_EQ(ShortestArc(kUp, Vec3(0)), kNoRotation);
    EXPECT_EQ(LookAlong(Vec3(0)), kNoRotation);
    // Opposite directions have no single shortest arc, so only where the vector ends up is
    // checked.
    EXPECT_THAT(ShortestArc(kUp, -kUp) * kUp, IsNear(-kUp));
    EXPECT_THAT(LookAlong(kUp) * kForward, IsNear(kUp));
}

TEST(Math, RoundsHalfToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(ToInt(1e20), INT32_MAX);
    EXPECT_EQ(ToInt64(-INFINITY), INT64_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
}

TEST(Math, ReadsColours) {
    EXPECT_EQ(Color::Parse("#FFB53D80")->ToHex(), "#ffb53d80");
    EXPECT_EQ(Color::Parse("#f00"), Color::Parse("RED"));
    for (const char* text : {"", "#", "#12345", "#gg0000", "#-10000", "reddish"}) {
        EXPECT_EQ(Color::Parse(text), std::nullopt) << text;
    }
}

TEST(Random, IntegerRangesExcludeTheTop) {
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(Random::Range(-1, 2));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(1, 1), 1);

    const Random::Script highest([] { return 1.0f; });
    // The width of this range does not fit in an int, and even a scripted draw of 1.0 must stay
    // below the excluded top.
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
}

} // namespace
} // namespace drevan
