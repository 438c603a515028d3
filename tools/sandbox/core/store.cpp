#include "sandbox/core/store.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/storage/database_files.h"
#include "sandbox/core/refusal.h"

namespace drevan::sandbox {
namespace {

/// Beside the store, what its next start is to tell of it: that its write-ahead file was cut while it ran.
std::filesystem::path CutNoteOf(const std::filesystem::path& file) {
    return std::filesystem::path(file) += "-cut";
}

/// The tally's one line: the store's id, its main file's inode, and its count of commits, of a fixed width so that each
/// rewrite covers the last.
std::string TallyLine(std::string_view id, std::uintmax_t inode, std::int64_t commits) {
    return fmt::format("{} {} {:020}\n", id, inode, commits);
}

std::string NewStoreId() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

} // namespace

std::filesystem::path CommitTallyOf(const std::filesystem::path& file) {
    return std::filesystem::path(file) += "-commits";
}

Store::Store(const std::filesystem::path& file, Mode mode) : _mode(mode) {
    try {
        const int flags = mode == Mode::Reads ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        if (sqlite3_open_v2(file.c_str(), &_database, flags, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(_database));
        }
        sqlite3_busy_timeout(_database, 5000);
        if (mode == Mode::Reads) {
            return;
        }
        if (sqlite3_db_readonly(_database, "main") == 1) {
            // SQLite opens a file that may not be written for reading only, and would refuse every request's write.
            throw std::runtime_error("the file may only be read");
        }
        Run("PRAGMA journal_mode = WAL");
        // Each commit is on the disk before its request is answered, through a power cut too.
        Run("PRAGMA synchronous = FULL");
        Run("CREATE TABLE IF NOT EXISTS documents (owner INTEGER, name TEXT, json TEXT, PRIMARY KEY (name, owner))");
        Run("CREATE TABLE IF NOT EXISTS keys (key TEXT PRIMARY KEY, owner INTEGER)");
        _file = file;
        _writeAhead = DatabaseFiles::WriteAheadOf(file);
        _writeAheadState = StateOf(_writeAhead);
        OpenTally();
    } catch (const std::exception& error) {
        if (_tally >= 0) {
            close(_tally);
        }
        sqlite3_close(_database);
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
    }
}

void Store::OpenTally() {
    Run("CREATE TABLE IF NOT EXISTS commits (id TEXT, count INTEGER)");
    Each("SELECT id, count FROM commits", {}, [&](sqlite3_stmt* row) {
        const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        _id = id ? id : "";
        _commits = sqlite3_column_int64(row, 1);
    });
    if (_id.empty()) {
        _id = NewStoreId();
        Run("DELETE FROM commits");
        Run("INSERT INTO commits VALUES (?, 0)", {std::string_view(_id)});
        _commits = 0;
        // Into the main file, which a write-ahead file lost after a crash leaves: without its id the store could not
        // be told from another.
        sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        _writeAheadState = StateOf(_writeAhead);
    }
    if (const auto main = StateOf(_file)) {
        _inode = main->inode;
    }
    // Written in place and never synced: a killed process leaves what it wrote in the system's cache, and that is
    // the crash the tally is for. A crash of the system may leave it behind the store, which it never condemns.
    _tally = open(CommitTallyOf(_file).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    WriteTally();
}

void Store::WriteTally() noexcept {
    if (_tally < 0) {
        return;
    }
    const std::string line = TallyLine(_id, _inode, _commits);
    // A tally that cannot be written only keeps the next start from seeing lost commits.
    [[maybe_unused]] const ssize_t written = pwrite(_tally, line.data(), line.size(), 0);
}

Store::~Store() {
    if (_tally >= 0) {
        close(_tally);
    }
    for (const auto& [sql, statement] : _statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(_database);
}

std::optional<Store::FileState> Store::StateOf(const std::filesystem::path& file) {
    struct stat found{};
    if (stat(file.c_str(), &found) != 0) {
        return std::nullopt;
    }
    return FileState{found.st_dev, found.st_ino, std::uintmax_t(found.st_size)};
}

bool Store::Checkpoint() {
    // What SQLite took for frames of a cut file would be folded into the store as pages of nothing.
    if (_mode == Mode::Writes && LookAtWriteAhead() == WriteAhead::Cut) {
        return false;
    }
    const bool folded =
        sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
    if (_writeAheadFate == WriteAhead::Kept) {
        _writeAheadState = StateOf(_writeAhead);
    }
    return folded;
}

void Store::Begin() {
    if (_mode == Mode::Writes && LookAtWriteAhead() == WriteAhead::Cut) {
        throw std::runtime_error(fmt::format("the store's write-ahead file {} was cut while the sandbox ran, so "
                                             "nothing more is written until the sandbox starts again",
                                             _writeAhead.string()));
    }
    // A reader's snapshot is taken at its first read; a writer takes the file's lock at once.
    Run(_mode == Mode::Reads ? "BEGIN" : "BEGIN IMMEDIATE");
    _changesAtBegin = sqlite3_total_changes64(_database);
}

void Store::Commit() {
    const bool counted = _mode == Mode::Writes && sqlite3_total_changes64(_database) != _changesAtBegin;
    if (counted) {
        Run("UPDATE commits SET count = count + 1");
    }
    Run("COMMIT");
    if (_mode != Mode::Writes) {
        return;
    }
    if (counted) {
        ++_commits;
        WriteTally();
    }
    if (const WriteAhead fate = LookAtWriteAhead(); fate == WriteAhead::Gone) {
        Checkpoint();
    } else if (fate == WriteAhead::Kept) {
        _writeAheadState = StateOf(_writeAhead);
    }
}

Store::WriteAhead Store::LookAtWriteAhead() {
    if (_writeAheadFate != WriteAhead::Kept || !_writeAheadState) {
        return _writeAheadFate;
    }
    const std::optional<FileState> now = StateOf(_writeAhead);
    if (!now || now->device != _writeAheadState->device || now->inode != _writeAheadState->inode) {
        _writeAheadFate = WriteAhead::Gone;
        fmt::print(stderr,
                   "drevan-sandbox: the store's write-ahead file {} was deleted or replaced while the sandbox ran: "
                   "every commit from now on is folded into the store at once, so that a crash loses none of it\n",
                   _writeAhead.string());
    } else if (now->size < _writeAheadState->size) {
        _writeAheadFate = WriteAhead::Cut;
        const std::string cut = fmt::format("its write-ahead file was cut from {} to {} bytes while the sandbox ran",
                                            _writeAheadState->size, now->size);
        fmt::print(stderr,
                   "drevan-sandbox: the store's {}: what it held past that is lost, the store is no longer written, "
                   "and the next start sets it aside and keeps what can be read of it\n",
                   cut.substr(4));
        // The next start reads the note: a file cut between two frames is what a crash leaves too.
        std::ofstream(CutNoteOf(_file)) << cut;
    }
    return _writeAheadFate;
}

void Store::RollBack() noexcept {
    if (!sqlite3_get_autocommit(_database)) {
        sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

std::optional<std::string> Store::Read(std::int64_t owner, std::string_view name) {
    auto rows = Run("SELECT json FROM documents WHERE name = ? AND owner = ?", {name, owner});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Store::Write(std::int64_t owner, std::string_view name, std::string_view json) {
    RequireWrites();
    Run("REPLACE INTO documents VALUES (?, ?, ?)", {owner, name, json});
}

std::vector<std::int64_t> Store::Owners(std::string_view name) {
    std::vector<std::int64_t> owners;
    for (const std::string& row : Run("SELECT owner FROM documents WHERE name = ? ORDER BY owner", {name})) {
        owners.push_back(std::stoll(row));
    }
    return owners;
}

std::vector<std::pair<std::int64_t, std::string>> Store::ReadAll(std::string_view name) {
    std::vector<std::pair<std::int64_t, std::string>> documents;
    Each("SELECT owner, json FROM documents WHERE name = ? ORDER BY owner", {name}, [&](sqlite3_stmt* statement) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        documents.emplace_back(sqlite3_column_int64(statement, 0), text ? text : "");
    });
    return documents;
}

std::optional<std::int64_t> Store::FindKey(std::string_view key) {
    const auto rows = Run("SELECT owner FROM keys WHERE key = ?", {key});
    return rows.empty() ? std::nullopt : std::optional<std::int64_t>(std::stoll(rows.front()));
}

void Store::SetKey(std::string_view key, std::int64_t owner) {
    RequireWrites();
    Run("REPLACE INTO keys VALUES (?, ?)", {key, owner});
}

void Store::RemoveKey(std::string_view key) {
    RequireWrites();
    Run("DELETE FROM keys WHERE key = ?", {key});
}

void Store::RequireWrites() const {
    if (_mode == Mode::Reads) {
        throw WriteWhileReading();
    }
}

std::vector<std::string> Store::Run(const char* sql, std::initializer_list<Argument> arguments) {
    std::vector<std::string> rows;
    Each(sql, arguments, [&](sqlite3_stmt* statement) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        rows.emplace_back(text ? text : "");
    });
    return rows;
}

void Store::Each(const char* sql, std::initializer_list<Argument> arguments,
                 const std::function<void(sqlite3_stmt*)>& row) {
    auto kept = _statements.find(std::string_view(sql));
    if (kept == _statements.end()) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(_database, sql, -1, &prepared, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(_database));
        }
        kept = _statements.emplace(sql, prepared).first;
    }
    sqlite3_stmt* const statement = kept->second;
    // Reset however the rows end, so that a statement holds no read of the file open once it is done. No row's
    // handler runs a statement of its own.
    const auto reset = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(reset)> guard(statement, reset);

    int index = 0;
    for (const Argument& argument : arguments) {
        if (const auto* text = std::get_if<std::string_view>(&argument)) {
            sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else {
            sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(argument));
        }
    }

    for (int status = sqlite3_step(statement); status != SQLITE_DONE; status = sqlite3_step(statement)) {
        if (status == SQLITE_FULL) {
            throw DiskFull(sqlite3_errmsg(_database));
        }
        if (status != SQLITE_ROW) {
            throw std::runtime_error(sqlite3_errmsg(_database));
        }
        row(statement);
    }
}

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Database OpenToRead(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    Database opened(database, sqlite3_close);
    if (status != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(database));
    }
    sqlite3_busy_timeout(database, 5000);
    return opened;
}

/// Hands each row to `row` until the rows end or one cannot be read; gives why not, if that was damage. Any other
/// failure, such as a lock that another process holds too long, throws.
std::optional<std::string> EachRow(sqlite3* database, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    const Statement statement(prepared, sqlite3_finalize);
    while (status == SQLITE_OK || status == SQLITE_ROW) {
        if (status == SQLITE_ROW) {
            row(prepared);
        }
        status = sqlite3_step(prepared);
    }
    if (status == SQLITE_DONE) {
        return std::nullopt;
    }
    if (!DatabaseFiles::IsDamage(status)) {
        throw std::runtime_error(sqlite3_errmsg(database));
    }
    return sqlite3_errmsg(database);
}

std::string Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? text : "";
}

/// A rollback journal beside the store, which the store never writes, as every writer of it keeps a write-ahead
/// file, is played back or dropped as SQLite does when it first reads the store to write: a connection that may only
/// read stops at it, and would take a sound store for one that may not be written.
void SettleJournal(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::path(file) += "-journal", missing) ||
        !std::filesystem::is_regular_file(file, missing)) {
        return;
    }
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    const Database opened(database, sqlite3_close);
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(database, 5000);
        sqlite3_exec(database, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
}

/// Why the store's pages or records are damaged; nothing when they are sound, or when it has no tables yet. A store
/// that cannot be opened at all, such as a folder in its place, is no damage: the store that writes names it.
std::optional<std::string> FindDamageWithin(const std::filesystem::path& file) {
    SettleJournal(file);
    Database database(nullptr, sqlite3_close);
    try {
        database = OpenToRead(file);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    if (auto damage = DatabaseFiles::FindDamage(database.get())) {
        return damage;
    }
    int tables = 0;
    if (auto damage = EachRow(database.get(), "SELECT count(*) FROM sqlite_schema WHERE name IN ('documents', 'keys')",
                              [&](sqlite3_stmt* row) { tables = sqlite3_column_int(row, 0); })) {
        return damage;
    }
    if (tables == 0) {
        return std::nullopt;
    }
    if (tables != 2) {
        return "one of its tables is missing";
    }
    // A byte changed within a record leaves every page whole.
    std::int64_t unreadable = 0;
    if (auto damage = EachRow(database.get(), "SELECT count(*) FROM documents WHERE NOT json_valid(json)",
                              [&](sqlite3_stmt* row) { unreadable = sqlite3_column_int64(row, 0); })) {
        return damage;
    }
    if (unreadable > 0) {
        return fmt::format("{} of its records are not JSON", unreadable);
    }
    return std::nullopt;
}

/// Commits that the store acknowledged and no longer holds, as a write-ahead file deleted or cut after a crash
/// leaves it: its own count behind the tally beside it. Nothing when the tally is not of this store.
std::optional<std::string> FindLostCommits(const std::filesystem::path& file) {
    const std::optional<std::string> line = TryReadFile(CommitTallyOf(file));
    struct stat main{};
    if (!line || stat(file.c_str(), &main) != 0) {
        return std::nullopt;
    }
    char id[64] = {};
    std::uintmax_t inode = 0;
    long long tallied = 0;
    if (std::sscanf(line->c_str(), "%63s %ju %lld", id, &inode, &tallied) != 3 || inode != main.st_ino) {
        return std::nullopt;
    }
    Database database(nullptr, sqlite3_close);
    try {
        database = OpenToRead(file);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    bool counts = false;
    if (EachRow(database.get(), "SELECT count(*) FROM sqlite_schema WHERE name = 'commits'",
                [&](sqlite3_stmt* row) { counts = sqlite3_column_int(row, 0) == 1; }) ||
        !counts) {
        return std::nullopt;
    }
    std::optional<std::int64_t> kept;
    EachRow(database.get(), "SELECT id, count FROM commits", [&](sqlite3_stmt* row) {
        if (Column(row, 0) == id) {
            kept = sqlite3_column_int64(row, 1);
        }
    });
    if (!kept || *kept >= tallied) {
        return std::nullopt;
    }
    return fmt::format("it holds {} of the {} commits that it acknowledged: its write-ahead file was deleted or cut "
                       "after the sandbox last ended without a stop",
                       *kept, tallied);
}

/// What SQLite still reads of a damaged store, opened only to read: the records up to the first that cannot be read,
/// and the keys of their owners alone, since a key to an owner of whom nothing was read would lead to an empty account.
struct Readable {
    struct Record {
        std::int64_t owner;
        std::string name, json;
    };
    std::vector<Record> records;
    std::vector<std::pair<std::string, std::int64_t>> keys;
    std::set<std::int64_t> owners;
};

Readable ReadWhatRemains(const std::filesystem::path& file) {
    Readable readable;
    std::error_code unknown;
    if (std::filesystem::file_size(file, unknown) == 0 || unknown) {
        // Nothing to read, and SQLite would delete the write-ahead file of an empty database as it opened it.
        return readable;
    }
    try {
        const Database damaged = OpenToRead(file);
        EachRow(damaged.get(), "SELECT owner, name, json FROM documents WHERE json_valid(json)",
                [&](sqlite3_stmt* row) {
                    readable.records.push_back({sqlite3_column_int64(row, 0), Column(row, 1), Column(row, 2)});
                    readable.owners.insert(readable.records.back().owner);
                });
        EachRow(damaged.get(), "SELECT key, owner FROM keys", [&](sqlite3_stmt* row) {
            if (const std::int64_t owner = sqlite3_column_int64(row, 1); readable.owners.contains(owner)) {
                readable.keys.emplace_back(Column(row, 0), owner);
            }
        });
    } catch (const std::runtime_error&) {
        // What was read so far is all there is, as when every table lay in a write-ahead file that SQLite passes
        // over.
    }
    return readable;
}

} // namespace

std::optional<Repair> RepairIfDamaged(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing)) &&
        !std::filesystem::exists(std::filesystem::symlink_status(DatabaseFiles::WriteAheadOf(file), missing))) {
        return std::nullopt;
    }
    std::optional<std::string> damage = TryReadFile(CutNoteOf(file));
    if (!damage) {
        damage = DatabaseFiles::FindDamage(file);
    }
    if (!damage) {
        damage = FindDamageWithin(file);
    }
    if (!damage) {
        damage = FindLostCommits(file);
    }
    if (!damage) {
        return std::nullopt;
    }

    // Read before it is moved, so that a new store never stands in its place with less than could be read of it.
    const Readable readable = ReadWhatRemains(file);
    Repair repair{.damage = std::move(*damage), .aside = DatabaseFiles::SetAside(file)};
    std::filesystem::remove(CutNoteOf(file), missing);
    std::filesystem::remove(CommitTallyOf(file), missing);
    Store store(file);
    store.Begin();
    for (const auto& [owner, name, json] : readable.records) {
        store.Write(owner, name, json);
    }
    for (const auto& [key, owner] : readable.keys) {
        store.SetKey(key, owner);
    }
    store.Commit();
    repair.records = int(readable.records.size());
    // The service keeps its own records under no account.
    repair.accounts = int(std::ranges::count_if(readable.owners, [](std::int64_t owner) { return owner != 0; }));
    return repair;
}

} // namespace drevan::sandbox
