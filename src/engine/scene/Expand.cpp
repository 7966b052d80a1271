/*
 * Turns data with `use`, `params` and `repeat` into plain maps. ExpandValue works on one value: it
 * fills in the parameters, lays the used files and then the repeated children on each other, and
 * puts the value's own entries on top, so that these win. LoadUsed and MakeRepeats call back into
 * it for what they bring in. ParseNamedFiles is a separate walk that only loads files ahead of
 * time.
 */
#include "engine/scene/Expand.h"

#include "engine/assets/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"

#include <unordered_set>

namespace Ruridid {
namespace {

using Entries = std::vector<Data::Entry>;

// The depth grows by one with each file used from within a used file, not with nested maps or
// lists. A file that uses itself therefore passes this limit and gets an error instead of
// recursing without end.
constexpr int kDeepestUse = 40;

Data ExpandValue(Assets& assets, const Data& data, int depth);

void ParseNamed(Assets& assets, const Data& data, std::unordered_set<std::string>& seen) {
    if (data.IsList()) {
        for (const Data& item : data.Items())
            ParseNamed(assets, item, seen);
    } else if (data.IsMap()) {
        for (const auto& [key, value] : data.Entries())
            ParseNamed(assets, value, seen);
    } else if (data.IsScalar()) {
        const std::string& text = data.Text();
        // Only a text with a slash and no space is taken for a possible address.
        if (text.find('/') == std::string::npos || text.find(' ') != std::string::npos)
            return;
        const AssetFile* file = assets.Find(text, ".yaml");
        // The address is noted before the file is walked, so files that name each other are
        // visited once.
        if (!file || !file->address.ends_with(".yaml") || !seen.insert(file->address).second)
            return;
        try {
            ParseNamed(assets, assets.LoadData(file->address), seen);
        } catch (const ContentError&) {
        }
    }
}

Entries::iterator Find(Entries& entries, std::string_view key) {
    return std::ranges::find(entries, key, &Data::Entry::first);
}

std::optional<Data> Take(Entries& entries, std::string_view key) {
    const auto found = Find(entries, key);
    if (found == entries.end())
        return std::nullopt;
    // Copied out first, because the erase destroys the entry.
    const Data value = found->second;
    entries.erase(found);
    return value;
}

std::string FillText(std::string text, const Entries& parameters) {
    // With index 3, "Item${index}" becomes "Item3". A list or map cannot stand inside a text, so
    // only scalars are put in.
    if (text.find("${") != std::string::npos)
        for (const auto& [name, value] : parameters)
            if (value.IsScalar())
                text = ReplaceAll(text, "${" + name + "}", value.Text());
    return text;
}

/// Puts the parameters in place of `$name` and `${name}`. Other names stay, for an inner repeat to fill.
Data Fill(const Data& data, const Entries& parameters) {
    if (data.IsScalar()) {
        const std::string& text = data.Text();
        if (text.find('$') == std::string::npos)
            return data;
        // A text that is nothing but `$name` becomes the value itself, which may be a list or a
        // map: "$size" with size [4, 2] gives the list.
        for (const auto& [name, value] : parameters)
            if (text.starts_with('$') && std::string_view(text).substr(1) == name)
                return value;
        return data.WithText(FillText(text, parameters));
    }
    if (data.IsList()) {
        std::vector<Data> items;
        for (const Data& item : data.Items())
            items.push_back(Fill(item, parameters));
        return data.WithItems(std::move(items));
    }
    if (data.IsMap()) {
        Entries entries;
        // Keys are filled as text, so only the `${name}` form works in them.
        for (const auto& [key, value] : data.Entries())
            entries.emplace_back(FillText(key, parameters), Fill(value, parameters));
        return data.WithEntries(std::move(entries));
    }
    return data;
}

/// Lays `over` on `base`: maps merge key by key, `~` removes a key, anything else replaces. A short form given for a
/// component that has fields already is kept under the key "=", so that both apply.
Data Merge(const Data& base, const Data& over, bool areChildren = false) {
    if (!base.IsMap() || !over.IsMap())
        return over;
    Entries entries = base.Entries();
    for (const auto& [key, value] : over.Entries()) {
        std::string name = key;
        Data change = value;
        // Among children, the key "Panel/Title" changes Title inside Panel: it is rewritten as a
        // change to Panel whose `children` hold Title. A longer path is split again, one step for
        // each level of merging.
        if (const size_t slash = key.find('/'); areChildren && slash != std::string::npos) {
            name = key.substr(0, slash);
            if (Find(entries, name) == entries.end())
                value.Fail(Format("there is no child '{0}' to change", name));
            change = value.WithEntries({{"children", value.WithEntries({{key.substr(slash + 1), value}})}});
        }
        const auto existing = Find(entries, name);
        // A `~` for a key that the base lacks is stored too, and can still remove that key if this
        // result is later laid on another base.
        if (existing == entries.end()) {
            entries.emplace_back(name, change);
        } else if (change.IsNull()) {
            entries.erase(existing);
        } else {
            Data& old = existing->second;
            // Outside `children`, a key with a capital first letter and no dot is a component.
            // `Label: Hello` changed by `Label: {size: 20}` becomes a map with "=" as Hello and
            // size as 20.
            const bool isComponent = !areChildren && std::isupper(static_cast<unsigned char>(name[0])) &&
                                     name.find('.') == std::string::npos;
            if (isComponent && old.IsScalar() && change.IsMap())
                old = old.WithEntries({{"=", old}});
            else if (isComponent && old.IsMap() && change.IsScalar())
                change = change.WithEntries({{"=", change}});
            old = Merge(old, change, name == "children");
        }
    }
    return over.WithEntries(std::move(entries));
}

/// The file that `use` names, with its parameters taken out of the user's own entries.
Data LoadUsed(Assets& assets, const Data& address, Entries& own, int depth) {
    if (depth > kDeepestUse)
        address.Fail(Format("use: '{0}' ends up using itself", address.Text()));
    if (!assets.Find(address.Text(), ".yaml"))
        address.Fail(Format("there is no file '{0}' to use", address.Text()));
    const Data file = assets.LoadData(address.Text());
    Entries entries = file.Entries();
    // The keys that every file which uses this one must give, since it has no sound default for them.
    if (const std::optional<Data> required = Take(entries, "required"))
        for (const Data& name : required->Items())
            if (Find(own, name.Text()) == own.end())
                address.Fail(Format("'{0}' needs the key '{1}', which is missing", address.Text(), name.Text()));
    // Comes after the check for required keys, because Take removes each parameter from the user's
    // entries and a required one would then look missing.
    if (const auto declared = Find(entries, "params"); declared != entries.end()) {
        Entries parameters = declared->second.Entries();
        for (auto& [name, value] : parameters)
            value = Take(own, name).value_or(value);
        declared->second = file.WithEntries(std::move(parameters));
    }
    return ExpandValue(assets, file.WithEntries(std::move(entries)), depth + 1);
}

Data MakeRepeats(Assets& assets, const Data& repeat, int depth) {
    // What is left after the settings below are taken out is the pattern for every item.
    Entries shared = repeat.Entries();
    const auto take = [&]<class T>(std::string_view key, T otherwise) {
        const std::optional<Data> value = Take(shared, key);
        return value ? ReadAs<T>(*value) : otherwise;
    };
    const std::vector<Data> each = Take(shared, "each").value_or(Data()).Items();
    const int count = take("count", int(each.size()));
    // Without `columns` all items stand in one row. The lower bound of 1 keeps the divisions below
    // valid when the count is 0.
    const int columns = std::max(take("columns", count), 1);
    const Vec2 step = take("step", Vec2()), rowStep = take("rowStep", Vec2());
    const bool center = take("center", false);
    const std::string name = take("name", std::string("Item"));
    if (count < 0 || count > 100'000)
        repeat.Fail("the count is out of range");

    Entries children;
    for (int i = 0; i < count; ++i) {
        const Entries counters = {{"index", repeat.WithText(std::to_string(i))},
                                  {"number", repeat.WithText(std::to_string(i + 1))}};
        Data item = repeat.WithEntries(shared);
        if (!each.empty()) {
            // The entries are used in turn: with three entries and a count of 5, the last two
            // items take the first and second again. A bare list is short for `at`.
            const Data& own = each[size_t(i) % each.size()];
            item = Merge(item, own.IsList() ? own.WithEntries({{"at", own}}) : own);
        }
        // The counters go in before the expansion, so the address and parameters of a `use` can
        // depend on them.
        item = ExpandValue(assets, Fill(item, counters), depth);

        const int row = i / columns, lastRow = (count - 1) / columns;
        Vec2 offset = step * float(i % columns) + rowStep * float(row);
        // Each row is centred by its own length. Take 5 items in 3 columns, step (10, 0) and
        // rowStep (0, -8): the last item has the offset (10, -8), its row holds 2 items, and
        // taking away (5, -4) leaves (5, -4).
        if (center)
            offset -= (step * float(std::min(columns, count - row * columns) - 1) + rowStep * float(lastRow)) / 2.f;
        if (offset != Vec2()) {
            // Looked up after the expansion, so a position that came from a used file is moved as
            // well.
            const Data* at = item.Find("at");
            const Vec3 position = (at ? ReadAs<Vec3>(*at) : Vec3()) + Vec3(offset, 0);
            std::vector<Data> numbers;
            for (float number : {position.x, position.y, position.z})
                numbers.push_back(repeat.WithText(Format("{0}", number)));
            item = Merge(item, item.WithEntries({{"at", repeat.WithItems(std::move(numbers))}}));
        }
        children.emplace_back(name + std::to_string(i + 1), item);
    }
    // Shaped like a written `children` map, so the user's own entries can change a single item by
    // its name, such as Item2.
    return repeat.WithEntries({{"children", repeat.WithEntries(std::move(children))}});
}

Data ExpandValue(Assets& assets, const Data& data, int depth) {
    // A list of plain values, such as a position, has nothing to expand.
    if (data.IsList() && !std::ranges::all_of(data.Items(), &Data::IsScalar)) {
        std::vector<Data> items;
        for (const Data& item : data.Items())
            items.push_back(ExpandValue(assets, item, depth));
        return data.WithItems(std::move(items));
    }
    if (!data.IsMap())
        return data;

    Entries own = data.Entries();
    Take(own, "required");
    // Filled before `use` is read, so the address to use may itself contain a parameter.
    if (const std::optional<Data> parameters = Take(own, "params"))
        own = Fill(data.WithEntries(std::move(own)), parameters->Entries()).Entries();

    Data base;
    // Several files are laid on each other in the order given, later ones on top. This must come
    // before the final merge, since LoadUsed takes the parameters out of `own`.
    if (const std::optional<Data> use = Take(own, "use"); use && !use->IsNull())
        for (const Data& address : use->IsList() ? use->Items() : std::vector{*use})
            base = Merge(base, LoadUsed(assets, address, own, depth));
    // Taken out before the loop below, which would otherwise expand the pattern before its
    // counters are filled in.
    if (const auto repeat = Find(own, "repeat"); repeat != own.end() && repeat->second.IsMap())
        base = Merge(base, MakeRepeats(assets, *Take(own, "repeat"), depth));
    for (auto& [key, value] : own)
        value = ExpandValue(assets, value, depth);
    return Merge(base, data.WithEntries(std::move(own)));
}

} // namespace

Data Expand(const Data& data, Assets& assets) {
    return ExpandValue(assets, data, 0);
}

Data Expand(const Data& data) {
    return Expand(data, Assets::Current());
}

void ParseNamedFiles(const Data& data, Assets& assets) {
    std::unordered_set<std::string> seen;
    ParseNamed(assets, data, seen);
}

} // namespace Ruridid
