#pragma once

#include "engine/base/Ref.h"

namespace Ruridid {

enum class Need { Required, Optional };

/// What every Inject holds, for code that fills fields of any type.
class InjectBase : public RefBase {
public:
    const char* id = "";
    Need need = Need::Required;
};

/// A field that is filled before OnCreate, if it is in the class's field list. It takes, in this order: the reference
/// that the scene file gives it; what the container binds under its type and id; for a required field without an id,
/// the nearest component of its type (on its own object, below it, then further and further out).
///
///     Inject<TovuAudio> _tovuAudio;
///     Inject<EventBus> _eventBus{"minigameEventBus"};
///     Inject<InteractionLock> _lock{Need::Optional};
template <class T>
class Inject : public InjectBase {
public:
    Inject() = default;
    explicit Inject(Need fieldNeed) { need = fieldNeed; }
    explicit Inject(const char* bindingId, Need fieldNeed = Need::Required) {
        id = bindingId;
        need = fieldNeed;
    }

    Inject& operator=(T* object) {
        Assign(const_cast<std::remove_const_t<T>*>(object), LifetimeOf(object));
        return *this;
    }

    T* Get() const { return static_cast<T*>(Address()); }
    T* operator->() const {
        if (!Address())
            ThrowEmpty(typeid(T*));
        return static_cast<T*>(_pointer);
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Address() != nullptr; }
};

} // namespace Ruridid
