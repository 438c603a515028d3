#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/storage/database_files.h"
#include "engine/storage/paths.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace drevan::Preferences {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, std::string>;

struct DamagedStore : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The preference database. Reads are served from memory; a write goes to the file first.
class Store : public Service {
public:
    Store() {
        if (!Paths::isOpen()) {
            Open(":memory:");
            return;
        }
        const fs::path file = Paths::Data() / "preferences.sqlite";
        // Whatever stands there, a link to itself too: what cannot be opened is said so below.
        std::error_code unknown;
        if (!fs::exists(fs::symlink_status(file, unknown)) && access(Paths::Data().c_str(), W_OK) != 0) {
            // A data folder that may not be written, with no store in it yet: the launch says so and ends. Until
            // then the store is empty and refuses every write.
            Open(":memory:");
            Run("PRAGMA query_only = ON");
            return;
        }
        try {
            // SQLite reads past such damage without a word, and deletes the write-ahead file of an empty main file.
            if (auto damage = DatabaseFiles::FindDamage(file)) {
                throw DamagedStore(*damage);
            }
            OpenFile(file);
            if (auto damage = DatabaseFiles::FindDamage(_database.get())) {
                throw DamagedStore(*damage);
            }
            if (sqlite3_db_readonly(_database.get(), "main") == 1) {
                // SQLite opens a file that may not be written for reading only: every write is then refused.
                Log::Warning("The preference store may only be read, so nothing is kept: {}", file.string());
                _readOnly = file;
            }
        } catch (const DamagedStore& error) {
            Recover(file, error);
        } catch (const Refused& error) {
            // Such as a folder in the file's place: the launch says so and ends, and until then nothing is stored.
            Log::Warning("{} at {}", error.what(), file.string());
            Refuse(file);
        }
    }

    const std::optional<fs::path>& unusable() const { return _unusable; }
    const std::optional<fs::path>& damaged() const { return _damaged; }
    const std::optional<fs::path>& readOnly() const { return _readOnly; }

    const Value* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Value value) {
        if (const Value* old = Find(key); old && *old == value) {
            return;
        }
        Write("REPLACE INTO preferences VALUES (?, ?)", {std::string(key), value});
        _values[std::string(key)] = std::move(value);
    }

    void Delete(std::string_view key) {
        Write("DELETE FROM preferences WHERE key = ?", {std::string(key)});
        _values.erase(std::string(key));
    }

    void DeleteAll() {
        Write("DELETE FROM preferences");
        _values.clear();
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void OpenFile(const fs::path& file) {
        // The store holds what logs the player in. SQLite gives its journal the permissions of this file.
        if (const int created = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); created >= 0) {
            close(created);
        }
        Open(file);
    }

    void Open(const std::string& name) {
        sqlite3* database = nullptr;
        const int result = sqlite3_open(name.c_str(), &database);
        _database.reset(database);
        Check(result);
        sqlite3_busy_timeout(database, 5000);
        // Every write is on the disk once it returns, and folded into the file at once (`Write`).
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = FULL");
        Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
        ReadValues(_database.get());
    }

    /// Adds the stored entries to those in memory, up to the first that cannot be read.
    void ReadValues(sqlite3* database) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database, "SELECT key, value FROM preferences", -1, &statement, nullptr));
        const Statement rows(statement, sqlite3_finalize);
        const auto text = [&](int column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.get(), column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(rows.get(), column)) : std::string();
        };
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            const bool isInteger = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
            _values[text(0)] = isInteger ? Value(sqlite3_column_int(rows.get(), 1)) : Value(text(1));
        }
    }

    /// Sets the damaged file aside, with its journal, and starts a new one with the entries that could still be read:
    /// those read before the damage was met, or else what SQLite reads of the damaged copy.
    void Recover(const fs::path& file, const DamagedStore& error) {
        _database.reset();
        fs::path aside;
        try {
            aside = DatabaseFiles::SetAside(file);
        } catch (const fs::filesystem_error& refused) {
            Log::Warning("{}, and it cannot be set aside: {}", error.what(), refused.what());
            Refuse(file);
            return;
        }
        Log::Warning("{}; the file is kept as {}", error.what(), aside.string());
        _damaged = aside;
        auto readable = std::exchange(_values, {});
        if (readable.empty()) {
            readable = ReadDamaged(aside);
        }
        OpenFile(file);
        for (const auto& [key, value] : readable) {
            Set(key, value);
        }
    }

    /// What SQLite reads of a damaged copy, opened only to read. An empty file is not opened: SQLite would delete
    /// the journal beside it.
    std::map<std::string, Value, std::less<>> ReadDamaged(const fs::path& aside) {
        std::error_code unknown;
        if (fs::file_size(aside, unknown) == 0 || unknown) {
            return {};
        }
        sqlite3* database = nullptr;
        const int opened = sqlite3_open_v2(aside.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        std::unique_ptr<sqlite3, int (*)(sqlite3*)> copy(database, sqlite3_close);
        try {
            Check(opened);
            ReadValues(database);
        } catch (const std::runtime_error& unreadable) {
            Log::Warning("Of the damaged preference store, {} entries could be read: {}", _values.size(),
                         unreadable.what());
        }
        copy.reset();
        fs::remove(fs::path(aside) += "-shm", unknown);
        return std::exchange(_values, {});
    }

    /// The store is empty, and refuses every write.
    void Refuse(const fs::path& file) {
        _database.reset();
        _values.clear();
        _unusable = file;
        Open(":memory:");
        Run("PRAGMA query_only = ON");
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Runs a statement that changes the store, and folds the journal into the file: so the file holds every write
    /// on its own once it returns, and a journal deleted, cut or damaged after a crash costs nothing. Writes are few
    /// (the save, the download list, a battle's record), and the fold costs a sync or two of a few pages each.
    void Write(const char* sql, std::initializer_list<Value> parameters = {}) {
        Run(sql, parameters);
        // Where it cannot be folded now, as on a full disk, the write is kept in the journal, as SQLite keeps it.
        sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }

    void Run(const char* sql, std::initializer_list<Value> parameters = {}) {
        const Statement statement = Prepare(sql);
        int index = 0;
        for (const Value& parameter : parameters) {
            const auto* text = std::get_if<std::string>(&parameter);
            Check(text ? sqlite3_bind_text64(statement.get(), ++index, text->data(), text->size(), SQLITE_STATIC,
                                             SQLITE_UTF8)
                       : sqlite3_bind_int(statement.get(), ++index, std::get<int>(parameter)));
        }
        Check(sqlite3_step(statement.get()));
    }

    static int Check(int result) {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
            return result;
        }
        const std::string message = fmt::format("The preference store failed: {}", sqlite3_errstr(result));
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
            throw DamagedStore(message);
        }
        throw Refused(message);
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database{nullptr, sqlite3_close};
    std::map<std::string, Value, std::less<>> _values;
    std::optional<fs::path> _unusable;
    std::optional<fs::path> _readOnly;
    std::optional<fs::path> _damaged;
};

} // namespace

bool Has(std::string_view key) {
    return GetService<Store>().Find(key) != nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* text = std::get_if<std::string>(GetService<Store>().Find(key));
    return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const auto* number = std::get_if<int>(GetService<Store>().Find(key));
    return number ? *number : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    GetService<Store>().Set(key, std::string(value));
}

void SetInt(std::string_view key, int value) {
    GetService<Store>().Set(key, value);
}

void Delete(std::string_view key) {
    GetService<Store>().Delete(key);
}

void DeleteAll() {
    GetService<Store>().DeleteAll();
}

std::optional<std::filesystem::path> UnusableFile() {
    return GetService<Store>().unusable();
}

std::optional<std::filesystem::path> DamagedCopy() {
    return GetService<Store>().damaged();
}

std::optional<std::filesystem::path> ReadOnlyFile() {
    return GetService<Store>().readOnly();
}

} // namespace drevan::Preferences
