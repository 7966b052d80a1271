#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <boost/describe.hpp>

#include <bit>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ruridid {

class Asset;
class Config;
class Data;
struct TypeInfo;
template <class T>
class Inject;

/// Values by name, in the order of the map that they were read from.
template <class T>
using NamedList = std::vector<std::pair<std::string, T>>;

/// Follows a field list to its run-time description. A field may be a number, flag, text, described enumeration,
/// vector, Color, described struct, resizable list, NamedList, `std::optional`, Ref, Inject, `std::shared_ptr` to an
/// Asset or to a described struct, raw Data, or any type with a `static T FromData(const Data&)`.
template <class T>
const TypeInfo& TypeOf();

using TypeGetter = const TypeInfo& (*)();

struct FieldInfo {
    const char* name;
    TypeGetter type;
    ptrdiff_t offset;

    void* In(void* owner) const { return static_cast<char*>(owner) + offset; }
    const void* In(const void* owner) const { return static_cast<const char*>(owner) + offset; }
};

/// A method named in a field list, which data may call. It takes no argument or one of a readable type.
struct MethodInfo {
    const char* name;
    void (*call)(void* self, const Data& argument);
    ptrdiff_t offset;
};

/// What a type's field list says, in a form that ordinary code can walk.
struct TypeInfo {
    enum class Kind {
        Bool,
        Integer,
        Float,
        String,
        Enum,
        Vector, ///< `size / 4` floats
        Color,
        Struct,
        List,
        Map,      ///< a NamedList
        Optional, ///< `std::optional` or `std::shared_ptr`: a list of at most one item
        Reference,
        Injected,
        Opaque ///< an asset, or anything else that only `read` understands
    };

    Kind kind = Kind::Opaque;
    const std::type_info* id = nullptr;
    size_t size = 0;
    bool isSigned = false;

    /// Those of the base classes come first; `firstOwnField` is where the type's own begin.
    std::vector<FieldInfo> fields;
    size_t firstOwnField = 0;
    std::vector<MethodInfo> methods;
    /// The fields that the data of a map must give, since the type cannot work without them: those that the type and
    /// its bases list in `static constexpr const char* kRequiredFields[]`.
    std::vector<const char*> required;
    std::vector<std::pair<const char*, long long>> enumerators;

    // Lists, maps and optionals.
    TypeGetter element = nullptr;
    size_t (*count)(const void* list) = nullptr;
    void (*resize)(void* list, size_t count) = nullptr;
    void* (*item)(void* list, size_t index) = nullptr;
    std::string& (*key)(void* map, size_t index) = nullptr;

    // References: the type pointed at, and the casts between it and Tracked (null when the object is not one).
    const std::type_info* target = nullptr;
    bool targetIsConfig = false;
    void* (*fromTracked)(Tracked*) = nullptr;
    const Tracked* (*toTracked)(void*) = nullptr;

    void (*assign)(void* to, const void* from) = nullptr;
    void (*read)(void* to, const Data& data) = nullptr;
    /// A default value of the type on its own; null for a type that cannot stand alone or be assigned.
    std::shared_ptr<void> (*make)() = nullptr;

    std::string Name() const { return NameOf(*id); }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// The value of an Integer or Enum, whatever its width.
    long long GetInteger(const void* value) const;
    void SetInteger(void* value, long long number) const;

    void Inherit(const TypeInfo& base, ptrdiff_t offset);
};

/// Reads a value that holds no references. Throws ContentError with the file and line.
void ReadData(const TypeInfo& type, void* value, const Data& data);

template <class T>
T ReadAs(const Data& data) {
    T value{};
    ReadData(TypeOf<T>(), &value, data);
    return value;
}

/// The name of a described enumeration's value, or its number.
std::string EnumName(const TypeInfo& type, long long value);
template <class Enum>
    requires std::is_enum_v<Enum>
std::string EnumName(Enum value) {
    return EnumName(TypeOf<Enum>(), static_cast<long long>(value));
}

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
std::shared_ptr<T> ReadAsset(const Data& data); // see Assets.h

template <class T, class Member>
void AddMember(TypeInfo& info, const char* name, Member T::* pointer) {
    info.fields.push_back({name, &TypeOf<Member>, std::bit_cast<ptrdiff_t>(pointer)});
}

template <class T, class Result, class... Args>
void CallMethod(void* self, Result (T::*method)(Args...), [[maybe_unused]] const Data& argument) {
    (static_cast<T*>(self)->*method)(ReadAs<std::remove_cvref_t<Args>>(argument)...);
}

template <class T, class Base>
void AddBase(TypeInfo& info) {
    if constexpr (Described<Base>) {
        alignas(T) static char probe[sizeof(T)];
        info.Inherit(TypeOf<Base>(), reinterpret_cast<char*>((Base*)reinterpret_cast<T*>(probe)) - probe);
    }
}

template <class T, template <class...> class List, class... Bases, class... Fields, class... Methods>
void DescribeStruct(TypeInfo& info, List<Bases...>, List<Fields...>, List<Methods...>) {
    info.kind = TypeInfo::Kind::Struct;
    (AddBase<T, typename Bases::type>(info), ...);
    info.firstOwnField = info.fields.size();
    (AddMember(info, Fields::name, Fields::pointer), ...);
    if constexpr (requires { std::size(T::kRequiredFields); })
        for (const char* name : T::kRequiredFields)
            if (std::ranges::find(info.required, std::string_view(name)) == info.required.end())
                info.required.push_back(name);
    (info.methods.push_back(
         {Methods::name, [](void* self, const Data& argument) { CallMethod(self, Methods::pointer, argument); }, 0}),
     ...);
}

template <template <class...> class List, class... Enumerators>
void DescribeEnum(TypeInfo& info, List<Enumerators...>) {
    info.enumerators = {{Enumerators::name, static_cast<long long>(Enumerators::value)}...};
}

template <class T>
void DescribeList(TypeInfo& info) {
    using Item = typename T::value_type;
    info.count = [](const void* list) { return static_cast<const T*>(list)->size(); };
    info.resize = [](void* list, size_t count) { static_cast<T*>(list)->resize(count); };
    if constexpr (kIs<Item, std::pair>) {
        info.kind = TypeInfo::Kind::Map;
        info.element = &TypeOf<typename Item::second_type>;
        info.item = [](void* list, size_t i) -> void* { return &(*static_cast<T*>(list))[i].second; };
        info.key = [](void* list, size_t i) -> std::string& { return (*static_cast<T*>(list))[i].first; };
    } else {
        info.kind = TypeInfo::Kind::List;
        info.element = &TypeOf<Item>;
        info.item = [](void* list, size_t i) -> void* { return &(*static_cast<T*>(list))[i]; };
    }
}

template <class T, class Item>
void DescribeOptional(TypeInfo& info) {
    info.kind = TypeInfo::Kind::Optional;
    info.element = &TypeOf<Item>;
    info.count = [](const void* optional) -> size_t { return *static_cast<const T*>(optional) ? 1 : 0; };
    info.item = [](void* optional, size_t) -> void* { return &**static_cast<T*>(optional); };
    info.resize = [](void* pointer, size_t count) {
        T& optional = *static_cast<T*>(pointer);
        if (count == 0)
            optional.reset();
        else if (optional)
            return;
        else if constexpr (kIs<T, std::optional>)
            optional = Item{};
        else
            optional = std::make_shared<Item>();
    };
}

template <class Target>
void DescribeReference(TypeInfo& info, TypeInfo::Kind kind) {
    // An incomplete type fails to compile here, which is the point of the check.
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    static_assert(sizeof(Target) > 0, "Include the header of every type that a registered class refers to");
    info.kind = kind;
    info.target = &typeid(Target);
    info.targetIsConfig = std::is_base_of_v<Config, Target>;
    info.fromTracked = [](Tracked* object) -> void* { return dynamic_cast<Target*>(object); };
    info.toTracked = [](void* object) { return AsTracked(static_cast<Target*>(object)); };
}

template <class T>
TypeInfo Describe() {
    namespace describe = boost::describe;
    using Kind = TypeInfo::Kind;
    TypeInfo info;
    info.id = &typeid(T);
    info.size = sizeof(T);
    if constexpr (!std::derived_from<T, Tracked> && std::is_copy_assignable_v<T>)
        info.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    if constexpr (!std::derived_from<T, Tracked> && std::is_copy_assignable_v<T> && std::is_default_constructible_v<T>)
        info.make = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    if constexpr (requires(const Data& data) {
                      { T::FromData(data) } -> std::same_as<T>;
                  })
        info.read = [](void* to, const Data& data) { *static_cast<T*>(to) = T::FromData(data); };

    if constexpr (std::is_same_v<T, bool>) {
        info.kind = Kind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        info.kind = Kind::Integer;
        info.isSigned = std::is_signed_v<T>;
    } else if constexpr (std::is_floating_point_v<T>) {
        info.kind = Kind::Float;
    } else if constexpr (std::is_enum_v<T>) {
        info.kind = Kind::Enum;
        info.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
        if constexpr (describe::has_describe_enumerators<T>::value)
            DescribeEnum(info, describe::describe_enumerators<T>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        info.kind = Kind::String;
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
        info.kind = Kind::Vector;
    } else if constexpr (std::is_same_v<T, Color>) {
        info.kind = Kind::Color;
    } else if constexpr (std::is_same_v<T, Data>) {
        info.read = [](void* to, const auto& data) { *static_cast<T*>(to) = data; };
    } else if constexpr (requires(T& list) { list.resize(0); }) {
        DescribeList<T>(info);
    } else if constexpr (kIs<T, std::optional>) {
        DescribeOptional<T, typename T::value_type>(info);
    } else if constexpr (kIs<T, std::shared_ptr>) {
        using Item = std::remove_const_t<typename T::element_type>;
        if constexpr (std::is_base_of_v<Asset, Item>)
            info.read = [](void* to, const Data& data) { *static_cast<T*>(to) = ReadAsset<Item>(data); };
        else
            DescribeOptional<T, Item>(info);
    } else if constexpr (kIs<T, Ref> || kIs<T, Inject>) {
        DescribeReference<std::remove_cvref_t<decltype(*std::declval<T>())>>(info, kIs<T, Ref> ? Kind::Reference
                                                                                               : Kind::Injected);
    } else if constexpr (Described<T>) {
        DescribeStruct<T>(info, describe::describe_bases<T, describe::mod_any_access>(),
                          describe::describe_members<T, describe::mod_any_access>(),
                          describe::describe_members<T, describe::mod_any_access | describe::mod_function>());
    } else {
        static_assert(
            requires(const Data& data) { T::FromData(data); },
            "This type needs a field list (BOOST_DESCRIBE_CLASS or _STRUCT) or a static FromData");
    }
    return info;
}

} // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Detail::Describe<T>();
    return info;
}

BOOST_DESCRIBE_STRUCT(Rect, (), (min, max))

// Described once, in TypeInfo.cpp.
extern template const TypeInfo& TypeOf<bool>();
extern template const TypeInfo& TypeOf<int>();
extern template const TypeInfo& TypeOf<float>();
extern template const TypeInfo& TypeOf<std::string>();
extern template const TypeInfo& TypeOf<Vec2>();
extern template const TypeInfo& TypeOf<Vec3>();
extern template const TypeInfo& TypeOf<Color>();

} // namespace Ruridid
