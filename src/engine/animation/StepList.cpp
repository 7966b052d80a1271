#include "engine/animation/StepList.h"

#include "engine/base/FetchAhead.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/Component.h"

namespace Ruridid {

void StepList::Join(Component& component, Step step, size_t& place) {
    place = _members.size();
    _members.push_back({&component, component.GetLifetime(), step, &place});
}

void StepList::Leave(size_t place) {
    _members[place].component = nullptr;
    _gaps = true;
}

void StepList::Run() {
    // Those that join during the call wait for the next one; those that leave are passed over.
    for (size_t i = 0, count = _members.size(); i < count; ++i) {
        // The members lie all over memory: asking for later ones now lets the waits for them overlap.
        if (i + kFetchAhead < count) {
            _members[i + kFetchAhead].lifetime.Prefetch();
            __builtin_prefetch(_members[i + kFetchAhead].component);
        }
        const Member& member = _members[i];
        if (!member.component || !member.lifetime.IsAlive())
            continue;
        try {
            member.step(*member.component);
        } catch (...) {
            Log::Exception(member.component && member.lifetime.IsAlive() ? member.component->Describe() : "");
        }
    }
    if (_gaps)
        Sweep();
}

void StepList::Sweep() {
    std::erase_if(_members, [](const Member& member) { return !member.component || !member.lifetime.IsAlive(); });
    for (size_t i = 0; i < _members.size(); ++i)
        *_members[i].place = i;
    _gaps = false;
}

AnimationSteps::AnimationSteps() {
    App& app = App::Current();
    app.On(FramePhase::Animators) += [] { App::Current().Get<AnimationSteps>().steps.Run(); };
    app.On(FramePhase::LateUpdate) += [] { App::Current().Get<AnimationSteps>().lateShows.Run(); };
}

} // namespace Ruridid
