#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

namespace Ruridid {

/// The readable name of a type, without the app's own namespace.
std::string NameOf(const std::type_info& type);

/// Tells whether one Tracked object is still alive. A default one watches nothing and is alive for ever.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return !_slot || *_slot == _generation; }
    bool operator==(const Lifetime&) const = default;
    /// Asks the processor to fetch what IsAlive reads, for a loop that is about to ask it.
    void Prefetch() const { __builtin_prefetch(_slot); }

private:
    friend class Tracked;

    uint64_t* _slot = nullptr;
    uint64_t _generation = 0;
};

/// The base of everything that a Ref can point at: scene objects, components, configurations and services.
/// Event handlers and member coroutines of a Tracked object stop with it. Main thread only.
class Tracked {
public:
    Tracked();
    /// A copy is another object, with a lifetime of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    const Lifetime& GetLifetime() const { return _lifetime; }
    /// How many Tracked objects have ended so far: while it stays the same, nothing has died.
    static uint64_t EndedCount();

    /// True from the start of the object's teardown: references still reach it, but its coroutines no longer resume.
    bool IsEnding() const { return _ending; }
    void BeginEnding() { _ending = true; }

protected:
    /// Empties every Ref to this object ahead of its being freed.
    void EndLifetime();

private:
    Lifetime _lifetime;
    bool _ending = false;
};

/// The Tracked object that `object` is or is an interface of; null for a plain object.
template <class T>
const Tracked* AsTracked(const T* object) {
    if constexpr (std::derived_from<T, Tracked>)
        return object;
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const Tracked*>(object);
    else
        return nullptr;
}

template <class T>
Lifetime LifetimeOf(const T* object) {
    const Tracked* tracked = AsTracked(object);
    return tracked ? tracked->GetLifetime() : Lifetime();
}

/// What every Ref holds, for code that handles references of any type.
class RefBase {
public:
    void* Address() const { return _lifetime.IsAlive() ? _pointer : nullptr; }
    const Lifetime& GetLifetime() const { return _lifetime; }
    /// Asks the processor to fetch the object and its lifetime, for a loop that is about to follow the reference.
    void Prefetch() const {
        _lifetime.Prefetch();
        __builtin_prefetch(_pointer);
    }
    void Assign(void* pointer, const Lifetime& lifetime) {
        _pointer = pointer;
        _lifetime = lifetime;
    }

protected:
    [[noreturn]] void ThrowEmpty(const std::type_info& pointerType) const;

    void* _pointer = nullptr;
    Lifetime _lifetime;
};

/// A reference that does not own its object. It reads as empty once the object is destroyed, and following it then
/// throws EmptyReferenceError. T is a Tracked class or an interface of one.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) {
        Assign(const_cast<std::remove_const_t<T>*>(static_cast<T*>(object)), LifetimeOf(object));
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null.
    T* Get() const { return static_cast<T*>(Address()); }
    T* operator->() const {
        if (!Address())
            ThrowEmpty(typeid(T*));
        return static_cast<T*>(_pointer);
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Address() != nullptr; }

    /// References stay equal to their own copies after the object has died, so they can be keys.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a._pointer == b._pointer && a._lifetime == b._lifetime;
    }
    friend bool operator==(const Ref& ref, const T* object) { return ref.Get() == object; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    friend struct std::hash<Ref>;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Ruridid

template <class T>
struct std::hash<Ruridid::Ref<T>> {
    size_t operator()(const Ruridid::Ref<T>& ref) const { return std::hash<void*>()(ref._pointer); }
};
