/*
 * Turns the data of a scene or template file into a tree of objects, in stages that StepwiseBuild
 * can spread over several calls. It makes the objects and their components, then reads the
 * components' fields, then validates the components. The fields wait for the whole tree because a
 * reference may name an object that comes later in the file. Templates and inline configurations
 * that a reference leads to go into the `_kept` list of its holder. Builds can nest, since reading
 * a reference may load a template, which is built in the same way.
 */
#include "engine/scene/ObjectLoader.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/Config.h"
#include "engine/scene/Expand.h"

#include <ranges>

namespace Ruridid {
namespace {

template <class Base>
std::unique_ptr<Base> Make(const ClassInfo& info, const Data& where) {
    // The class is checked while `made` still owns the object, so that a wrong one is freed when
    // Fail throws.
    std::unique_ptr<Tracked> made = info.create();
    if (!dynamic_cast<Base*>(made.get()))
        where.Fail(Format("{0} is not a {1}", info.type().Name(), NameOf(typeid(Base))));
    return std::unique_ptr<Base>(static_cast<Base*>(made.release()));
}

/// Runs a class's own check, giving its complaint a place unless it has one, and the subject that `subject` names.
template <class Subject, class Check>
void CheckAt(const Data& where, Subject subject, Check check) {
    try {
        check();
    } catch (const std::exception& error) {
        // A message with ".yaml:" in it already tells the place, so only the subject is added.
        // `subject` is called on failure alone, which spares building a description for each sound
        // component.
        if (std::string_view(error.what()).find(".yaml:") != std::string_view::npos)
            throw ContentError(Format("{0} ({1})", error.what(), subject()));
        where.Fail(Format("{0}: {1}", subject(), error.what()));
    }
}

/// The object itself, or its first, second... component of the wanted type.
Tracked* Pick(const TypeInfo& type, SceneObject& object, int ordinal = 1) {
    // An object wanted as such is returned whatever the ordinal. Otherwise the ordinal counts
    // matching components from 1, so that 2 skips the first match, and 0 finds nothing.
    if (type.fromTracked(&object))
        return &object;
    for (Component* component : object.Components())
        if (type.fromTracked(component) && --ordinal == 0)
            return component;
    return nullptr;
}

// Collects one match per object, in the order of the children. Below an object that matched the
// search goes no further, so a match nested in another is left out.
void PickBelow(const TypeInfo& type, const SceneObject& parent, std::vector<Tracked*>& found) {
    for (SceneObject* child : parent.Children()) {
        if (Tracked* picked = Pick(type, *child))
            found.push_back(picked);
        else
            PickBelow(type, *child, found);
    }
}

/// The shallowest object of that name within `scope`; two at one depth are a fault.
SceneObject* FindByName(SceneObject& scope, std::string_view name, const Data& where) {
    // Searches one depth at a time, starting with the children, so `scope` itself is never the
    // answer. A depth is gone through to its end before `found` is returned, as a second object of
    // that name may still follow.
    for (std::vector<SceneObject*> generation = scope.Children(); !generation.empty();) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> next;
        for (SceneObject* object : generation) {
            if (object->Name() == name && found)
                where.Fail(Format("'{0}' could be {1} or {2}", name, found->Path(), object->Path()));
            if (object->Name() == name)
                found = object;
            next.insert(next.end(), object->Children().begin(), object->Children().end());
        }
        if (found)
            return found;
        generation = std::move(next);
    }
    return nullptr;
}

/// Tells those who listen of a tree being built, and of how its building ended.
struct BuildNotice {
    explicit BuildNotice(bool pattern) : pattern(pattern) { builds.building(); }
    // Runs on every way out of Step, exceptions included. `built` is set only at the very end, so
    // a step that fails or runs out of time reports null.
    ~BuildNotice() { builds.built(built, pattern); }
    BuildNotice(const BuildNotice&) = delete;

    ObjectBuilds& builds = App::Current().Get<ObjectBuilds>();
    const SceneObject* built = nullptr;
    bool pattern;
};

} // namespace

std::unique_ptr<SceneObject> ObjectLoader::Load(std::string_view address, std::string name, bool pattern) {
    return Build(Expand(Assets::Current().LoadData(address)), std::move(name), pattern);
}

// Step without a budget goes through to the end or throws, so the tree stands when Take is called.
std::unique_ptr<SceneObject> ObjectLoader::Build(const Data& data, std::string name, bool pattern) {
    StepwiseBuild build(data, std::move(name), pattern);
    build.Step();
    return build.Take();
}

ObjectLoader::StepwiseBuild::StepwiseBuild(Data data, std::string name, bool pattern)
    : _root(std::make_unique<SceneObject>(std::move(name))), _pattern(pattern) {
    // The entry without a parent stands for the root, which exists already and needs no name here.
    _toMake.push_back({nullptr, {}, std::move(data)});
}

// Takes up the work where the last call left it: `_toMake`, `_read` and `_checked` hold the
// progress of the three stages. The time is looked at after a part is done, never before, so even
// a budget of zero moves the build forward.
bool ObjectLoader::StepwiseBuild::Step(std::chrono::steady_clock::duration budget) {
    using Clock = std::chrono::steady_clock;
    if (_done)
        return true;
    const Clock::time_point start = Clock::now();
    const auto inTime = [&] { return budget == Clock::duration::max() || Clock::now() - start < budget; };
    // Each step is a build of its own for those who listen: what it loads is seen to once the whole tree stands.
    BuildNotice notice(_pattern);

    // The objects in the file's order, each before its children, as one walk down the file would make them.
    while (!_toMake.empty()) {
        Pending next = std::move(_toMake.back());
        _toMake.pop_back();
        // A name with a slash is meant to change a child that exists elsewhere, and one that is
        // still here has found nothing to change.
        if (next.name.find('/') != std::string::npos)
            next.data.Fail(Format("there is no child '{0}' to change", next.name));
        SceneObject& object =
            next.parent ? next.parent->Attach(std::make_unique<SceneObject>(std::move(next.name))) : *_root;
        BuildObject(object, next.data, _components);
        // `_toMake` is a stack, so the children go on it in reverse. With children a and b, b is
        // pushed first and a is popped first; a's own children then come on top and are made
        // before b.
        if (const Data* children = next.data.Find("children"))
            for (const auto& [name, child] : children->Entries() | std::views::reverse)
                _toMake.push_back({&object, name, child});
        if (!inTime())
            return false;
    }

    // Each component is read and checked on its own, so that one load names every missing picture, clip or
    // reference of the file rather than the first.
    const auto noting = [&](auto part) {
        // Only a ContentError is collected. Any other exception leaves Step at once, as does a
        // fault found while the objects were being made.
        try {
            part();
        } catch (const ContentError& error) {
            _faults.emplace_back(error.what());
        }
    };
    while (_read < _components.size()) {
        // The index moves on before the reading starts, so a faulty component is not read a second
        // time by a later step.
        Component* component = _components[_read++];
        noting([&] {
            // Names are looked up from the component's own object, and what its references load is
            // kept by the component itself.
            ObjectLoader loader(&component->Object(), component->_kept);
            const Data& source = component->_source;
            if (const Data* enabled = source.Find("enabled"))
                component->_enabled = enabled->AsBool();
            loader.ReadFields(*component->Type(), component->Fields(), source, "enabled");
        });
        if (!inTime())
            return false;
    }
    // Validation begins only when all the fields were read without a fault, so Validate does not
    // meet half-read components. The first complaint ends the loop.
    while (_faults.empty() && _checked < _components.size()) {
        Component* component = _components[_checked++];
        noting([&] {
            CheckAt(component->_source, [&] { return component->Describe(); }, [&] { component->Validate(); });
        });
        if (!inTime())
            return false;
    }
    if (!_faults.empty())
        throw ContentError(Join(_faults, "\n"));
    notice.built = _root.get();
    _done = true;
    return true;
}

// Sets the object's own properties as their keys come and attaches its components, whose data is
// only stored in `_source`. Their fields are read in a later stage, when the tree is complete.
void ObjectLoader::BuildObject(SceneObject& object, const Data& data, std::vector<Component*>& components) {
    for (const auto& [key, value] : data.Entries()) {
        if (key == "at") {
            object.SetLocalPosition(ReadAs<Vec3>(value));
        } else if (key == "rotation") {
            // A single number is a turn about the z axis in degrees: 90 gives (0, 0, 90).
            object.SetLocalEuler(value.IsScalar() ? Vec3(0, 0, value.AsFloat()) : ReadAs<Vec3>(value));
        } else if (key == "scale") {
            ReadData(TypeOf<Vec3>(), &object._scale, value);
        } else if (key == "active") {
            object._active = value.AsBool();
        } else if (key == "tag") {
            object._tag = value.Text();
        } else if (key != "children") {
            if (!std::isupper(static_cast<unsigned char>(key[0])))
                value.Fail(Format("'{0}' is no property of an object and no parameter of what it uses", key));
            // What follows a '#' only tells keys apart, so that an object can have two components
            // of one class: "Mover" and "Mover#2" both give the class Mover.
            const ClassInfo& info = App::Current().Classes().Get(key.substr(0, key.find('#')), value);
            Component& component = object.Attach(Make<Component>(info, value), &info);
            component._source = value;
            components.push_back(&component);
        }
    }
}

// A `type` in the data comes before the declared class, so a field can be given a more derived
// configuration. Whether the result fits the field is checked later, in ReadReference.
std::unique_ptr<Config> ObjectLoader::MakeConfig(const Data& data, const std::type_info* declared) {
    const Registry& classes = App::Current().Classes();
    if (!declared || data.Find("type"))
        return Make<Config>(classes.Get(data.Get("type").Text(), data), data);
    const ClassInfo* info = classes.Find(*declared);
    if (!info)
        data.Fail(Format("{0} is not a registered configuration class", NameOf(*declared)));
    return Make<Config>(*info, data);
}

void ObjectLoader::ReadConfig(Config& config, const Data& data) {
    const TypeInfo& type = App::Current().Classes().Find(typeid(config))->type();
    // The typeid above gives the actual class of the object, and dynamic_cast to void* gives the
    // start of that whole object, so the fields and the address they are counted from belong
    // together. With no place, `auto` and relative names have nothing to start from.
    ObjectLoader(nullptr, config._kept).ReadFields(type, dynamic_cast<void*>(&config), data, "type");
    CheckAt(data, [&] { return type.Name(); }, [&] { config.OnLoaded(); });
}

// Null or empty text clears the reference. Anything else must resolve to an object that can be
// cast to the target type, and the reference takes that object's lifetime along with the pointer.
void ObjectLoader::ReadReference(const TypeInfo& type, RefBase& reference, const Data& data) {
    if (data.IsNull() || (data.IsScalar() && data.Text().empty()))
        return reference.Assign(nullptr, {});
    Tracked& found = Resolve(type, data);
    void* typed = type.fromTracked(&found);
    if (!typed)
        data.Fail(Format("expected a {0}, not a {1}", NameOf(*type.target), NameOf(typeid(found))));
    reference.Assign(typed, found.GetLifetime());
}

// Tries the kinds of reference in a fixed order: the address of a configuration file, a
// configuration written in place, `auto` for the nearest fitting component, and last the path of
// an object or template.
Tracked& ObjectLoader::Resolve(const TypeInfo& type, const Data& data) {
    if (data.IsScalar() && data.Text().starts_with("config/")) {
        if (!Assets::Current().Find(data.Text(), ".yaml"))
            data.Fail(Format("there is no file '{0}'", data.Text()));
        return Configs::LoadAny(data.Text());
    }
    if (type.targetIsConfig || !data.IsScalar()) {
        const std::shared_ptr<Config> config = MakeConfig(data, type.target);
        // `_kept` holds on to the configuration; otherwise it would be freed on return and the
        // reference handed back would dangle.
        _kept.push_back(config);
        ReadConfig(*config, data);
        return *config;
    }
    if (data.Text() == "auto" && _place) {
        Component* nearest = _place->FindNearest(type.fromTracked);
        if (!nearest)
            data.Fail(Format("there is no {0} anywhere near", NameOf(*type.target)));
        return *nearest;
    }
    // The number after '#' picks among several components of the wanted type: "Lamp#2" is the
    // second one on Lamp, and "Lamp" alone means the first.
    const std::vector<std::string> path = Split(data.Text(), '#');
    SceneObject& object = FindObject(path[0], data);
    Tracked* picked = Pick(type, object, path.size() > 1 ? int(data.WithText(path[1]).AsInteger()) : 1);
    if (!picked)
        data.Fail(Format("'{0}' has no {1}", object.Path(), NameOf(*type.target)));
    return *picked;
}

bool ObjectLoader::ReadReferenceList(const TypeInfo& type, void* list, const Data& data) {
    const std::string_view path = data.Text();
    if (path != "*" && !path.ends_with("/*"))
        return false;
    const TypeInfo& element = type.element();
    std::vector<Tracked*> found;
    PickBelow(element, FindObject(path == "*" ? "." : path.substr(0, path.size() - 2), data), found);
    if (found.empty())
        data.Fail(Format("there is no {0} in '{1}'", NameOf(*element.target), path));
    type.resize(list, found.size());
    for (size_t i = 0; i < found.size(); ++i)
        static_cast<RefBase*>(type.item(list, i))->Assign(element.fromTracked(found[i]), found[i]->GetLifetime());
    return true;
}

// A template's address wins over an object of the same name. A path that is empty or starts with
// '.' or '/' is followed exactly, from the place or its root. Any other path has its first step
// searched for in ever wider scopes.
SceneObject& ObjectLoader::FindObject(std::string_view path, const Data& where) {
    if (Assets::Current().Find(path, Template::kExtensions)) {
        const auto loaded = Assets::Current().Load<Template>(path);
        _kept.push_back(loaded);
        return loaded->Root();
    }
    SceneObject* found = nullptr;
    if (_place && (path.starts_with('.') || path.starts_with('/') || path.empty())) {
        found = (path.starts_with('.') ? *_place : _place->Root()).FindChild(path);
    } else {
        // For "Door/Handle", Door is searched for below the place, then below its parent and so on
        // upwards, and "/Handle" is followed from there. Without a slash the rest is empty and
        // FindChild gives the found object itself. A Door that has no Handle does not end the
        // search; the next scope is tried.
        const size_t slash = std::min(path.find('/'), path.size());
        for (SceneObject* scope = _place; scope && !found; scope = scope->Parent())
            if (SceneObject* first = FindByName(*scope, path.substr(0, slash), where))
                found = first->FindChild(path.substr(slash));
    }
    if (!found)
        where.Fail(Format("there is no object or template '{0}'", path));
    return *found;
}

namespace {

/// The templates being loaded, to catch one that refers back to itself.
struct LoadingTemplates {
    std::set<std::string> addresses;
};

} // namespace

// The address is in the set only while its template loads. If loading a leads to b and b leads
// back to a, the second insert of a fails, which stops the recursion with a message.
Template::Template(const AssetFile& file) {
    std::set<std::string>& loading = App::Current().Get<LoadingTemplates>().addresses;
    if (!loading.insert(file.address).second)
        throw ContentError(Format("{0}: the template refers to itself", file.address));
    try {
        _root = ObjectLoader::Load(file.address, std::filesystem::path(file.address).stem(), true);
    } catch (...) {
        // Without this, another try at a template that failed would be taken for one that refers
        // to itself.
        loading.erase(file.address);
        throw;
    }
    loading.erase(file.address);
}

} // namespace Ruridid
