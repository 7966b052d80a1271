#pragma once

#include "engine/reflect/TypeInfo.h"

#include <map>
#include <set>
#include <typeindex>

namespace Ruridid {

/// A component or configuration class that data can name.
struct ClassInfo {
    TypeGetter type;
    std::unique_ptr<Tracked> (*create)();
};

template <class T>
const ClassInfo& ClassOf() {
    static_assert(Described<T>, "Every class that data can name needs a BOOST_DESCRIBE_CLASS of its own");
    static constexpr ClassInfo info{&TypeOf<T>, []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); }};
    return info;
}

/// The list that maps names in data to classes. Each feature adds its own in one `Register...` function.
class Registry {
public:
    /// Adds classes under their qualified names. Adding one again changes nothing.
    template <class... Classes>
    void Add() {
        (Add(NameOf(typeid(Classes)), typeid(Classes), ClassOf<Classes>()), ...);
    }

    /// Adds a class, usually an instance of a template, under a name of its own.
    template <class T>
    void AddAs(const std::string& name) {
        Add(name, typeid(T), ClassOf<T>());
    }

    /// The class with this name, or else the only one whose qualified name ends in it. Throws with the place of
    /// `where` when there is none or there are several.
    const ClassInfo& Get(std::string_view name, const Data& where) const;
    const ClassInfo* Find(const std::type_info& type) const;

private:
    void Add(const std::string& name, const std::type_info& type, const ClassInfo& info);

    std::map<std::string, const ClassInfo*, std::less<>> _byName;
    std::map<std::string, std::set<std::string>, std::less<>> _namesByEnding;
    std::map<std::type_index, const ClassInfo*> _byType;
};

} // namespace Ruridid
