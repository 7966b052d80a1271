#pragma once

#include <list>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ruridid {

/// A stored list of records that have a GetId() and can be made from one. A record keeps its address for as long as
/// the list lives: when the list is assigned, as a reload or a reset of its model does, the record takes the new values
/// of its id, or leaves the list blank until GetOrAdd brings it back.
template <class T>
class RecordList {
public:
    using value_type = T;

    RecordList() = default;
    RecordList(const RecordList& other) { *this = other; }

    RecordList& operator=(const RecordList& other) {
        if (this == &other)
            return *this;
        std::unordered_map<std::string, T*> unused;
        for (T& record : _records)
            unused.emplace(record.GetId(), &record);
        _listed.clear();
        for (const T* source : other._listed) {
            const auto same = unused.extract(source->GetId());
            _listed.push_back(same ? &(*same.mapped() = *source) : &_records.emplace_back(*source));
        }
        for (const auto& [id, record] : unused)
            *record = T(id);
        return *this;
    }

    /// The first record of that id, or null.
    T* Find(std::string_view id) const {
        const auto found = std::ranges::find(_listed, id, &T::GetId);
        return found == _listed.end() ? nullptr : *found;
    }

    /// The first record of that id; when there is none, `T(id, rest...)` is appended.
    template <class... Rest>
    T& GetOrAdd(const std::string& id, const Rest&... rest) {
        if (T* record = Find(id))
            return *record;
        const auto former = std::ranges::find(_records, id, &T::GetId);
        T& record = former == _records.end() ? _records.emplace_back() : *former;
        record = T(id, rest...);
        return *_listed.emplace_back(&record);
    }

    const std::vector<T*>& All() const { return _listed; }

    // What a field list needs of a list.
    size_t size() const { return _listed.size(); }
    T& operator[](size_t index) const { return *_listed[index]; }
    void clear() { _listed.clear(); }
    void resize(size_t count) {
        while (_listed.size() < count)
            _listed.push_back(&_records.emplace_back());
        _listed.resize(count);
    }

private:
    std::list<T> _records;
    std::vector<T*> _listed;
};

} // namespace Ruridid
