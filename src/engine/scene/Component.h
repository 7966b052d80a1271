#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Data.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Inject.h"
#include "engine/scene/SceneObject.h"

namespace Ruridid {

/// A piece of behaviour on a scene object. Its fields are set from data, then injected; after that the engine calls
/// OnCreate (at the first activation, once everything loaded with it exists), OnEnable, OnStart (before its first
/// update), the per-frame callbacks, OnDisable and OnDestroy. An exception from a callback is logged.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    /// The object that this component is on. Not yet set in the constructor.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes the component from its object later in this frame.
    void Destroy();
    void DestroyImmediately();

    /// The class's field list; null for a class without one that was added by code.
    const TypeInfo* Type() const;
    /// The address that the offsets of Type() count from.
    void* Fields() { return dynamic_cast<void*>(this); }
    /// Calls a method named in the field list. False when there is none.
    bool Invoke(std::string_view method, const Data& argument = {});
    /// "Class on Path/Of/Object", for messages.
    std::string Describe() const;

    /// Called when an animation has written to described fields, for a class that caches what follows from them.
    virtual void OnFieldsChanged() {}

protected:
    /// Checks the fields, once after loading (not for copies): references are linked, nothing is injected or created.
    /// Throw with a plain message; the loader adds the file and line.
    virtual void Validate() {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// The object has just been given another parent; its world pose, if that is to be kept, is restored afterwards.
    virtual void OnParentChanged() {}
    /// Only for a component that has been created. References to the objects that go with it still work.
    virtual void OnDestroy() {}
    /// In place of OnDestroy, for a component whose object has never been active.
    virtual void OnDiscard() {}

private:
    friend class App;
    friend class Container;
    friend class ObjectCopier;
    friend class ObjectLoader;
    friend class SceneObject;
    friend class World;

    enum Callback { PhysicsStep, Update, LateUpdate, BeforeRender, CallbackCount };

    // A component that overrides none of these costs nothing in a frame. The world learns from the first instances
    // of a class which of them it leaves alone, so an override must not fall back on these.
    virtual void OnPhysicsStep() { _unused[PhysicsStep] = true; }
    virtual void OnUpdate() { _unused[Update] = true; }
    virtual void OnLateUpdate() { _unused[LateUpdate] = true; }
    virtual void OnBeforeRender() { _unused[BeforeRender] = true; }

    void Guarded(void (Component::*callback)());
    void Create();
    void SyncLive();

    SceneObject* _object = nullptr;
    const ClassInfo* _class = nullptr;
    /// Where it was written, for messages.
    Data _source;
    /// Templates and inline configurations that the fields refer to.
    std::vector<std::shared_ptr<void>> _kept;
    bool _enabled = true, _created = false, _started = false, _live = false, _dying = false;
    std::array<bool, CallbackCount> _unused{}, _listed{};
};

/// A dynamic cast of a component, for loops that look at every component of many objects; it is remembered for each
/// class, so it costs little more than a table lookup.
template <class T>
T* As(const Component* component) {
    constexpr auto cast = [](Tracked* each) -> void* { return dynamic_cast<std::remove_const_t<T>*>(each); };
    return component ? static_cast<T*>(CastRemembered(cast, const_cast<Component*>(component))) : nullptr;
}

} // namespace Ruridid
