#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <typeindex>

namespace Ruridid {

/// The services of one scope (the project, a scene, or an object with a Scope), by declared type and id. What it
/// lacks, it asks of the scope around it. Everything bound is ready-made.
class Container : public Tracked {
public:
    explicit Container(Container* parent) : _parent(parent) {}
    ~Container() override;

    /// Binds an instance that lives elsewhere, as T. Binding one type and id twice in a scope throws.
    template <class T>
    T& BindInstance(T& instance, std::string id = {}) {
        Add(typeid(T), std::move(id), const_cast<std::remove_const_t<T>*>(&instance), LifetimeOf(&instance));
        return instance;
    }

    /// Makes an instance that the scope owns, without binding it. Its described fields are injected when all the
    /// scope's installers have run.
    template <class T, class... Args>
    T& Make(Args&&... arguments) {
        auto instance = std::make_shared<T>(std::forward<Args>(arguments)...);
        _owned.push_back(instance);
        if constexpr (std::derived_from<T, Tracked>)
            _tracked.push_back(instance.get());
        if constexpr (Described<T>)
            WhenInstalled([this, made = instance.get()] { InjectFields(*made); });
        return *instance;
    }

    /// Make and BindInstance in one, with no id.
    template <class T, class... Args>
    T& BindNew(Args&&... arguments) {
        return BindInstance<T>(Make<T>(std::forward<Args>(arguments)...));
    }

    template <class T>
    T* TryResolve(std::string_view id = {}) const {
        return static_cast<T*>(Find(typeid(T), id).Address());
    }

    template <class T>
    T& Resolve(std::string_view id = {}) const {
        T* found = TryResolve<T>(id);
        if (!found)
            ThrowUnbound(typeid(T), id);
        return *found;
    }

    /// Fills the Inject fields of a described object that is not a component.
    template <class T>
    void InjectFields(T& object) const {
        InjectValue(TypeOf<T>(), &object, nullptr);
    }

    /// Eager initialisation: runs after the installers and the injection, before any OnCreate; or at once, when
    /// nothing is being installed.
    void WhenInstalled(Action action);

private:
    friend class SceneObject;
    friend class World;

    /// Runs the installers in a new subtree in hierarchy order, then injects all its components.
    static void Install(SceneObject& root);
    [[noreturn]] static void ThrowUnbound(const std::type_info& type, std::string_view id);

    void Add(const std::type_info& type, std::string id, void* instance, const Lifetime& lifetime);
    RefBase Find(const std::type_info& type, std::string_view id) const;
    void InjectComponent(Component& component) const;
    void InjectValue(const TypeInfo& type, void* value, const SceneObject* place) const;

    Ref<Container> _parent;
    std::map<std::pair<std::type_index, std::string>, RefBase> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<Tracked*> _tracked;
    /// Where actions wait while this scope's installers run.
    std::vector<Action>* _waiting = nullptr;
};

/// Binds services into the scope that its object is in, before anything there is injected or created. Its own Inject
/// fields are filled first, from what earlier installers bound.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// Gives its object and everything below it a container of their own.
class Scope : public Component {
    BOOST_DESCRIBE_CLASS(Scope, (Component), (), (), ())
};

} // namespace Ruridid
