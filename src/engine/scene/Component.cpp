/*
 * Moves a component through its lifetime. Create and DestroyImmediately mark the two ends, and
 * both the latter and SetEnabled go through SyncLive, which works out whether the component is
 * live and calls OnEnable or OnDisable on a change. These callbacks run through Guarded, so a
 * throwing one is logged and the steps after it still happen.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace Ruridid {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncLive();
}

void Component::Destroy() {
    World::Current()._pendingComponents.emplace_back(this);
}

void Component::DestroyImmediately() {
    // A callback below that destroys the component again returns here.
    if (std::exchange(_dying, true))
        return;
    BeginEnding();
    // With _dying set the component counts as not live, so OnDisable comes before OnDestroy.
    SyncLive();
    Guarded(_created ? &Component::OnDestroy : &Component::OnDiscard);
    EndLifetime();
    World::Current()._destroyed.push_back(_object->Detach(*this));
}

const TypeInfo* Component::Type() const {
    return _class ? &_class->type() : nullptr;
}

bool Component::Invoke(std::string_view method, const Data& argument) {
    const MethodInfo* info = _class ? Type()->FindMethod(method) : nullptr;
    if (info)
        info->call(static_cast<char*>(Fields()) + info->offset, argument);
    return info != nullptr;
}

std::string Component::Describe() const {
    return Format("{0} on {1}", NameOf(typeid(*this)), _object->Path());
}

void Component::Guarded(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        Log::Exception(Describe());
    }
}

void Component::Create() {
    if (_created || _dying || !_object->IsActiveInHierarchy())
        return;
    _created = true;
    _object->_hierarchyStamp = ++World::Current()._hierarchyVersion;
    Guarded(&Component::OnCreate);
}

void Component::SyncLive() {
    const bool live = _created && _enabled && !_dying && _object->IsActiveInHierarchy();
    // Stored before the callback, so a callback that calls SetEnabled compares against the new
    // state.
    if (std::exchange(_live, live) == live)
        return;
    World& world = World::Current();
    ++world._structureVersion;
    if (live)
        world.Enlist(*this);
    Guarded(live ? &Component::OnEnable : &Component::OnDisable);
}

} // namespace Ruridid
