/*
 * Steps the entries of one kind, per frame or per physics step, and drops those that are dead,
 * terminated, or both removed and arrived. Slots are emptied during a step and erased at its end,
 * so indexes stay valid while handlers add joints. The service itself is found by tag or created
 * on demand.
 */
#include "kit/movers/LerpMoverService.h"

#include "engine/scene/App.h"
#include "engine/scene/World.h"

namespace Ruridid {

size_t LerpMoverServiceInternal::Count() const {
    return _entries.size() - size_t(std::ranges::count(_entries, nullptr, &std::shared_ptr<LerpEntry<>>::get));
}

void LerpMoverServiceInternal::Append(std::shared_ptr<LerpEntry<>> entry) {
    for (auto& existing : _entries)
        if (existing && existing->clientInstance == entry->clientInstance)
            existing = nullptr;
    _entries.push_back(std::move(entry));
}

void LerpMoverServiceInternal::Step(float dt, bool fixedUpdate) {
    // Going backwards by index copes with growth of the list; entries added by handlers wait for
    // the next step.
    for (size_t i = _entries.size(); i-- > 0;) {
        // This copy of the pointer keeps the entry alive if a handler replaces it.
        const auto entry = _entries[i];
        if (!entry || entry->fixedUpdate != fixedUpdate)
            continue;
        if (!entry->IsAlive()) {
            _entries[i] = nullptr;
            continue;
        }
        if (!entry->isTerminated)
            entry->Update(dt);
        // A slot emptied during Update was replaced, so its entry gets no finish report. A removed
        // entry stays until it has arrived; a terminated one ends without another update.
        if (_entries[i] && (entry->isTerminated || (entry->isRemoved && entry->isEqual))) {
            _entries[i] = nullptr;
            entry->ReportFinish();
        }
    }
    std::erase(_entries, nullptr);
}

LerpMoverService& LerpMoverService::ByTag(const std::string& tag) {
    SceneObject* object = World::Current().FindWithTag(tag);
    if (!object) {
        object = &SceneObject::Create(tag);
        object->SetTag(tag);
    }
    return object->GetOrAdd<LerpMoverService>();
}

LerpJointVelocity LerpMoverService::AddJoint(std::shared_ptr<ILerpClientVelocity> client,
                                             std::shared_ptr<ILerpClient<Vec3>> target) {
    return _service.AddJoint(std::move(client), std::move(target), velocityJointConfig);
}

LerpJointAgularVelocity LerpMoverService::AddJoint(std::shared_ptr<ILerpClientAgularVelocity> client,
                                                   std::shared_ptr<ILerpClient<Quat>> target) {
    return _service.AddJoint(std::move(client), std::move(target), angularVelocityJointConfig);
}

float LerpMoverService::Delta() const {
    return unscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

} // namespace Ruridid
