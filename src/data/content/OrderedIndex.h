#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

/// Objects by id, listed in the order in which they were added. It does not own them.
template <class T>
class OrderedIndex {
public:
    /// Leaves the index as it is, and answers false, when the id is taken.
    bool TryAdd(const std::string& id, T& item) {
        const bool added = _byId.try_emplace(id, &item).second;
        if (added)
            _items.push_back(&item);
        return added;
    }

    /// Throws ArgumentError, naming the kind of thing that the id stands for, when it is taken.
    void Add(const std::string& id, T& item, std::string_view kind) {
        if (!TryAdd(id, item))
            throw ArgumentError(Format("the {0} id \"{1}\" is used twice", kind, id));
    }

    T* Find(std::string_view id) const {
        const auto found = _byId.find(id);
        return found == _byId.end() ? nullptr : found->second;
    }

    const std::vector<T*>& Items() const { return _items; }

    void Clear() {
        _byId.clear();
        _items.clear();
    }

private:
    std::map<std::string, T*, std::less<>> _byId;
    std::vector<T*> _items;
};

} // namespace Ruridid
