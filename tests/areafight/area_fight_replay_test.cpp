#include "areafight/fight_fixture.h"

namespace drevan {
namespace {

class AreaFightSmoke : public AreaFightFightFixture {};

TEST_F(AreaFightSmoke, AFightPlaysToItsEnd) {
    AreaFightRecording recording;
    recording.hash = "5f3a9c10";
    recording.stage = 1;
    recording.player = {{1, {1, 30, 10, 0}, {{17, 20}}}, {2, {2, 30}, {}}, {3, {3, 30}, {}}};
    recording.opponent = {{1, {9, 30, 10, 0}, {}}, {2, {10, 30}, {}}, {3, {11, 30}, {}}};
    const auto outcome = recording.Play(SetupOf(recording));
    std::cout << outcome.end << " " << outcome.endTick << " " << outcome.result << " " << outcome.hashes.size() << "\n";
    EXPECT_FALSE(outcome.result.empty());
}

} // namespace
} // namespace drevan
