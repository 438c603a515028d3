/*
 * Stores records through slots that do not name the record's type, and compares the JSON with that
 * of plain shared pointers. ClaimedTestSlot is tied to Stored by a Maker object, so its record can
 * be written, read back and fetched with As. UnclaimedTestSlot has no Maker, and its record is
 * neither written nor read.
 */
#include "engine/core/json.h"
#include "engine/core/registered_record.h"

#include <gtest/gtest.h>

namespace drevan {

REGISTERED_RECORD_SLOT(ClaimedTestSlot)
REGISTERED_RECORD_SLOT(UnclaimedTestSlot)

namespace {

struct Stored {
    int level = 0;
    std::string name;
    RECORD(Stored);
};

struct Unrelated {
    int level = 0;
    RECORD(Unrelated);
};

struct Snapshot {
    RegisteredRecord<ClaimedTestSlot> claimed;
    RegisteredRecord<UnclaimedTestSlot> unclaimed;
    RECORD(Snapshot);
};

/// What the snapshot was before its records were registered: the form in which it is stored.
struct PlainSnapshot {
    std::shared_ptr<Stored> claimed;
    std::shared_ptr<Stored> unclaimed;
    RECORD(PlainSnapshot);
};

SCHEMA(Stored, FIELDS(level, name));
SCHEMA(Unrelated, FIELDS(level));
SCHEMA(Snapshot, FIELDS(claimed, unclaimed));
SCHEMA(PlainSnapshot, FIELDS(claimed, unclaimed));

// Being at namespace scope, this is constructed before the tests run. UnclaimedTestSlot must not
// get one, or the last test fails.
const RegisteredRecord<ClaimedTestSlot>::Maker<Stored> claimedByStored;

TEST(RegisteredRecord, IsStoredAsAPointerToItsRegisteredTypeIsAndReadBack) {
    Snapshot snapshot;
    snapshot.claimed = std::make_shared<Stored>(Stored{.level = 3, .name = "north"});
    const std::string json = ToJson(snapshot);
    EXPECT_EQ(json, ToJson(PlainSnapshot{.claimed = std::make_shared<Stored>(Stored{.level = 3, .name = "north"})}));

    const auto read = FromJson<Snapshot>(json);
    const auto stored = read.claimed.As<Stored>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->level, 3);
    EXPECT_EQ(stored->name, "north");
    // Asking for another type than the stored one gives null, even though Unrelated has a field of
    // the same name.
    EXPECT_FALSE(read.claimed.As<Unrelated>());
    EXPECT_FALSE(FromJson<Snapshot>(R"({"claimed":null})").claimed);
}

TEST(RegisteredRecord, WithoutARegistrationIsWrittenEmptyAndReadsNothing) {
    Snapshot snapshot;
    snapshot.unclaimed = std::make_shared<Stored>(Stored{.level = 1});
    // The record assigned above is left out, as if the pointer were null.
    EXPECT_EQ(ToJson(snapshot), ToJson(PlainSnapshot{}));
    EXPECT_FALSE(snapshot.unclaimed.As<Stored>());

    const auto read = FromJson<Snapshot>(R"({"claimed":null,"unclaimed":{"level":1,"name":"south"}})");
    EXPECT_FALSE(read.unclaimed);
}

} // namespace
} // namespace drevan
