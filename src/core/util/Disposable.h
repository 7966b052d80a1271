#pragma once

#include "engine/base/Delegate.h"

#include <memory>
#include <vector>

namespace Ruridid {

/// Something that holds a state until it is told to let go.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// The handle of a state that lasts while it is held: a lock, a blackout, a pinned object. It lets go once: on
/// Dispose, when another handle is assigned over it, or when its scope ends by a return or an exception. A handle
/// freed with a terminated flow or a destroyed object stays silent, unless it was made by Always.
class [[nodiscard]] Disposable final : public IDisposable {
public:
    Disposable() = default;
    /// Pass a bound function, and the handle may outlive its target.
    explicit Disposable(Action release) : _release(std::move(release)) {}
    /// A handle that lets go also when its flow is terminated or its owner destroyed.
    static Disposable Always(Action release);
    static Disposable Always(Disposable handle);

    Disposable(Disposable&& other) noexcept;
    Disposable& operator=(Disposable&& other);
    ~Disposable() override;

    void Dispose() override;
    /// Empties the handle and leaves the state as it is.
    void Forget() { _release = nullptr; }
    /// True while there is something to let go of.
    explicit operator bool() const { return bool(_release); }

private:
    Action _release;
    bool _always = false;
};

/// Runs its callback on every Dispose, and at no other time.
class DisposableCallback final : public IDisposable {
public:
    explicit DisposableCallback(Action dispose = nullptr) : _dispose(std::move(dispose)) {}

    void Dispose() override { _dispose(); }

private:
    Action _dispose;
};

/// A group that is disposed together.
class IDisposables : public IDisposable {
public:
    /// Joins `item` to the group if it is disposable, and returns it either way.
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> item) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto disposable = std::dynamic_pointer_cast<IDisposable>(item))
                AddMember(std::move(disposable));
        }
        return item;
    }
    std::shared_ptr<Disposable> Add(Disposable handle) { return Add(std::make_shared<Disposable>(std::move(handle))); }

private:
    virtual void AddMember(std::shared_ptr<IDisposable> member) = 0;
};

/// Disposes its members in the order they were added. If one throws, they all stay in the group.
class Disposables final : public IDisposables {
public:
    void Dispose() override;

private:
    void AddMember(std::shared_ptr<IDisposable> member) override;

    std::vector<std::shared_ptr<IDisposable>> _disposables;
};

} // namespace Ruridid
