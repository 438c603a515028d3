#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace drevan {

/// A map that iterates in the order its keys were added; replacing a value keeps its place. Lookup is linear, which
/// suits the few dozen entries it is meant for. As with a vector, adding and erasing invalidate iterators.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            insert_or_assign(key, value);
        }
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return IndexOf(key) < size(); }

    /// Throws std::out_of_range for a missing key.
    Value& at(const Key& key) { return _entries.at(IndexOf(key)).second; }
    const Value& at(const Key& key) const { return _entries.at(IndexOf(key)).second; }

    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// Adds the entry unless the key is there; the flag says whether it was added.
    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
        if (const auto found = find(key); found != end()) {
            return {found, false};
        }
        _entries.emplace_back(key, Value(std::forward<Arguments>(arguments)...));
        return {end() - 1, true};
    }

    void insert_or_assign(const Key& key, Value value) {
        if (const auto found = find(key); found != end()) {
            found->second = std::move(value);
        } else {
            _entries.emplace_back(key, std::move(value));
        }
    }

    iterator erase(const_iterator position) { return _entries.erase(position); }
    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return false;
        }
        _entries.erase(found);
        return true;
    }

    /// A copy of the keys, for walks that change the map.
    std::vector<Key> keys() const {
        std::vector<Key> result;
        for (const auto& entry : _entries) {
            result.push_back(entry.first);
        }
        return result;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    size_t IndexOf(const Key& key) const {
        size_t index = 0;
        while (index < _entries.size() && !(_entries[index].first == key)) {
            ++index;
        }
        return index;
    }

    std::vector<value_type> _entries;
};

} // namespace drevan
