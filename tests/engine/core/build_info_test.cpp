/*
 * Looks inside both directories for a file each must hold, so a wrong path fails.
 */
#include "engine/core/build_info.h"

#include <gtest/gtest.h>

namespace drevan {

TEST(BuildInfo, FindsTheCheckoutAndThePrograms) {
    EXPECT_TRUE(exists(BuildInfo::SourceDirectory() / "CMakePresets.json"));
    EXPECT_TRUE(exists(BuildInfo::ProgramDirectory() / "engine-tests"));
}

} // namespace drevan
