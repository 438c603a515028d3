#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace drevan {

[[noreturn]] void ThrowRepeatedId(const std::type_info& rowType, int64_t id);

/// The rows of one master table, in table order and by `id`. They are read-only and outlive a reload of the table.
/// `T` need only be declared, except where the table is filled.
template <class T>
class MasterTable {
public:
    using Row = std::shared_ptr<const T>;

    /// Replaces the rows. A repeated id throws and leaves the table as it was. Rows without an `id` are only listed.
    void Assign(std::vector<T> records) {
        MasterTable table;
        for (T& record : records) {
            const Row& row = table._rows.emplace_back(std::make_shared<const T>(std::move(record)));
            if constexpr (requires { row->id; }) {
                if (!table._byId.emplace(int64_t(row->id), row).second) {
                    ThrowRepeatedId(typeid(T), int64_t(row->id));
                }
            }
        }
        *this = std::move(table);
    }

    /// For tests and developer tools: adds a row, or replaces the one with its id.
    Row Put(T record) {
        const Row row = std::make_shared<const T>(std::move(record));
        Row& slot = _byId[int64_t(row->id)];
        std::erase(_rows, slot);
        _rows.push_back(row);
        return slot = row;
    }

    /// Null for an unknown id.
    Row Find(int64_t id) const {
        const auto found = _byId.find(id);
        return found == _byId.end() ? nullptr : found->second;
    }

    /// The first row that the test accepts, or null.
    template <class Test>
    Row FindIf(Test test) const {
        for (const Row& row : _rows) {
            if (test(*row)) {
                return row;
            }
        }
        return nullptr;
    }

    const std::vector<Row>& rows() const { return _rows; }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }
    size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }

private:
    std::vector<Row> _rows;
    std::unordered_map<int64_t, Row> _byId;
};

} // namespace drevan
