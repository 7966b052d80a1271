#pragma once

#include "core/util/Collections.h"
#include "data/content/OrderedIndex.h"
#include "engine/base/Utf8.h"

#include <algorithm>
#include <span>

namespace Ruridid {

/// Units of one kind by value, in the order in which they were added. The first unit of a value keeps it.
template <class TContentUnit>
class ContentDataSet {
public:
    using Units = std::vector<TContentUnit*>;

    const Units& GetUnits() const { return _units.Items(); }
    bool IsEmpty() const { return GetUnits().empty(); }

    void AddUnit(TContentUnit& unit) { _units.TryAdd(unit.GetValue(), unit); }
    void AddRange(const Units& units) {
        for (TContentUnit* unit : units)
            AddUnit(*unit);
    }
    void Clear() { _units.Clear(); }

    /// The unit of exactly this value, or null.
    TContentUnit* GetUnitByValue(std::string_view value) const { return _units.Find(value); }

    /// The units of the values in any case, repeats included. Unknown values are skipped.
    Units GetUnitsByValues(std::span<const std::string> values) const {
        Units result;
        for (const std::string& value : values)
            if (TContentUnit* unit = GetUnitByValue(Utf8::ToLower(value)))
                result.push_back(unit);
        return result;
    }

    /// Makes `result` the set of the units of exactly these values.
    void GetUnitsByValues(std::span<const std::string> values, ContentDataSet& result) const {
        result.Clear();
        for (const std::string& value : values)
            if (TContentUnit* unit = GetUnitByValue(value))
                result.AddUnit(*unit);
    }

    /// Up to `count` different units at random. The others are appended to `extra`, if one is given.
    Units GetRandomUnits(int count, Units* extra = nullptr) const {
        Units units = ShuffleElements(GetUnits());
        const auto rest = units.begin() + std::clamp(count, 0, int(units.size()));
        if (extra)
            extra->insert(extra->end(), rest, units.end());
        units.erase(rest, units.end());
        return units;
    }

private:
    OrderedIndex<TContentUnit> _units;
};

} // namespace Ruridid
