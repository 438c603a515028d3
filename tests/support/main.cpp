#include "engine/core/clock_state.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "support/expected_errors.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <string_view>

namespace drevan {

namespace {

/// Gives every test the same random numbers and no services left over from the one before.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Random::Seed(1); }

    void OnTestEnd(const testing::TestInfo&) override {
        DestroyServices();
        ClockState::Get() = {};
    }
};

} // namespace

} // namespace drevan

int main(int argc, char** argv) {
    using namespace drevan;
    testing::InitGoogleMock(&argc, argv);
    // `--battles N`: how many battles each seed of the long battle run plays.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--battles") {
            setenv("DREVAN_BATTLES", argv[i + 1], 1);
        }
    }
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart());
    Log::SetSink([](Log::Level level, std::string_view message) {
        if (level >= Log::Level::Error) {
            ADD_FAILURE() << "unexpected error: " << message;
        }
    });
    return RUN_ALL_TESTS();
}
