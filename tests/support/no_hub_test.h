#pragma once

#include <gtest/gtest.h>

#include "shell/shared_objects_exists.h"

namespace drevan {

/// For the tests of rules and records, which are handed what they read: a test whose code made the hub fails.
class NoHubTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(HubExists()) << "a test before this one left the hub behind"; }
    void TearDown() override {
        EXPECT_FALSE(HubExists()) << "the code under test made the hub, which it should not need";
    }
};

} // namespace drevan
