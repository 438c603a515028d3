/*
 * Tests where the engine keeps its files and what survives rough treatment: preferences in an
 * SQLite store with a write-ahead journal, and settings in a text file. A test typically opens a
 * folder through Paths, makes an Engine and uses Preferences; several then make another engine to
 * see what was kept. Kills and a full disk are played out in the forked child of a death test, so
 * that the parent can go on and examine the files. The fixture closes the folder after each test.
 */
#include "engine/core/files.h"
#include "engine/scene/engine.h"
#include "engine/storage/paths.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "support/damaged_files.h"

#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace drevan {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    // Runs before the members are destroyed, so the paths are closed while the temporary folder
    // still exists, and the next test starts with none open.
    ~Storage() override { Paths::Close(); }

    TemporaryDirectory folder;
    const fs::path data = folder.path() / "data";
};

TEST_F(Storage, FoldersFollowXdgAndAreOwnerOnly) {
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder.path() / "cache").c_str(), 1);
    Paths::Open();
    // Paths reads the variables when it opens, so they can go before the engine starts and do not
    // leak into other tests.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");

    const Engine engine;
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(equivalent(Paths::Cache(), folder.path() / "cache/drevan"));
    EXPECT_EQ(status(data / "drevan").permissions(), fs::perms::owner_all);
    // The journal holds the same values as the store and has to be just as private. It is checked
    // while the engine is still running, since a clean close removes it.
    for (const char* file : {"preferences.sqlite", "preferences.sqlite-wal"}) {
        EXPECT_EQ(status(data / "drevan" / file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(Storage, PreferencesEndWithTheEngineUnlessAFolderIsOpen) {
    // With no folder open, the second engine must not see what the first one stored.
    for (int run = 0; run < 2; ++run) {
        const Engine engine;
        EXPECT_FALSE(Preferences::Has("key"));
        Preferences::SetString("key", "value");
    }
}

TEST_F(Storage, ClosingTheStoreFoldsItsJournalIntoTheFile) {
    // So that a journal lost or damaged after the game's end costs nothing.
    Paths::Open(data);
    {
        const Engine engine;
        Preferences::SetString("kept", "in the file");
    }
    // SQLite deletes the journal when the last connection closes cleanly, having copied its
    // contents into the main file.
    EXPECT_FALSE(fs::exists(data / "preferences.sqlite-wal"));
    const Engine engine;
    EXPECT_EQ(Preferences::GetString("kept"), "in the file");
}

TEST_F(Storage, PreferencesSurviveAKill) {
    // A quote, an SQL comment, a zero byte and a byte that is not valid UTF-8. The length is given
    // because the zero byte would otherwise end the string early.
    const std::string awkward("'; --\0\xFF", 7);
    Paths::Open(data);
    // Runs in the child process. SIGKILL cannot be caught, so no destructor or closing step gets
    // to run, and what the parent reads later has come from the disk.
    const auto writeAndDie = [&] {
        Preferences::SetInt("wiped", 1);
        Preferences::DeleteAll();
        Preferences::SetString(awkward, awkward);
        Preferences::SetString("digits", "12");
        Preferences::SetString("empty", "");
        // The key changes its type from text to number, and the later value has to replace the
        // earlier one, not stand beside it.
        Preferences::SetString("number", "replaced");
        Preferences::SetInt("number", -5);
        Preferences::SetInt("deleted", 1);
        Preferences::Delete("deleted");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Engine engine;
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    // Text made of digits is not converted: asked for as a number, it gives the fallback.
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    // An empty text counts as a stored value, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetInt("number"), -5);
    EXPECT_FALSE(Preferences::Has("deleted"));
    EXPECT_FALSE(Preferences::Has("wiped"));
}

TEST_F(Storage, ADamagedPreferenceFileIsSetAside) {
    const std::string rubbish(5000, 'x');
    WriteFileAtomic(data / "preferences.sqlite", rubbish);
    Paths::Open(data);
    for (int run = 0; run < 2; ++run) {
        const Engine engine;
        // The first run finds no setting in the fresh store and gets 0, and the second gets the 1
        // that the first stored. The replacement store is therefore kept and not set aside in its
        // turn.
        EXPECT_EQ(Preferences::GetInt("runs"), run);
        Preferences::SetInt("runs", run + 1);
        // Found once, as the store opens, and named for that run alone.
        ASSERT_EQ(Preferences::DamagedCopy().has_value(), run == 0);
        if (run == 0) {
            EXPECT_EQ(ReadFile(*Preferences::DamagedCopy()), rubbish);
        }
    }
}

TEST_F(Storage, ADamagedStoreIsFoundAndSetAsideWithItsJournal) {
    const auto journalOf = [](const fs::path& folder) { return folder / "preferences.sqlite-wal"; };
    struct Damage {
        const char* name;
        /// Ended by a kill, with the last writes in the journal alone, or closed.
        bool killed;
        std::function<void(const fs::path& folder)> damage;
        bool found;
        /// Whether the last setting is still there: none where it depends on where the damage fell.
        std::optional<bool> kept;
    };
    // An emptied file counts as damage, though SQLite itself would take it for a new database. A
    // deleted file is noticed by the journal left behind. With a journal of noise, damage is
    // reported and yet the last value survives, as it is in the main file already.
    const Damage damages[] = {
        {"closed", false, [](const fs::path&) {}, false, true},
        {"closed, journal deleted", false, [&](const fs::path& f) { fs::remove(journalOf(f)); }, false, true},
        {"closed, emptied", false, [](const fs::path& f) { fs::resize_file(f / "preferences.sqlite", 0); }, true,
         false},
        {"killed", true, [](const fs::path&) {}, false, true},
        // Every write is in the file once it returns, and the journal holds nothing after it: where the last write
        // lay in the journal alone, a journal deleted or cut after a kill lost it without a word.
        {"killed, journal deleted", true, [&](const fs::path& f) { fs::remove(journalOf(f)); }, false, true},
        {"killed, journal cut", true,
         [&](const fs::path& f) { fs::resize_file(journalOf(f), fs::file_size(journalOf(f)) / 2); }, false, true},
        {"killed, journal of noise", true, [&](const fs::path& f) { FillWithNoise(journalOf(f)); }, true, true},
        {"killed, file deleted", true, [](const fs::path& f) { fs::remove(f / "preferences.sqlite"); }, true, false},
        {"killed, emptied with the journal kept", true,
         [](const fs::path& f) { fs::resize_file(f / "preferences.sqlite", 0); }, true, false},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each case has a folder of its own, so nothing set aside by one is seen by the next.
        const fs::path place = folder.path() / damage.name;
        Paths::Open(place);
        {
            const Engine engine;
            // Stored and closed cleanly before the last write of 20, so that an older state can be
            // told from a lost one: 40 would mean that the last write is missing, and the fallback
            // of 100 that everything is.
            Preferences::SetInt("volume", 40);
        }
        const auto turnDown = [] {
            Preferences::SetInt("volume", 20);
            std::raise(SIGKILL);
        };
        if (damage.killed) {
            EXPECT_EXIT(turnDown(), testing::KilledBySignal(SIGKILL), "");
        } else {
            const Engine engine;
            Preferences::SetInt("volume", 20);
        }
        damage.damage(place);
        // Read after the damage but before the engine opens the store and moves the files aside. A
        // missing main file is read as empty, on both sides of the comparison, while a missing
        // journal has to be missing beside the copy as well.
        const std::string file = TryReadFile(place / "preferences.sqlite").value_or("");
        const auto journal = TryReadFile(journalOf(place));

        const Engine engine;
        const auto aside = Preferences::DamagedCopy();
        EXPECT_EQ(aside.has_value(), damage.found);
        if (aside) {
            EXPECT_EQ(aside->parent_path(), place);
            // The damaged files themselves, as they were.
            EXPECT_TRUE(TryReadFile(*aside).value_or("") == file);
            EXPECT_TRUE(TryReadFile(aside->string() + "-wal") == journal);
        }
        if (damage.kept) {
            EXPECT_EQ(Preferences::GetInt("volume", 100) == 20, *damage.kept);
        }
        // The store in use takes writes, and the next opening finds nothing wrong.
        EXPECT_NO_THROW(Preferences::SetInt("volume", 30));
        Paths::Close();
    }
}

TEST_F(Storage, ALinkToItselfInPlaceOfTheStoreIsNamedAndRefusesWrites) {
    fs::create_directories(data);
    // The target is relative and so resolves to the link itself. Following it goes round in a
    // circle, and the system refuses to open it.
    fs::create_symlink("preferences.sqlite", data / "preferences.sqlite");
    Paths::Open(data);
    const Engine engine;
    EXPECT_EQ(Preferences::UnusableFile(), data / "preferences.sqlite");
    EXPECT_THROW(Preferences::SetInt("a", 1), Preferences::Refused);
}

TEST_F(Storage, AFolderThatCannotBeMadeIsNamedAndItsStoreRefusesWrites) {
    // A plain file stands where a parent folder is needed, so the folder cannot be created,
    // whatever the user's permissions.
    WriteFileAtomic(folder.path() / "file", "not a folder");
    const fs::path inside = folder.path() / "file" / "drevan";
    Paths::Open(inside);
    EXPECT_EQ(Paths::Data(), fs::weakly_canonical(inside));
    EXPECT_EQ(Paths::Cache(), fs::weakly_canonical(inside / "cache"));

    const Engine engine;
    EXPECT_EQ(Preferences::GetInt("a", 7), 7);
    EXPECT_THROW(Preferences::SetInt("a", 1), Preferences::Refused);
    // The refused write must leave no trace in memory either: the fallback is still the answer.
    EXPECT_EQ(Preferences::GetInt("a", 7), 7);
}

TEST_F(Storage, SettingsAreLiteralAndCanBeOverridden) {
    // Read before the folder is opened, to compare later with a setting that the file does not
    // mention.
    const std::string keptDefault = Settings::Get("api.iv");
    WriteFileAtomic(data / "settings.conf",
                    "# comment\r\n\r\n api.key = a#b=$c;\"\\0123456 \r\nlocalHash.key = longer\n");
    Paths::Open(data);
    // Spaces around the value and the carriage return are dropped, and the rest is taken as it
    // stands: the first = ends the name, while later =, #, quotes and backslashes belong to the
    // value. Its 16 characters match the length of the default key.
    EXPECT_EQ(Settings::Get("api.key"), "a#b=$c;\"\\0123456");
    EXPECT_EQ(Settings::Get("localHash.key"), "longer");
    EXPECT_EQ(Settings::Get("api.iv"), keptDefault);
    EXPECT_THROW(Settings::Get("api.nothing"), std::out_of_range);
}

TEST_F(Storage, DefaultKeysFitTheirCiphers) {
    for (const auto& [name, length] : {std::pair<std::string, size_t>{"api", 16}, {"save", 16}, {"stateFile", 32}}) {
        EXPECT_EQ(Settings::Get(name + ".key").size(), length) << name;
        EXPECT_EQ(Settings::Get(name + ".iv").size(), length) << name;
    }
}

TEST_F(Storage, ABadSettingNamesItsLineButNotItsValue) {
    using testing::HasSubstr;
    // A cipher's key or IV of the wrong length too, which would fail only when first used.
    for (const char* text :
         {"\napi.kye = secret", "\nsecret", "\nsave.key = secret", "\napi.iv = secretsecretsecret"}) {
        WriteFileAtomic(data / "settings.conf", text);
        EXPECT_THAT([&] { Paths::Open(data); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                    HasSubstr("settings.conf:2"), testing::Not(HasSubstr("secret")))));
    }
}

// A disk that fills up mid-write: a store that cannot grow says why, and what it held before is kept whole.
TEST_F(Storage, AFullDiskFailsClearlyAndKeepsWhatWasSaved) {
    Paths::Open(data);
    const fs::path state = data / "state.bin";
    {
        const Engine engine;
        // Written before any limit is set; this is the value that has to outlast the failed write.
        Preferences::SetString("slot", "before");
    }
    WriteFileAtomic(state, "before");
    const auto fillTheDisk = [&] {
        // Opened before the limit is set, so that the large write is what fails and not the
        // opening.
        const Engine engine;
        const std::string large(1 << 20, 'x');
        // Going over the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error that the code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // No file may grow beyond 64 KiB, against a value of 1 MiB. The limit holds for the child
        // process alone.
        const rlimit limit{64 << 10, 64 << 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string failures;
        try {
            Preferences::SetString("slot", large);
        } catch (const std::runtime_error& error) {
            failures += error.what();
        }
        try {
            WriteFileAtomic(state, large);
        } catch (const std::system_error& error) {
            failures += error.what();
        }
        // The death test matches what the child writes to its error output: both messages first,
        // then after the bar the stored value, which must still read "before" in the same session.
        std::fprintf(stderr, "%s|%s", failures.c_str(), Preferences::GetString("slot").c_str());
        // Not std::exit: run after other tests, the forked child has copies of what their threads left, such as a
        // graphics driver's, and tearing those down crashes it.
        std::_Exit(0);
    };
    EXPECT_EXIT(fillTheDisk(), testing::ExitedWithCode(0),
                "The preference store failed: .*(full|I/O).*Cannot write .*state.bin.*\\|before");

    const Engine engine;
    EXPECT_EQ(Preferences::GetString("slot"), "before");
    EXPECT_EQ(ReadFile(state), "before");
    // The failed atomic write must also clear away its unfinished file.
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
    }
}

} // namespace
} // namespace drevan
