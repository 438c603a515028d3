#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace drevan {

/// The entries that the test accepts, in their order.
template <class T, class Test>
std::vector<T> Where(std::vector<T> list, Test test) {
    std::erase_if(list, std::not_fn(test));
    return list;
}

/// The entries whose member has that value.
template <class T, class Member, class Value>
std::vector<T> Where(std::vector<T> list, Member member, const Value& value) {
    return Where(std::move(list), [&](const T& entry) { return std::invoke(member, entry) == value; });
}

/// The first of them, or null.
template <class T, class Member, class Value>
std::shared_ptr<T> FirstWhere(const std::vector<std::shared_ptr<T>>& list, Member member, const Value& value) {
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? nullptr : *found;
}

} // namespace drevan
