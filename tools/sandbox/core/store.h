#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace drevan::sandbox {

/// A write through a connection that only reads: the request must run again, alone, on the one that writes.
class WriteWhileReading : public std::logic_error {
public:
    WriteWhileReading() : std::logic_error("a request that was to read only wrote") {}
};

/// The database: named JSON documents for each owner, and keys by which an owner can be found.
class Store {
public:
    enum class Mode { Writes, Reads };

    /// The connection that writes makes the file and its tables; one that only reads opens what is there, and reads
    /// in each transaction what was committed when it began, whatever is written meanwhile.
    explicit Store(const std::filesystem::path& file, Mode mode = Mode::Writes);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// Folds the write-ahead file into the database and empties it, so that everything committed lies in the one
    /// file. Only with no transaction open on any connection; false when one kept it from being done whole, or when
    /// the write-ahead file was cut while the store was open, which is left as it is.
    bool Checkpoint();

    /// On the connection that writes, refused once the write-ahead file was cut while the store was open: what is
    /// written after that could not be kept.
    void Begin();
    /// Commits; on the connection that writes, a transaction that changed anything also counts itself in the store and
    /// then in the tally beside it (see `CommitTallyOf`). First of all after the write-ahead file was deleted while the
    /// store was open, folds what it holds into the database, as every commit after it does, so that a crash loses none
    /// of it. Only with no transaction open on another connection, as for a request that writes.
    void Commit();
    void RollBack() noexcept;

    std::optional<std::string> Read(std::int64_t owner, std::string_view name);
    void Write(std::int64_t owner, std::string_view name, std::string_view json);
    /// Everybody who has a document of that name, ascending.
    std::vector<std::int64_t> Owners(std::string_view name);
    /// Every document of that name with its owner, by ascending owner: one query in place of one for each.
    std::vector<std::pair<std::int64_t, std::string>> ReadAll(std::string_view name);

    std::optional<std::int64_t> FindKey(std::string_view key);
    void SetKey(std::string_view key, std::int64_t owner);
    void RemoveKey(std::string_view key);

private:
    using Argument = std::variant<std::int64_t, std::string_view>;

    /// Returns the first column of every row.
    std::vector<std::string> Run(const char* sql, std::initializer_list<Argument> arguments = {});
    void RequireWrites() const;
    /// Hands every row to `row`.
    void Each(const char* sql, std::initializer_list<Argument> arguments,
              const std::function<void(sqlite3_stmt*)>& row);

    struct FileState {
        std::uintmax_t device, inode, size;
    };
    /// None when there is no file.
    static std::optional<FileState> StateOf(const std::filesystem::path& file);

    /// What has become of the write-ahead file since the store was opened, by another hand than SQLite's: deleted or
    /// replaced, SQLite writes on to the file it has open, which a crash would lose; cut, SQLite reads its lost
    /// frames as pages of nothing. Told once, on the standard error, as it is first seen.
    enum class WriteAhead { Kept, Gone, Cut };
    WriteAhead LookAtWriteAhead();

    sqlite3* _database = nullptr;
    Mode _mode;
    std::filesystem::path _file;
    std::filesystem::path _writeAhead;
    /// As it was after the last commit, which SQLite never makes shorter while the store is open.
    std::optional<FileState> _writeAheadState;
    WriteAhead _writeAheadFate = WriteAhead::Kept;

    /// Gives the store the id and count of its commits that its tally beside it mirrors, made at its first open and
    /// folded into the main file at once, so that what a write-ahead file loses never takes the id with it.
    void OpenTally();
    void WriteTally() noexcept;
    std::string _id;
    std::uintmax_t _inode = 0;
    std::int64_t _commits = 0;
    std::int64_t _changesAtBegin = 0;
    int _tally = -1;
    /// Each statement as first prepared, by its text, for the requests after: preparing one costs more than most
    /// of them take to run.
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
};

/// Beside the store, the count of the commits that it acknowledged, rewritten after each: a store whose own count is
/// behind it lost commits. It names the store by its id and its main file, so that a store copied or restored in its
/// place is never measured against it.
std::filesystem::path CommitTallyOf(const std::filesystem::path& file);

/// A store that was found damaged at the start.
struct Repair {
    std::string damage;
    /// Its file's new name, beside it, with the write-ahead file beside that.
    std::filesystem::path aside;
    /// What a new store in its place holds of it: the records that could still be read, and the accounts they are of.
    int records = 0;
    int accounts = 0;
};

/// Looks at the store's files for damage, then opened, at every page and every record, as SQLite passes over some
/// damage without a word and would start on less than was acknowledged. A damaged store is set aside, and a new one
/// takes what can still be read of it; nothing when the store is sound or not there. Throws when the files cannot be
/// moved or the new one written.
std::optional<Repair> RepairIfDamaged(const std::filesystem::path& file);

} // namespace drevan::sandbox
