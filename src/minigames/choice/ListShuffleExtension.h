#pragma once

#include "core/util/Collections.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Ruridid::ListShuffleExtension {

/// The ascending positions of the elements whose key equals that of `value`.
template <class List, class ValueGetter = std::identity>
std::vector<int> GetIndexesByValue(const List& list, const typename List::value_type& value,
                                   ValueGetter valueGetter = {}) {
    std::vector<int> indexes;
    for (int i = 0; i < int(list.size()); ++i) {
        if (std::invoke(valueGetter, list[i]) == std::invoke(valueGetter, value))
            indexes.push_back(i);
    }
    return indexes;
}

/// Rearranges the list so that no position keeps its key. That always succeeds when no key fills more than half of the
/// positions; otherwise some keep theirs.
template <class List, class ValueGetter = std::identity>
void ShuffleUniquePositions(List& list, ValueGetter valueGetter = {}) {
    const List origin = list;
    const int count = int(list.size());
    for (int i = count - 1; i >= 0; --i) {
        if (std::invoke(valueGetter, list[i]) != std::invoke(valueGetter, origin[i]))
            continue;
        const std::vector<int> belongs = GetIndexesByValue(origin, origin[i], valueGetter);
        const std::vector<int> stands = GetIndexesByValue(list, origin[i], valueGetter);
        std::vector<int> free;
        for (int j = 0; j < count; ++j) {
            if (!std::ranges::binary_search(belongs, j) && !std::ranges::binary_search(stands, j))
                free.push_back(j);
        }
        std::swap(list[GetRandom(free.empty() ? stands : free)], list[i]);
    }
}

} // namespace Ruridid::ListShuffleExtension
