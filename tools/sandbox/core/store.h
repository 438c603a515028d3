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

    void Begin();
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

    sqlite3* _database = nullptr;
    Mode _mode;
    /// Each statement as first prepared, by its text, for the requests after: preparing one costs more than most
    /// of them take to run.
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
};

} // namespace drevan::sandbox
