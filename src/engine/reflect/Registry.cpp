/*
 * Keeps three indexes of ClassInfo objects, which it points to without owning: by full name, by
 * each shorter ending after a `::`, and by type. Add fills them together; Get turns an ending back
 * into a full name.
 */
#include "engine/reflect/Registry.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/reflect/Data.h"

namespace Ruridid {

void Registry::Add(const std::string& name, const std::type_info& type, const ClassInfo& info) {
    if (_byName.emplace(name, &info).first->second != &info)
        throw InvalidOperationError(Format("Two classes are registered as '{0}'", name));
    _byType[type] = &info;
    // `A::B::C` is filed under `B::C` and `C`. Being a set, an entry does not look ambiguous to
    // Get when its class is added twice.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 2))
        _namesByEnding[name.substr(at + 2)].insert(name);
}

const ClassInfo& Registry::Get(std::string_view name, const Data& where) const {
    if (const auto exact = _byName.find(name); exact != _byName.end())
        return *exact->second;
    const auto found = _namesByEnding.find(name);
    if (found == _namesByEnding.end())
        where.Fail(Format("no class is registered as '{0}'", name));
    const std::vector<std::string> names(found->second.begin(), found->second.end());
    if (names.size() > 1)
        where.Fail(Format("'{0}' could be any of {1}", name, Join(names, ", ")));
    return *_byName.at(names.front());
}

const ClassInfo* Registry::Find(const std::type_info& type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

} // namespace Ruridid
