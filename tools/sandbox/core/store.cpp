#include "sandbox/core/store.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "sandbox/core/refusal.h"

namespace drevan::sandbox {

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
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
        Run("CREATE TABLE IF NOT EXISTS documents (owner INTEGER, name TEXT, json TEXT, PRIMARY KEY (name, owner))");
        Run("CREATE TABLE IF NOT EXISTS keys (key TEXT PRIMARY KEY, owner INTEGER)");
    } catch (const std::exception& error) {
        sqlite3_close(_database);
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
    }
}

Store::~Store() {
    for (const auto& [sql, statement] : _statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(_database);
}

void Store::Begin() {
    // A reader's snapshot is taken at its first read; a writer takes the file's lock at once.
    Run(_mode == Mode::Reads ? "BEGIN" : "BEGIN IMMEDIATE");
}

void Store::Commit() {
    Run("COMMIT");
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

} // namespace drevan::sandbox
