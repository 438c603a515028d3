#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace drevan::sandbox {

/// The database: named JSON documents for each owner, and keys by which an owner can be found.
class Store {
public:
    explicit Store(const std::filesystem::path& file);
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

    std::optional<std::int64_t> FindKey(std::string_view key);
    void SetKey(std::string_view key, std::int64_t owner);
    void RemoveKey(std::string_view key);

private:
    using Argument = std::variant<std::int64_t, std::string_view>;

    /// Returns the first column of every row.
    std::vector<std::string> Run(const char* sql, std::initializer_list<Argument> arguments = {});

    sqlite3* _database = nullptr;
};

} // namespace drevan::sandbox
