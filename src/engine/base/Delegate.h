#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <new>

namespace Ruridid {

/// What makes two callbacks the same function: the same method, or the same lambda text, on the same target.
struct FunctionId {
    const void* target = nullptr;
    std::array<uintptr_t, 2> code{};

    template <class T, class Function>
    static FunctionId Of(const T* target, const Function& function) {
        FunctionId id;
        if constexpr (std::is_polymorphic_v<T>)
            id.target = dynamic_cast<const void*>(target);
        else
            id.target = target;
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>)
            std::memcpy(id.code.data(), &function, sizeof function);
        else
            id.code[0] = reinterpret_cast<uintptr_t>(&typeid(Function));
        return id;
    }

    /// An identity shared with no other callback.
    static FunctionId Unique() {
        static uintptr_t count = 0;
        return {nullptr, {0, ++count}};
    }

    auto operator<=>(const FunctionId&) const = default;
};

/// A method or lambda tied to its target; see Bind.
template <class T, class Function>
struct BoundFunction {
    T* target;
    Function function;

    FunctionId Id() const { return FunctionId::Of(target, function); }

    template <class... Args>
    decltype(auto) operator()(Args&&... arguments) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function&, T*, Args...>)
                return (target->*function)(std::forward<Args>(arguments)...);
            else
                return (target->*function)();
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function(std::forward<Args>(arguments)...);
        } else {
            return function();
        }
    }
};

/// Ties a method, or a lambda that uses `target`, to the target's lifetime and gives it an identity:
/// `button.click += Bind(this, &Menu::Close)`. A function without parameters fits any signature.
template <class T, class Function>
BoundFunction<T, Function> Bind(T* target, Function function) {
    return {target, std::move(function)};
}

template <class Signature>
class Delegate;

/// A callback that can be compared and that knows when its target has died. A bare lambda has no target, and equals
/// only copies of the delegate made from it.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class Function>
    Delegate(BoundFunction<T, Function> bound) : _id(bound.Id()), _lifetime(LifetimeOf(bound.target)) {
        Hold(std::move(bound));
    }

    template <class Function>
        requires(!std::same_as<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function) : _id(IdOf(function)) {
        Hold(std::move(function));
    }

    /// False when empty or when the target has been destroyed.
    explicit operator bool() const { return (_callHere || _function) && _lifetime.IsAlive(); }
    const FunctionId& Id() const { return _id; }
    bool operator==(const Delegate& other) const { return _id == other._id && _lifetime == other._lifetime; }

    /// An empty or dead delegate does nothing and gives the default value.
    Result operator()(Args... arguments) const {
        if constexpr (std::is_void_v<Result> || std::is_default_constructible_v<Result>) {
            if (!*this)
                return Result();
        }
        if (_callHere)
            return _callHere(_here, std::forward<Args>(arguments)...);
        return _function(std::forward<Args>(arguments)...);
    }

private:
    /// A method bound to its target, or a lambda that captures a pointer or two, is kept in the delegate itself:
    /// events copy their lists of handlers as they change during a call, and such copies then allocate nothing.
    struct Here {
        alignas(void*) unsigned char bytes[3 * sizeof(void*)];
    };

    template <class Function>
    void Hold(Function function) {
        if constexpr (std::is_trivially_copyable_v<Function> && sizeof(Function) <= sizeof(Here) &&
                      alignof(Function) <= alignof(Here)) {
            new (_here.bytes) Function(std::move(function));
            _callHere = [](Here& here, Args&&... arguments) -> Result {
                Function& held = *std::launder(reinterpret_cast<Function*>(here.bytes));
                if constexpr (std::is_void_v<Result>)
                    std::invoke(held, std::forward<Args>(arguments)...);
                else
                    return std::invoke(held, std::forward<Args>(arguments)...);
            };
        } else {
            _function = std::move(function);
        }
    }

    template <class Function>
    static FunctionId IdOf(const Function& function) {
        if constexpr (std::is_pointer_v<Function>)
            return FunctionId::Of<void>(nullptr, function);
        else
            return FunctionId::Unique();
    }

    FunctionId _id;
    Lifetime _lifetime;
    Result (*_callHere)(Here&, Args&&...) = nullptr;
    mutable Here _here{};
    std::function<Result(Args...)> _function;
};

using Action = Delegate<void()>;

} // namespace Ruridid
