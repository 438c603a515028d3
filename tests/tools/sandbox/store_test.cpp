// What the sandbox's store keeps through a stop, a crash and damaged files, and what it says at its start.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "support/damaged_files.h"
#include "support/sandbox_process.h"

namespace drevan::sandbox {
namespace {

namespace fs = std::filesystem;

/// How a start went: what it printed, on either stream, up to its listening or its end.
struct Start {
    std::string output;
    bool listened = false;
    /// The exit code of a start that did not listen.
    int exitCode = 0;
};

/// Runs the words and reads what they print until the sandbox listens or ends; then stops it as `kill` does.
Start StartOnce(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    int pipe[2];
    EXPECT_EQ(pipe2(pipe, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    pid_t process = 0;
    EXPECT_EQ(posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);

    Start start;
    std::string line;
    for (char character = 0; !start.listened && read(pipe[0], &character, 1) == 1;) {
        start.output += character;
        line = character == '\n' ? "" : line + character;
        start.listened = line.starts_with("listening on ");
    }
    close(pipe[0]);
    if (start.listened) {
        kill(process, SIGTERM);
    }
    int status = 0;
    waitpid(process, &status, 0);
    start.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return start;
}

std::string Sandbox() {
    return BuildInfo::ProgramDirectory() / "drevan-sandbox";
}

Start StartOn(const fs::path& folder) {
    return StartOnce(
        {Sandbox(), "--port", "0", "--data-dir", folder, "--content", BuildInfo::PackedContentDirectory().string()});
}

std::string ReadAll(const fs::path& file) {
    return TryReadFile(file).value_or("");
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path Database(const fs::path& folder) {
    return folder / "sandbox.sqlite";
}

fs::path WriteAhead(const fs::path& folder) {
    return folder / "sandbox.sqlite-wal";
}

void Cut(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

/// The account's coins as they were set last before the sandbox went down.
constexpr int kLastGrant = 777'777;

struct Damage {
    const char* name;
    /// Down by a crash, with what it acknowledged in the write-ahead file, or by a stop signal.
    bool crash;
    std::function<void(const fs::path& folder)> damage;
    /// Whether the start finds the store damaged and sets it aside.
    bool found;
    /// Whether the account and its last grant are there after: none where it depends on where the damage fell.
    std::optional<bool> kept;
};

TEST(SandboxStore, KeepsWhatItAcknowledgedOrSaysItWasDamagedAndKeepsTheDamagedCopy) {
    const auto nothing = [](const fs::path&) {};
    const auto alterARecord = [](const fs::path& folder) {
        std::string bytes = ReadAll(Database(folder));
        const auto at = bytes.find(fmt::format(":{}", kLastGrant));
        ASSERT_NE(at, std::string::npos);
        bytes[at] = '#';
        WriteAll(Database(folder), bytes);
    };
    const Damage damages[] = {
        {"stopped", false, nothing, false, true},
        {"stopped, write-ahead file deleted", false, [](const fs::path& f) { fs::remove(WriteAhead(f)); }, false, true},
        {"stopped, write-ahead file of noise", false, [](const fs::path& f) { FillWithNoise(WriteAhead(f)); }, true,
         true},
        {"stopped, main file emptied", false, [](const fs::path& f) { fs::resize_file(Database(f), 0); }, true, false},
        {"stopped, main file cut", false, [](const fs::path& f) { Cut(Database(f)); }, true, {}},
        {"stopped, a record altered", false, alterARecord, true, {}},
        // Where SQLite would start an empty world beside the files it leaves.
        {"stopped, main file deleted", false, [](const fs::path& f) { fs::remove(Database(f)); }, true, false},
        // A journal that SQLite drops as it opens the store, where the look at the start could not read it.
        {"stopped, a journal of noise beside it", false,
         [](const fs::path& f) { FillWithNoise(fs::path(Database(f)) += "-journal"); }, false, true},
        {"crashed", true, nothing, false, true},
        {"crashed, write-ahead file flipped", true, [](const fs::path& f) { ChangeBytes(WriteAhead(f)); }, true, {}},
        // Commits that it acknowledged are gone, where a frame cut short alone is what a crash or a full disk leaves
        // of a commit never acknowledged: the count beside the store tells the two apart.
        {"crashed, write-ahead file cut", true, [](const fs::path& f) { Cut(WriteAhead(f)); }, true, false},
        {"crashed, write-ahead file deleted", true, [](const fs::path& f) { fs::remove(WriteAhead(f)); }, true, false},
        {"crashed, write-ahead file of noise", true, [](const fs::path& f) { FillWithNoise(WriteAhead(f)); }, true, {}},
        {"crashed, main file emptied", true, [](const fs::path& f) { fs::resize_file(Database(f), 0); }, true, {}},
        {"crashed, main file deleted", true, [](const fs::path& f) { fs::remove(Database(f)); }, true, false},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const TemporaryDirectory folder;
        std::string userId;
        {
            SandboxProcess server(folder.path());
            userId = server.PrepareAccount("new").userId;
            server.Command("use " + userId);
            server.Command(fmt::format("set coin {}", kLastGrant));
            server.Command(damage.crash ? "stop" : "end");
        }
        if (!damage.crash) {
            // A stop leaves everything in the main file.
            EXPECT_EQ(fs::exists(WriteAhead(folder.path())) ? fs::file_size(WriteAhead(folder.path())) : 0, 0u);
        }
        const bool hadWriteAhead = fs::exists(WriteAhead(folder.path()));
        damage.damage(folder.path());
        const std::string before = ReadAll(Database(folder.path()));

        const Start start = StartOn(folder.path());
        EXPECT_TRUE(start.listened) << start.output;
        const auto report = start.output.find("damaged store: ");
        EXPECT_EQ(report != std::string::npos, damage.found) << start.output;
        if (report != std::string::npos) {
            // The copy set aside is the damaged file itself, with its write-ahead file beside it.
            const fs::path aside =
                Trim(start.output.substr(report + 15, start.output.find('\n', report) - report - 15));
            EXPECT_EQ(aside.parent_path(), folder.path());
            EXPECT_EQ(ReadAll(aside), before);
            EXPECT_EQ(fs::exists(aside.string() + "-wal"), hadWriteAhead);
            EXPECT_NE(start.output.find("was damaged"), std::string::npos);
        }

        SandboxProcess again(folder.path());
        std::string coin;
        try {
            again.Command("use " + userId);
            coin = again.Command("get coin");
        } catch (const std::runtime_error&) {
            // The account is not there.
        }
        if (damage.kept) {
            EXPECT_EQ(coin == std::to_string(kLastGrant), *damage.kept) << coin;
        }
        // Whatever was kept, the store in use is sound and takes writes.
        EXPECT_NO_THROW(again.PrepareAccount("new"));
    }
}

TEST(SandboxStore, ARepairedStoreIsSoundAtTheNextStart) {
    const TemporaryDirectory folder;
    {
        SandboxProcess server(folder.path());
        server.PrepareAccount("new");
        server.Command("stop");
    }
    ChangeBytes(WriteAhead(folder.path()));
    EXPECT_NE(StartOn(folder.path()).output.find("damaged store: "), std::string::npos);
    const Start next = StartOn(folder.path());
    EXPECT_TRUE(next.listened);
    EXPECT_EQ(next.output.find("damaged"), std::string::npos) << next.output;
}

TEST(SandboxStore, TheCountBesideAStoreNeverCondemnsAnotherStoreInItsPlace) {
    const auto writeAndGo = [](const fs::path& folder, const char* how) {
        SandboxProcess server(folder);
        server.PrepareAccount("new");
        server.Command(how);
    };
    // Another store's count, higher than this one's and left by a crash.
    const TemporaryDirectory stopped, crashed;
    writeAndGo(stopped.path(), "end");
    writeAndGo(crashed.path(), "stop");
    writeAndGo(crashed.path(), "stop");
    fs::copy_file(Database(crashed.path()) += "-commits", Database(stopped.path()) += "-commits",
                  fs::copy_options::overwrite_existing);
    Start start = StartOn(stopped.path());
    EXPECT_TRUE(start.listened);
    EXPECT_EQ(start.output.find("damaged"), std::string::npos) << start.output;

    // An earlier copy of the same store, restored in its place.
    fs::copy_file(Database(stopped.path()), stopped.path() / "copy.sqlite");
    writeAndGo(stopped.path(), "end");
    fs::rename(stopped.path() / "copy.sqlite", Database(stopped.path()));
    start = StartOn(stopped.path());
    EXPECT_TRUE(start.listened);
    EXPECT_EQ(start.output.find("damaged"), std::string::npos) << start.output;
}

TEST(SandboxStore, AWriteAheadFileDeletedWhileItRunsCostsNothingInACrash) {
    // SQLite writes on to the deleted file, and a crash lost every grant since the start.
    const TemporaryDirectory folder;
    SandboxProcess server(folder.path());
    const std::string userId = server.PrepareAccount("new").userId;
    server.Command("use " + userId);
    fs::remove(WriteAhead(folder.path()));
    server.Command(fmt::format("set coin {}", kLastGrant));
    server.Command("stop");
    server.Command("start");
    EXPECT_EQ(server.TakeDamagedStore(), "");
    server.Command("use " + userId);
    EXPECT_EQ(server.Command("get coin"), std::to_string(kLastGrant));
}

TEST(SandboxStore, AWriteAheadFileCutWhileItRunsLeavesTheStoreAsItWasAtTheLastStop) {
    // SQLite goes on as if the lost frames were there: it acknowledged what came after the cut, and the stop folded
    // it all into the store without a word.
    const TemporaryDirectory folder;
    SandboxProcess server(folder.path());
    const std::string kept = server.PrepareAccount("new").userId;
    server.Command("use " + kept);
    server.Command(fmt::format("set coin {}", kLastGrant));
    server.Command("end");
    server.Command("start");
    server.PrepareAccount("new");
    fs::resize_file(WriteAhead(folder.path()), fs::file_size(WriteAhead(folder.path())) / 2);
    // Refused, where it was acknowledged and then lost.
    EXPECT_THROW(server.PrepareAccount("new"), std::runtime_error);
    server.Command("end");
    server.Command("start");
    EXPECT_NE(server.TakeDamagedStore(), "");
    server.Command("use " + kept);
    EXPECT_EQ(server.Command("get coin"), std::to_string(kLastGrant));
    EXPECT_NO_THROW(server.PrepareAccount("new"));
}

TEST(SandboxStore, WhatCannotBeOpenedIsNamedAndLeftWhereItIs) {
    // Not damage that a new store could stand in for: someone's folder, or a link to itself.
    for (const bool isLink : {false, true}) {
        const TemporaryDirectory folder;
        if (isLink) {
            fs::create_symlink("sandbox.sqlite", Database(folder.path()));
        } else {
            fs::create_directories(Database(folder.path()) / "kept");
        }
        const Start start = StartOn(folder.path());
        EXPECT_FALSE(start.listened);
        EXPECT_EQ(start.exitCode, 1);
        EXPECT_NE(start.output.find("cannot open " + Database(folder.path()).string()), std::string::npos)
            << start.output;
        EXPECT_EQ(start.output.find("damaged"), std::string::npos) << start.output;
        EXPECT_TRUE(fs::exists(fs::symlink_status(Database(folder.path()))));
    }
}

TEST(SandboxStore, AReadOnlyFolderIsRefusedAtTheStart) {
    const TemporaryDirectory folder;
    {
        SandboxProcess server(folder.path() / "data");
        server.PrepareAccount("new");
        server.Command("end");
    }
    // On a disk of its own, read-only, in a mount namespace of its own: root may write to any folder of a disk that
    // may be written.
    const std::string script = R"(mount -t tmpfs tmpfs "$1" && cp -a "$2"/. "$1" && mount -o remount,ro "$1" || exit 77
                                  exec "$3" --port 0 --data-dir "$1" --content "$4")";
    fs::create_directory(folder.path() / "disk");
    const Start start =
        StartOnce({"unshare", "--mount", "--propagation", "private", "sh", "-c", script, "sh", folder.path() / "disk",
                   folder.path() / "data", Sandbox(), BuildInfo::PackedContentDirectory().string()});
    if (start.exitCode == 77 || start.output.find("unshare:") != std::string::npos) {
        GTEST_SKIP() << "no right to mount: " << start.output;
    }
    EXPECT_FALSE(start.listened);
    EXPECT_EQ(start.exitCode, 1);
    EXPECT_NE(start.output.find("may not be written: Read-only file system"), std::string::npos) << start.output;
}

} // namespace
} // namespace drevan::sandbox
