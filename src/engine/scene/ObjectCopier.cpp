/*
 * Copies a tree of objects in two passes. The first makes each object with its components and
 * children, and notes in `_copies` which copy stands for which original. The second goes through
 * the fields of the new components and turns references to originals into references to their
 * copies, which has to wait until the whole tree has been copied.
 */
#include "engine/scene/ObjectCopier.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

namespace Ruridid {

std::unique_ptr<SceneObject> ObjectCopier::Copy(const SceneObject& original) {
    ObjectCopier copier;
    std::unique_ptr<SceneObject> copy = copier.CopyObject(original);
    for (Component* component : copier._components)
        copier.Remap(*component->Type(), component->Fields());
    return copy;
}

std::unique_ptr<SceneObject> ObjectCopier::CopyObject(const SceneObject& original) {
    auto object = std::make_unique<SceneObject>(original._name);
    _copies[&original] = object.get();
    object->_tag = original._tag;
    object->_active = original._active;
    object->_position = original._position;
    object->_rotation = original._rotation;
    object->_euler = original._euler;
    object->_scale = original._scale;

    for (Component* source : original._components) {
        // Without its class there is neither a way to create the copy nor a list of fields to
        // fill.
        if (!source->_class)
            continue;
        Component& copy = object->Attach(
            std::unique_ptr<Component>(static_cast<Component*>(source->_class->create().release())), source->_class);
        copy._enabled = source->_enabled;
        copy._source = source->_source;
        copy._kept = source->_kept;
        for (const FieldInfo& field : source->Type()->fields) {
            if (!field.type().assign)
                throw InvalidOperationError(Format("{0}: {1} cannot be copied", source->Describe(), field.name));
            // A copied reference still points to the original's target until Remap has run.
            field.type().assign(field.In(copy.Fields()), field.In(source->Fields()));
        }
        _copies[source] = &copy;
        _components.push_back(&copy);
    }
    for (const SceneObject* child : original._children)
        object->Attach(CopyObject(*child));
    return object;
}

void ObjectCopier::Remap(const TypeInfo& type, void* value) const {
    if (type.target) {
        auto& reference = *static_cast<RefBase*>(value);
        // The map is keyed by Tracked address, whereas the reference holds a pointer of its
        // target's type, so it is converted both ways. A target that was not copied, such as an
        // asset, is not found and stays shared.
        const auto copy = _copies.find(type.toTracked(reference.Address()));
        if (copy != _copies.end())
            reference.Assign(type.fromTracked(copy->second), copy->second->GetLifetime());
    } else if (type.element) {
        for (size_t i = 0, count = type.count(value); i < count; ++i)
            Remap(type.element(), type.item(value, i));
    } else {
        for (const FieldInfo& field : type.fields)
            Remap(field.type(), field.In(value));
    }
}

} // namespace Ruridid
