/*
 * Writes, replaces and reads whole files, then provokes failures, with a temporary directory for
 * each test.
 */
#include "engine/core/files.h"

#include <gtest/gtest.h>

namespace drevan {

TEST(Files, WritesWholeFilesAndMakesTheirFolders) {
    const TemporaryDirectory folder;
    const auto path = folder.path() / "a/b/file";
    const std::string large(200'000, '\0');
    WriteFileAtomic(path, large);
    EXPECT_EQ(ReadFile(path), large);
    // Replacing 200,000 bytes with none shows that no old content remains.
    WriteFileAtomic(path, "", Durability::Disk);
    EXPECT_EQ(ReadFile(path), "");
}

TEST(Files, FailuresAreReportedAndLeaveNothingBehind) {
    const TemporaryDirectory folder;
    create_directory(folder.path() / "taken");
    EXPECT_THROW(WriteFileAtomic(folder.path() / "taken", "x"), std::system_error);
    // The one entry left is the folder "taken" itself, so the failed write left no partial file
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_THROW(ReadFile(folder.path() / "taken"), std::system_error);
    EXPECT_EQ(TryReadFile(folder.path() / "missing"), std::nullopt);
}

} // namespace drevan
