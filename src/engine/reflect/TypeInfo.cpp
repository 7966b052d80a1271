/*
 * Finds described members by name, moves integers of any width to and from `long long`, and copies
 * a base's description into a derived one. The instantiations pair with the header's `extern
 * template` lines, so change both together.
 */
#include "engine/reflect/TypeInfo.h"

#include <cstring>

namespace Ruridid {

template const TypeInfo& TypeOf<bool>();
template const TypeInfo& TypeOf<int>();
template const TypeInfo& TypeOf<float>();
template const TypeInfo& TypeOf<std::string>();
template const TypeInfo& TypeOf<Vec2>();
template const TypeInfo& TypeOf<Vec3>();
template const TypeInfo& TypeOf<Color>();

static_assert(std::endian::native == std::endian::little, "Integers of any width are copied by their low bytes");

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const FieldInfo* found = nullptr;
    // Runs on to the last match: base fields come first, so a derived field hides a base's of the
    // same name.
    for (const FieldInfo& field : fields) {
        if (field.name == name || (field.name[0] == '_' && field.name + 1 == name))
            found = &field;
    }
    return found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(methods, name, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

long long TypeInfo::GetInteger(const void* value) const {
    unsigned long long bits = 0;
    std::memcpy(&bits, value, size);
    // Shifting up and back spreads the sign bit: a signed byte 0xFF has 56 spare bits and gives
    // -1, an unsigned one 255.
    const size_t spare = 64 - 8 * size;
    return isSigned ? static_cast<long long>(bits << spare) >> spare : static_cast<long long>(bits);
}

void TypeInfo::SetInteger(void* value, long long number) const {
    std::memcpy(value, &number, size);
}

void TypeInfo::Inherit(const TypeInfo& base, ptrdiff_t offset) {
    // Offsets move by where the base lies within the derived object.
    for (const FieldInfo& field : base.fields)
        fields.push_back({field.name, field.type, field.offset + offset});
    for (const MethodInfo& method : base.methods)
        methods.push_back({method.name, method.call, method.offset + offset});
    required.insert(required.end(), base.required.begin(), base.required.end());
}

std::string EnumName(const TypeInfo& type, long long value) {
    for (const auto& [name, number] : type.enumerators)
        if (number == value)
            return name;
    return std::to_string(value);
}

} // namespace Ruridid
