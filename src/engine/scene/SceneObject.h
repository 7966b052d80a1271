#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Registry.h"

#include <memory>
#include <vector>

namespace Ruridid {

class Component;
class Container;

/// What `cast` gives for the component, remembered for each class of component: searches that look at every component
/// of many objects would otherwise compare class names in every dynamic cast.
void* CastRemembered(void* (*cast)(Tracked*), Tracked* component);

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a place in the hierarchy, a 3D transform and components. Its parent owns it.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// A new empty object at the top of the current scene.
    static SceneObject& Create(std::string name);
    SceneObject& AddChild(std::string name);
    /// Copies this object, which may be a template's, with its children and the described fields of its components.
    /// References between them follow to the copies. The copy keeps the local pose, and is injected, then activated.
    SceneObject& Instantiate(SceneObject& parent) const;

    /// Destroys the object and its children later in this frame.
    void Destroy();
    void DestroyImmediately();
    /// Moves the object out of its scene, so that it lives until the app ends.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    std::string Path() const;

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null only for the root of a scene or template.
    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// Makes this the parent's last child; null stands for the top of the current scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// Changes as children come and go: walk a copy if the loop can cause that.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    /// An index past either end means that end.
    void SetSiblingIndex(int index);
    /// Follows a path of child names, "." and "..". Null when it leads nowhere.
    SceneObject* FindChild(std::string_view path) const;
    /// The first object of that name below this one, nearest generation first.
    SceneObject* FindDescendant(std::string_view name) const;
    /// True also for the ancestor itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Whether this object or an ancestor, up to `last` or else the top, has been moved or has had a component created
    /// on it or taken from it since the world's hierarchy version was `version`.
    bool HierarchyChangedSince(uint64_t version, const SceneObject* last = nullptr) const;

    // A setter that takes a Vec2 leaves z as it is. Angles are in degrees.
    const Vec3& LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _scale.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    const Quat& LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    /// The angles last set, however large; after SetLocalRotation, each within half a turn of zero.
    const Vec3& LocalEuler() const { return _euler; }
    void SetLocalEuler(Vec3 degrees);
    float LocalAngle() const { return _euler.z; }
    void SetLocalAngle(float degrees) { SetLocalEuler({_euler.x, _euler.y, degrees}); }

    /// The point of the parent's space that the local position counts from. It belongs to the interface's layout,
    /// which thus never contends with whatever moves the object.
    void SetOrigin(Vec2 origin);
    /// A passing factor on the scale, such as a button's dip. Only the matrices show it.
    void SetSqueeze(float factor);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales from here to the root.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const {
        if (_worldIsStale)
            RefreshWorld();
        return _localToWorld;
    }
    /// An axis scaled to nothing maps to zero.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
    Vec3 TransformVector(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 0)); }
    Vec3 InverseTransformVector(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 0)); }
    /// Differs from its earlier value whenever LocalToWorld may.
    uint32_t TransformVersion() const {
        LocalToWorld();
        return _transformVersion;
    }

    /// Changes as components come and go: walk a copy if the loop can cause that.
    const std::vector<Component*>& Components() const { return _components; }

    /// Adds a component, injects it and, on an active object, creates and enables it at once.
    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        const ClassInfo* info = nullptr;
        if constexpr (Described<T> && std::is_default_constructible_v<T>)
            info = &ClassOf<T>();
        T* component = new T(std::forward<Args>(arguments)...);
        AddAndStart(component, info);
        return *component;
    }

    /// The first component that is a T, which may be a base class or an interface; or null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Search(Cast<T>, Reach::Self, Inactive::Include, nullptr));
    }
    /// Like Find, but throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return SearchAll<T>(Reach::Self, Inactive::Include);
    }

    // These look at this object first, then on in hierarchy order.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(Search(Cast<T>, Reach::Down, inactive, nullptr));
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        return SearchAll<T>(Reach::Down, inactive);
    }
    template <class T>
    T* FindInParents() const {
        return static_cast<T*>(Search(Cast<T>, Reach::Up, Inactive::Include, nullptr));
    }

    /// The nearest component for which `cast` gives something: here, below, then within each ancestor in turn.
    Component* FindNearest(void* (*cast)(Tracked*)) const;

    /// The container that injects this object.
    Container& GetContainer() const;

private:
    friend class Component;
    friend class Container;
    friend class ObjectCopier;
    friend class ObjectLoader;
    friend class World;

    enum class Reach { Self, Down, Up };
    using Caster = void* (*)(Tracked*);

    template <class T>
    static void* Cast(Tracked* component) {
        return dynamic_cast<std::remove_const_t<T>*>(component);
    }

    template <class T>
    std::vector<T*> SearchAll(Reach reach, Inactive inactive) const {
        std::vector<void*> found;
        Search(Cast<T>, reach, inactive, &found);
        std::vector<T*> typed;
        typed.reserve(found.size());
        for (void* component : found)
            typed.push_back(static_cast<T*>(component));
        return typed;
    }

    /// Gives the first match, or collects every match into `all`.
    void* Search(Caster cast, Reach reach, Inactive inactive, std::vector<void*>* all) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    void AddAndStart(Component* component, const ClassInfo* info);
    Component& Attach(std::unique_ptr<Component> component, const ClassInfo* info);
    SceneObject& Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<Component> Detach(Component& component);
    std::unique_ptr<SceneObject> Detach(SceneObject& child);
    void CollectSubtree(std::vector<SceneObject*>& objects);
    void RefreshActive();
    void SpreadActive(bool parentIsActive, std::vector<Component*>& affected);
    void MarkWorldStale();
    void RefreshWorld() const;

    // What a walk up the hierarchy reads comes first, to share as few cache lines as can be.
    SceneObject* _parent = nullptr;
    /// The world's hierarchy version as this object last moved or had a component created or taken.
    uint64_t _hierarchyStamp = 0;
    /// The last answer of HierarchyChangedSince for the whole way up, while the hierarchy version is `now`.
    struct ChangeAnswer {
        uint64_t now = 0, since = 0;
        bool changed = false;
    };
    mutable ChangeAnswer _changeAnswer;
    std::string _name, _tag;
    /// Owned, like the components.
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    /// Set where a scope begins.
    std::unique_ptr<Container> _container;
    Vec3 _position, _euler, _scale{1};
    Quat _rotation;
    Vec2 _origin;
    float _squeeze = 1;
    mutable Mat4 _localToWorld;
    mutable uint32_t _transformVersion = 0;
    mutable bool _worldIsStale = true;
    bool _active = true, _activeInHierarchy = false, _isLiveRoot = false, _dying = false;
};

} // namespace Ruridid
