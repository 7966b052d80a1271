/*
 * Collects services by type and id and fills Inject fields from them. Install gives scoped objects
 * their containers, runs the installers, injects the components and then runs the actions that
 * waited. Lookups start in the nearest container and go outwards through the parents.
 */
#include "engine/scene/Container.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace Ruridid {

// Pops from the back, so an instance goes before those made earlier, which it may refer to.
Container::~Container() {
    while (!_owned.empty())
        _owned.pop_back();
}

void Container::WhenInstalled(Action action) {
    if (_waiting)
        _waiting->push_back(std::move(action));
    else
        action();
}

void Container::Install(SceneObject& root) {
    std::vector<SceneObject*> objects;
    root.CollectSubtree(objects);
    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        // GetContainer is asked while the object has no container of its own, so the answer is the
        // one around it, which becomes the parent.
        if (!object->_container && object->Find<Scope>())
            object->_container = std::make_unique<Container>(&object->GetContainer());
        components.insert(components.end(), object->_components.begin(), object->_components.end());
    }

    std::vector<Action> waiting;
    for (Component* component : components) {
        if (auto* installer = dynamic_cast<Installer*>(component)) {
            Container& container = installer->Object().GetContainer();
            container.InjectComponent(*installer);
            // All installers share one list, so actions from different containers run in the order
            // they were added. The former pointer is put back even when an installer throws, since
            // the list is local to this call.
            std::vector<Action>* outer = std::exchange(container._waiting, &waiting);
            try {
                installer->InstallBindings(container);
            } catch (...) {
                container._waiting = outer;
                installer->_source.Fail(Format("{0}: {1}", installer->Describe(), Log::MessageOf()));
            }
            container._waiting = outer;
        }
    }
    // Installers pass through here a second time: fields already filled are skipped, while an
    // optional one that stayed empty can now find what a later installer bound.
    for (Component* component : components)
        component->Object().GetContainer().InjectComponent(*component);
    for (const Action& action : waiting)
        action();
}

void Container::Add(const std::type_info& type, std::string id, void* instance, const Lifetime& lifetime) {
    RefBase& binding = _bindings[{type, id}];
    // An entry without an address counts as free and is filled below.
    if (binding.Address())
        throw InvalidOperationError(Format("{0} '{1}' is bound twice", NameOf(type), id));
    binding.Assign(instance, lifetime);
}

RefBase Container::Find(const std::type_info& type, std::string_view id) const {
    const auto found = _bindings.find({type, std::string(id)});
    // An inner binding hides an outer one with the same type and id; an empty one lets the search
    // go on to the parent.
    if (found != _bindings.end() && found->second.Address())
        return found->second;
    return _parent ? _parent->Find(type, id) : RefBase();
}

void Container::ThrowUnbound(const std::type_info& type, std::string_view id) {
    throw InvalidOperationError(
        Format(id.empty() ? "nothing provides a {0}" : "nothing provides a {0} with the id '{1}'", NameOf(type), id));
}

void Container::InjectComponent(Component& component) const {
    if (!component.Type())
        return;
    try {
        InjectValue(*component.Type(), component.Fields(), &component.Object());
    } catch (const InvalidOperationError& error) {
        component._source.Fail(Format("{0}: {1}", component.Describe(), error.what()));
    }
}

void Container::InjectValue(const TypeInfo& type, void* value, const SceneObject* place) const {
    if (type.kind == TypeInfo::Kind::Struct) {
        for (const FieldInfo& field : type.fields)
            InjectValue(field.type(), field.In(value), place);
    } else if (type.kind == TypeInfo::Kind::List && type.element().kind == TypeInfo::Kind::Struct) {
        for (size_t i = 0; i < type.count(value); ++i)
            InjectValue(type.element(), type.item(value, i), place);
    } else if (type.kind == TypeInfo::Kind::Injected) {
        auto& field = *static_cast<InjectBase*>(value);
        // A reference that the scene file gave is kept.
        if (field.Address())
            return;
        const RefBase binding = Find(*type.target, field.id);
        field.Assign(binding.Address(), binding.GetLifetime());
        if (field.Address() || field.need == Need::Optional)
            return;
        // A field with an id does not fall back to a nearby component, nor does an object injected
        // through InjectFields, which has no place in the hierarchy.
        Component* nearest = place && !*field.id ? place->FindNearest(type.fromTracked) : nullptr;
        if (!nearest)
            ThrowUnbound(*type.target, field.id);
        field.Assign(type.fromTracked(nearest), nearest->GetLifetime());
    }
}

} // namespace Ruridid
