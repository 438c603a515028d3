#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace drevan {

namespace CollectionsExtensions {

/// -1 when the list does not hold the value.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : int(found - list.begin());
}

template <class List>
void SwapIndex(List& list, int index1, int index2) {
    std::swap(list.at(index1), list.at(index2));
}

/// Exchanges the places of two values, when the list holds both.
template <class List, class Value>
void Swap(List& list, const Value& obj1, const Value& obj2) {
    const int index1 = IndexOf(list, obj1);
    const int index2 = IndexOf(list, obj2);
    if (index1 >= 0 && index2 >= 0) {
        SwapIndex(list, index1, index2);
    }
}

} // namespace CollectionsExtensions

namespace ListExtensions {

/// Appends a text unless it is empty or already there.
inline void AddDistinct(std::vector<std::string>& list, const std::string& addValue) {
    if (!addValue.empty() && CollectionsExtensions::IndexOf(list, addValue) < 0) {
        list.push_back(addValue);
    }
}

} // namespace ListExtensions

} // namespace drevan
