/*
 * Implements handles that run a release action once, and groups that dispose their members
 * together. Explicit disposal and destruction both end in Disposable::Dispose, but the destructor
 * first checks whether the handle is being abandoned.
 */
#include "core/util/Disposable.h"

#include "engine/base/Abandoning.h"
#include "engine/base/Log.h"

namespace Ruridid {

Disposable Disposable::Always(Action release) {
    return Always(Disposable(std::move(release)));
}

Disposable Disposable::Always(Disposable handle) {
    handle._always = true;
    return handle;
}

Disposable::Disposable(Disposable&& other) noexcept
    : _release(std::exchange(other._release, nullptr)), _always(other._always) {}

Disposable& Disposable::operator=(Disposable&& other) {
    // The new action is in place before the earlier one runs, so the handle is consistent even if
    // that one throws. Self-assignment keeps the action, since it is taken out and put back.
    const Action earlier = std::exchange(_release, std::exchange(other._release, nullptr));
    _always = other._always;
    earlier();
    return *this;
}

Disposable::~Disposable() {
    if (Abandoning::IsActive() && !_always)
        return;
    // Letting go may resume live flows, whose own handles are not being abandoned.
    const Abandoning suspended(false);
    // An exception leaving a destructor would end the program, so it is logged instead.
    try {
        Dispose();
    } catch (...) {
        Log::Exception("Releasing a handle");
    }
}

void Disposable::Dispose() {
    // Emptied before the call, so a release that disposes this handle again does not run twice.
    std::exchange(_release, nullptr)();
}

void Disposables::Dispose() {
    // The size is read anew each round, so members added during disposal are disposed too. The
    // local copy keeps the member alive if the vector reallocates meanwhile.
    for (size_t i = 0; i < _disposables.size(); ++i) {
        const std::shared_ptr<IDisposable> member = _disposables[i];
        member->Dispose();
    }
    _disposables.clear();
}

void Disposables::AddMember(std::shared_ptr<IDisposable> member) {
    if (std::ranges::find(_disposables, member) == _disposables.end())
        _disposables.push_back(std::move(member));
}

} // namespace Ruridid
