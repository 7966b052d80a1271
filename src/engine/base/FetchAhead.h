#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Ruridid {

/// How many turns ahead a loop over objects that lie all over memory asks for them.
constexpr size_t kFetchAhead = 4;

/// For turn `i` of a loop that reads the object that each item points at and the one that `second` gives of it: asks
/// the processor for the first of a later turn and for the second of a nearer one, whose first it has by then. The
/// loop's waits for memory then overlap instead of following one another.
template <class T, class Second>
void FetchAhead(const std::vector<T*>& items, size_t i, const Second& second) {
    if (i + 2 * kFetchAhead < items.size())
        __builtin_prefetch(items[i + 2 * kFetchAhead]);
    if (i + kFetchAhead < items.size())
        __builtin_prefetch(&std::invoke(second, *items[i + kFetchAhead]));
}

} // namespace Ruridid
