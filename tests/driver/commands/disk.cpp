// The disk under a client's data folder.

#include "driver/command.h"
#include "driver/journey.h"
#include "engine/core/files.h"
#include "support/damaged_files.h"
#include "support/sandbox_process.h"

#include <filesystem>

namespace drevan::drive {
namespace {

// Breaks and mends the storage beneath a client profile or the sandbox, so that a script can see
// how each copes. One command changes the state of a whole disk through OwnDisk, and the others
// damage single files in the data folders. The commands on the client's own files refuse to run
// while the client does, because it could hold them open or write over the damage. Each handler
// picks its damage by the line's first word and throws a Failure for a word it does not know.
void Disk(Journey& journey, const Line& line) {
    const std::string& state = line.words[0].text;
    // A second word other than `server` leaves this false, and the count below then refuses it:
    // `disk full sandbox` has two words where one is allowed.
    const bool server = line.words.size() > 1 && line.words[1].text == "server";
    if (line.words.size() > (server ? 2 : 1)) {
        throw Failure("the disk is the profile's, or the sandbox's with `server`");
    }
    if (state == "read-only" && server) {
        throw Failure("the sandbox's disk is full or fine");
    }
    // Only the profile's disk gets this far with `read-only`. The other states may be set while
    // the client runs.
    if (state == "read-only" && journey.running()) {
        throw Failure("a disk turns read-only only while no client writes to it: `kill` it first");
    }
    OwnDisk& disk = server ? journey.serverDisk() : journey.disk();
    if (state == "full") {
        disk.Fill();
    } else if (state == "read-only") {
        disk.MakeReadOnly();
    } else if (state == "fine") {
        disk.Mend();
    } else {
        throw Failure("the disk is full, read-only or fine");
    }
}

const Command disk("disk full|read-only|fine [server]",
                   "puts the current profile's data folder on a disk of its own (at the first such line, with the "
                   "client down), then fills it up, makes it read-only (with the client down) or mends it; with "
                   "`server`, the sandbox's data folder (full or fine), whose disk is made before the sandbox starts",
                   Disk);

/// The preference store's file and the two that SQLite keeps beside it.
constexpr const char* kStoreFiles[] = {"preferences.sqlite", "preferences.sqlite-wal", "preferences.sqlite-shm"};

void Store(Journey& journey, const Line& line) {
    namespace fs = std::filesystem;
    if (journey.running()) {
        throw Failure("the store changes only while no client uses it: `kill` it first");
    }
    const std::string& state = line.words[0].text;
    const fs::path folder = journey.dataFolder();
    if (state == "folder") {
        // The two side files go as well, so no journal of the old store lies beside the new
        // folder. A file that is missing is no error to remove, and an empty folder from an
        // earlier such line is removed like a file.
        for (const char* name : kStoreFiles) {
            fs::remove(folder / name);
        }
        fs::create_directory(folder / kStoreFiles[0]);
    } else if (state == "gone") {
        for (const char* name : kStoreFiles) {
            // Unlike remove, remove_all also takes away a folder that has something in it, so this
            // undoes `store folder` whatever was put there since.
            fs::remove_all(folder / name);
        }
    } else if (state == "read-only") {
        journey.disk().MakeReadOnly(folder / kStoreFiles[0]);
    } else if (state == "loop") {
        for (const char* name : kStoreFiles) {
            fs::remove_all(folder / name);
        }
        // The target is a bare name, which the system resolves within the link's own folder, so
        // the link leads to itself and opening it fails with too many levels of links. The old
        // files must go first, as a link cannot be made over an existing name.
        fs::create_symlink(kStoreFiles[0], folder / kStoreFiles[0]);
    } else if (state == "emptied") {
        // Only the main file is cut, and its journal stays beside it. The file must exist, or
        // resize_file throws.
        fs::resize_file(folder / kStoreFiles[0], 0);
    } else if (state == "journal-gone") {
        fs::remove(folder / kStoreFiles[1]);
    } else if (state == "journal-noise") {
        FillWithNoise(folder / kStoreFiles[1]);
    } else {
        throw Failure("the store is a folder, read-only, gone, a loop, emptied, or its journal gone or noise");
    }
}

/// The sandbox's store, damaged while the sandbox is down.
void SandboxStore(Journey& journey, const Line& line) {
    const std::string& how = line.words[0].text;
    // Works on the files directly, so the sandbox must be down before this line. The write-ahead
    // file has the store's whole name with -wal after it, and can hold committed changes that are
    // not yet in the main file.
    const std::filesystem::path file = journey.sandbox().dataDirectory() / "sandbox.sqlite";
    if (how == "flip") {
        ChangeBytes(file.string() + "-wal");
    } else if (how == "noise") {
        FillWithNoise(file.string() + "-wal");
    } else if (how == "emptied") {
        std::filesystem::resize_file(file, 0);
    } else if (how == "wal-gone") {
        std::filesystem::remove(file.string() + "-wal");
    } else {
        throw Failure(
            "the store's write-ahead file is flipped, filled with noise or deleted, or its main file emptied");
    }
}

/// The device's advertising id, spoilt as a disk or another program can: a NUL within it, bytes that are not UTF-8,
/// or a folder in its place.
void SpoilId(Journey& journey, const Line& line) {
    namespace fs = std::filesystem;
    if (journey.running()) {
        throw Failure("the id changes only while no client uses it: `kill` it first");
    }
    const std::string& how = line.words[0].text;
    const fs::path file = journey.dataFolder() / "advertising-id";
    // Clears the way for either kind: a folder cannot be made where a file is, nor a file written
    // where an earlier `folder` line left one.
    fs::remove_all(file);
    if (how == "folder") {
        // The inner folder keeps the outer one from being empty, so a plain remove of the id's
        // path fails too.
        fs::create_directories(file / "inside");
        return;
    }
    std::string id = "0f1e2d3c-4b5a-4978-8a6b-5c4d3e2f1a0b";
    if (how == "nul") {
        // Index 9 is the first character after the first hyphen. The string keeps its length of
        // 36, but code that reads it as a C string sees only the first nine characters.
        id[9] = '\0';
    } else if (how == "foreign") {
        // Four bytes replace four, so the length stays 36. The bytes ff and fe never occur in
        // UTF-8, and c3 opens a two-byte character that 28 cannot finish.
        id.replace(0, 4, "\xff\xfe\xc3\x28");
    } else {
        throw Failure("the id holds a nul, foreign bytes or is a folder");
    }
    WriteFileAtomic(file, id);
}

const Command store("store folder|read-only|gone|loop|emptied|journal-gone|journal-noise",
                    "with the client down, puts a folder where the current profile's preference store was, makes the "
                    "store's file read-only (on a disk of its own, as `disk` does; `disk fine` mends it), takes "
                    "the store or that folder away, puts a link to itself in its place, cuts its file to no bytes, "
                    "or deletes its journal or fills it with noise",
                    Store);

const Command sandboxStore("sandbox-store flip|noise|emptied|wal-gone",
                           "with the sandbox down (`server end` or `server stop`), changes fifty bytes of its store's "
                           "write-ahead file, fills it with noise or deletes it, or empties its main file",
                           SandboxStore);

const Command spoilId("spoil-id nul|foreign|folder",
                      "with the client down, spoils the current profile's advertising id: a NUL in it, bytes that are "
                      "not UTF-8, or a folder in its place",
                      SpoilId);

} // namespace
} // namespace drevan::drive
