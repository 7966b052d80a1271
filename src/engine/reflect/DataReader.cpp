/*
 * Fills objects from Data with the help of their TypeInfo. Read picks the way by the type's own
 * `read` function or else by its kind, and calls itself through ReadList and ReadFields for what
 * lies inside. Wrong input ends in Data::Fail, which names the file and line; what was written
 * before that stays written, so an object may be left partly filled.
 */
#include "engine/reflect/DataReader.h"

#include "engine/base/Format.h"

namespace Ruridid {
namespace {

using Kind = TypeInfo::Kind;

/// "ease-out" and "EaseOut" name the same enumerator.
std::string Folded(std::string_view name) {
    std::string folded;
    for (char c : name)
        if (c != '-' && c != '_')
            folded += char(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// A list joins its items with a bitwise or: enumerators of 1 and 4 give 5, and an empty list gives
// 0. A number is taken as it stands, without a look at the enumerators.
long long ReadEnum(const TypeInfo& type, const Data& data) {
    if (data.IsList()) {
        long long flags = 0;
        for (const Data& item : data.Items())
            flags |= ReadEnum(type, item);
        return flags;
    }
    if (data.IsNumber())
        return data.AsInteger();
    std::vector<std::string> names;
    for (const auto& [name, value] : type.enumerators) {
        if (Folded(name) == Folded(data.Text()))
            return value;
        // Gathered for the message alone, when no name matches.
        names.emplace_back(name);
    }
    data.Fail(Format("'{0}' is no {1} ({2})", data.Text(), type.Name(), Join(names, ", ")));
}

void ReadFloats(std::span<float> values, const Data& data) {
    // One number fills every component.
    if (data.IsScalar()) {
        std::ranges::fill(values, data.AsFloat());
        return;
    }
    const std::vector<Data>& items = data.Items();
    if (items.size() < 2 || items.size() > values.size())
        data.Fail(Format("expected up to {0} numbers", values.size()));
    // Components past the end of the list keep the values they had: [1, 2] leaves the third of
    // three alone.
    for (size_t i = 0; i < items.size(); ++i)
        values[i] = items[i].AsFloat();
}

/// "gold", "#FFD763", [gold, 0.5] or [r, g, b, a].
Color ReadColor(const Data& data) {
    if (data.IsScalar()) {
        const std::optional<Color> color = Color::Parse(data.Text());
        if (!color)
            data.Fail(Format("'{0}' is no colour", data.Text()));
        return *color;
    }
    const std::vector<Data>& items = data.Items();
    // The first item may take any form that ReadColor accepts, and the second replaces its alpha.
    if (items.size() == 2)
        return ReadColor(items[0]).WithAlpha(items[1].AsFloat());
    // YAML takes a # after a space as the start of a comment, so an unquoted #FFD763 arrives as
    // null, which has no items and fails here; hence the hint.
    if (items.size() != 3 && items.size() != 4)
        data.Fail("expected a colour (one that begins with # needs quotes)");
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1};
}

} // namespace

void ReadData(const TypeInfo& type, void* value, const Data& data) {
    DataReader().Read(type, value, data);
}

// `value` must point to an object of the type that `type` describes, since the casts below rely on
// its kind and size alone.
void DataReader::Read(const TypeInfo& type, void* value, const Data& data) {
    if (type.read)
        return type.read(value, data);
    switch (type.kind) {
        case Kind::Bool: *static_cast<bool*>(value) = data.AsBool(); break;
        case Kind::Integer: type.SetInteger(value, data.AsInteger()); break;
        case Kind::Enum: type.SetInteger(value, ReadEnum(type, data)); break;
        case Kind::String: *static_cast<std::string*>(value) = data.IsNull() ? "" : data.Text(); break;
        // The size gives the number of components: 12 bytes are three floats.
        case Kind::Vector: ReadFloats({static_cast<float*>(value), type.size / sizeof(float)}, data); break;
        case Kind::Color: *static_cast<Color*>(value) = ReadColor(data); break;
        case Kind::Struct: ReadFields(type, value, data); break;
        case Kind::List: ReadList(type, value, data); break;
        case Kind::Reference:
        case Kind::Injected: ReadReference(type, *static_cast<RefBase*>(value), data); break;
        case Kind::Float:
            if (type.size == sizeof(float))
                *static_cast<float*>(value) = data.AsFloat();
            else
                *static_cast<double*>(value) = data.AsDouble();
            break;
        case Kind::Map:
            // Emptied first, so that no old entry shows through where the new data leaves a field
            // out.
            type.resize(value, 0);
            type.resize(value, data.Entries().size());
            for (size_t i = 0; const auto& [key, item] : data.Entries()) {
                type.key(value, i) = key;
                Read(type.element(), type.item(value, i++), item);
            }
            break;
        case Kind::Optional:
            // Null empties the optional; other data is read into its one item.
            type.resize(value, data.IsNull() ? 0 : 1);
            if (!data.IsNull())
                Read(type.element(), type.item(value, 0), data);
            break;
        case Kind::Opaque: data.Fail(Format("a {0} cannot be read from data", type.Name()));
    }
}

void DataReader::ReadList(const TypeInfo& type, void* list, const Data& data) {
    type.resize(list, 0);
    // A single text given for a list of references goes to ReadReferenceList first, which returns
    // true when it has dealt with the list itself.
    if (type.element().kind == Kind::Reference && data.IsScalar() && ReadReferenceList(type, list, data))
        return;
    // A value that is neither a list nor null counts as a list of one, viewed in place without a
    // copy.
    const std::span<const Data> items = data.IsList() || data.IsNull() ? data.Items() : std::span(&data, 1);
    type.resize(list, items.size());
    for (size_t i = 0; i < items.size(); ++i)
        Read(type.element(), type.item(list, i), items[i]);
}

void DataReader::ReadFields(const TypeInfo& type, void* value, const Data& data, std::string_view skipped) {
    if (data.IsScalar() || data.IsList()) {
        // Values without keys fill the fields in order, from the type's first own field, or from
        // the very first when it has none of its own. With five fields and the first own one at 2,
        // three values fit and a fourth fails.
        const size_t first = type.firstOwnField < type.fields.size() ? type.firstOwnField : 0;
        const std::span<const Data> items = data.IsList() ? data.Items() : std::span(&data, 1);
        if (first + items.size() > type.fields.size())
            data.Fail(Format("too many values for a {0}", type.Name()));
        for (size_t i = 0; i < items.size(); ++i)
            Read(type.fields[first + i].type(), type.fields[first + i].In(value), items[i]);
        return;
    }
    for (const auto& [name, item] : data.Entries()) {
        if (name == skipped)
            continue;
        // The value under this key is read into the same object, so it can give fields by position
        // beside others by name. Entries apply in the order of the file, and a later one
        // overwrites.
        if (name == "=") {
            ReadFields(type, value, item);
            continue;
        }
        const FieldInfo* field = type.FindField(name);
        if (!field) {
            std::vector<std::string> names;
            for (const FieldInfo& known : type.fields)
                names.emplace_back(known.name);
            item.Fail(Format("{0} has no field '{1}' (it has: {2})", type.Name(), name, Join(names, ", ")));
        }
        Read(field->type(), field->In(value), item);
    }
    // Values under "=" may have come by position, with no key to look for, so the check is left
    // out then. Null data has no entries and fails here if the type requires a key; otherwise it
    // leaves the object as it was.
    if (!data.Find("="))
        for (const char* name : type.required)
            if (const Data* given = data.Find(name); !given || given->IsNull())
                data.Fail(Format("{0} needs the key '{1}', which is missing", type.Name(), name));
}

// Ends the reading of a reference for which the type has no `read` of its own.
void DataReader::ReadReference(const TypeInfo&, RefBase&, const Data& data) {
    data.Fail("a reference cannot stand here");
}

bool DataReader::ReadReferenceList(const TypeInfo&, void*, const Data&) {
    // False sends ReadList on to treat the text as a list of one.
    return false;
}

} // namespace Ruridid
