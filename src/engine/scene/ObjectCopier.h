#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace Ruridid {

/// Makes the copies for SceneObject::Instantiate. Components that code added without a field list are left out.
class ObjectCopier {
public:
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

private:
    std::unique_ptr<SceneObject> CopyObject(const SceneObject& original);
    void Remap(const TypeInfo& type, void* value) const;

    std::unordered_map<const Tracked*, Tracked*> _copies;
    std::vector<Component*> _components;
};

} // namespace Ruridid
