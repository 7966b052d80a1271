/*
 * Runs state machines that animate an object and what lies below it. On first use an animator
 * obtains a controller, shared with others that have the same data, and builds a Runtime with its
 * own parameter values, rig and layers. Wake enters it in two lists of the app: Step advances the
 * layers and ShowPending shows what they still hold back, both writing through the rig. Once all
 * layers are still it leaves the lists, so whatever can set it moving again must call Wake.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/StepList.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/App.h"

#include <array>
#include <unordered_map>

namespace Ruridid {
namespace {

/// The controllers read so far, by the data that they were read from. The copies of a template and the animators that
/// use one animator file unchanged share one: it holds nothing of a single animator's. A controller keeps the data
/// that it is known by, and both go with the last animator that uses it: what a scene read does not outlive it here.
class SharedControllers {
public:
    using Fields = std::array<Data, 5>;

    // The hash only narrows the search: different data can share one, so a match must also pass
    // SameAs on all five fields. An entry whose controller has gone fails to lock and is skipped.
    std::shared_ptr<const AnimatorController> Get(const Fields& fields) {
        size_t hash = 0;
        for (const Data& field : fields)
            hash = hash * 31 + field.Hash();
        const auto [first, last] = _read.equal_range(hash);
        for (auto read = first; read != last; ++read)
            if (const std::shared_ptr<const Shared> shared = read->second.lock())
                if (std::ranges::equal(shared->fields, fields, &Data::SameAs))
                    return {shared, &shared->controller};
        // Not made with make_shared, whose one block a weak pointer would keep.
        const std::shared_ptr<const Shared> shared(
            new Shared{fields, AnimatorController::Read(fields[0].WithEntries({{"parameters", fields[1]},
                                                                               {"states", fields[0]},
                                                                               {"start", fields[2]},
                                                                               {"rest", fields[3]},
                                                                               {"layers", fields[4]}}))});
        // The places of what no animator holds any longer are swept now and then.
        if (_read.size() >= 2 * _keptAfterSweep + 64) {
            // The threshold grows with what survived: the first sweep comes at 64 entries, and one
            // that keeps 100 puts the next at 264. This avoids scanning the map at each new
            // controller.
            std::erase_if(_read, [](const auto& read) { return read.second.expired(); });
            _keptAfterSweep = _read.size();
        }
        _read.emplace(hash, shared);
        return {shared, &shared->controller};
    }

private:
    struct Shared {
        Fields fields;
        AnimatorController controller;
    };

    // Weak pointers, so that the cache itself keeps no controller alive.
    std::unordered_multimap<size_t, std::weak_ptr<const Shared>> _read;
    size_t _keptAfterSweep = 0;
};

// Gives the index of the first state whose short or full-path hash matches.
std::optional<int> FindState(const AnimatorMachine& machine, int hash) {
    for (size_t i = 0; i < machine.states.size(); ++i)
        if (machine.states[i].shortNameHash == hash || machine.states[i].fullPathHash == hash)
            return int(i);
    return std::nullopt;
}

} // namespace

// What one animator needs while running. The order of the members matters, as they are initialised
// in it: `controller` refers into `shared`, the rig needs the number of layers, and the layers are
// built from the rig and the values.
struct Animator::Runtime {
    Runtime(const Animator& animator, std::shared_ptr<const AnimatorController> read)
        : animator(animator),
          shared(std::move(read)),
          controller(*shared),
          rig(animator.Object(), controller.layers.size()),
          values(controller.FirstValues()) {
        for (size_t i = 0; i < controller.layers.size(); ++i)
            layers.emplace_back(controller, i, rig, values);
    }

    // values[i] belongs to controller.parameters[i]. A reference is returned so that SetFloat can
    // write through it.
    float& Value(std::string_view name) {
        for (size_t i = 0; i < values.size(); ++i)
            if (controller.parameters[i].name == name)
                return values[i];
        throw ArgumentError(Format("{0} has no parameter '{1}'", animator.Describe(), name));
    }

    AnimatorLayer& Layer(int index) { return At(layers, index, "an animator's layers"); }

    // The exchange clears the flag, so a restart causes one restore, done by whichever of Step and
    // ShowPending comes first.
    bool RestoreIfDue() {
        if (!std::exchange(restoreIsDue, false))
            return false;
        rig.Restore();
        return true;
    }

    const Animator& animator;
    const std::shared_ptr<const AnimatorController> shared;
    const AnimatorController& controller;
    Rig rig;
    std::vector<float> values;
    std::vector<AnimatorLayer> layers;
    bool restoreIsDue = false;
};

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Matches(Animator::Hash(name));
}

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::Hash(std::string_view name) {
    // This is 32-bit FNV-1a. The arithmetic is unsigned so that it wraps, and the cast gives bytes
    // above 127 the same hash whether char is signed or not.
    uint32_t hash = 2166136261u;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return int(hash);
}

// Builds the runtime on first need, which may be before the animator is enabled. The data fields
// are read only then; changing them later does not affect a runtime that exists.
Animator::Runtime& Animator::Running() const {
    if (!_runtime) {
        // The order must match the indices in SharedControllers::Get, where 0 is the states, 1 the
        // parameters, 2 the start, 3 the rest and 4 the layers.
        std::shared_ptr<const AnimatorController> controller =
            App::Current().Get<SharedControllers>().Get({states, parameters, start, rest, layers});
        // Thrown before _runtime is set, so a later call tries again.
        if (controller->layers.empty())
            throw ContentError(Format("{0} has no states", Describe()));
        _runtime = std::make_unique<Runtime>(*this, std::move(controller));
    }
    return *_runtime;
}

void Animator::SetFloat(std::string_view name, float value) {
    // Writing the value already held does not wake a sleeping animator.
    if (std::exchange(Running().Value(name), value) != value)
        Wake();
}

float Animator::GetFloat(std::string_view name) const {
    return Running().Value(name);
}

void Animator::Play(std::string_view state, std::optional<int> layer, float normalizedTime) {
    // Without a layer, the first one that has the state is used.
    const int index = layer ? *layer : RequireState(state);
    // The index passes through Layer() before it is used for plain indexing below.
    AnimatorLayer& playing = Running().Layer(index);
    const std::optional<int> found = FindState(Running().controller.layers[size_t(index)], Hash(state));
    if (!found)
        throw ArgumentError(Format("{0} has no state '{1}' in layer {2}", Describe(), state, index));
    playing.Play(*found, normalizedTime);
    // A settled animator is in no list, so without this the new state would not be stepped.
    Wake();
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const {
    const AnimatorLayer& playing = Running().Layer(layer);
    const AnimatorState& state = playing.GetCurrent();
    return {state.shortNameHash, state.fullPathHash, state.clip.seconds, playing.GetNormalizedTime()};
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    return Running().Layer(layer).GetCurrent().name;
}

bool Animator::IsInTransition(int layer) const {
    return Running().Layer(layer).IsInTransition();
}

void Animator::SetSpeed(float value) {
    speed = value;
    Wake();
}

void Animator::SetUnscaled(bool value) {
    unscaled = value;
}

bool Animator::HasParameter(std::string_view name) const {
    return std::ranges::count(Running().controller.parameters, name, &AnimatorParameter::name) > 0;
}

bool Animator::HasState(int hash, int layer) const {
    const std::vector<AnimatorMachine>& machines = Running().controller.layers;
    // The bounds are tested before the indexing, so a layer out of range gives false.
    return layer >= 0 && size_t(layer) < machines.size() && FindState(machines[size_t(layer)], hash);
}

void Animator::RequireParameter(std::string_view name) const {
    // Only the lookup matters here: Value throws if the name is missing.
    Running().Value(name);
}

int Animator::RequireState(std::string_view name) const {
    for (int layer = 0; size_t(layer) < Running().layers.size(); ++layer)
        if (HasState(Hash(name), layer))
            return layer;
    throw ArgumentError(Format("{0} has no state '{1}'", Describe(), name));
}

// Judges by the state that each layer is in when this is called. An object can be listed more than
// once if several tracks hide it.
std::vector<const SceneObject*> Animator::HiddenAtStart() const {
    std::vector<const SceneObject*> hidden;
    Runtime& runtime = Running();
    for (const AnimatorLayer& layer : runtime.layers) {
        const Clip& clip = layer.GetCurrent().clip;
        for (const Track& track : clip.tracks) {
            if (track.aspect != Aspect::Fade && track.aspect != Aspect::Active)
                continue;
            const Key& first = track.keys.front();
            // A first key after time 0 does not settle how the clip begins, so such a track is
            // left out.
            if (first.time > 0 || !first.value.IsScalar())
                continue;
            // A Fade hides at 0 or below, an Active track when its value is false.
            if (track.aspect == Aspect::Fade ? first.value.AsFloat() <= 0 : !first.value.AsBool())
                hidden.push_back(&runtime.rig.Target(track));
        }
    }
    return hidden;
}

void Animator::OnEnable() {
    // Must come first, since Wake does nothing without a runtime.
    Running();
    Wake();
}

void Animator::OnDisable() {
    Sleep();
    // If only the component was switched off, its states and values are kept and it resumes from
    // them. The reset below is for an object that has become inactive in the hierarchy.
    if (!_runtime || Object().IsActiveInHierarchy())
        return;
    for (size_t i = 0; i < _runtime->values.size(); ++i)
        if (_runtime->controller.parameters[i].isTrigger)
            _runtime->values[i] = 0;
    for (AnimatorLayer& layer : _runtime->layers)
        layer.Restart();
    // The rig is not restored now but at the next step or late show.
    _runtime->restoreIsDue = true;
}

void Animator::Wake() {
    if (!IsActiveAndEnabled() || !_runtime)
        return;
    // Done even when already awake, because a layer may have settled while others kept the
    // animator in the lists.
    for (AnimatorLayer& layer : _runtime->layers)
        layer.Unsettle();
    // Joins the lists only on the change from asleep to awake, so it is never entered twice.
    if (std::exchange(_awake, true))
        return;
    AnimationSteps& lists = App::Current().Get<AnimationSteps>();
    lists.steps.Join(*this, [](Component& animator) { static_cast<Animator&>(animator).Step(); }, _stepPlace);
    lists.lateShows.Join(
        *this, [](Component& animator) { static_cast<Animator&>(animator).ShowPending(); }, _showPlace);
}

void Animator::Sleep() {
    if (!std::exchange(_awake, false))
        return;
    AnimationSteps& lists = App::Current().Get<AnimationSteps>();
    // The places are those that Wake had filled in when joining.
    lists.steps.Leave(_stepPlace);
    lists.lateShows.Leave(_showPlace);
}

void Animator::Step() {
    const float seconds = unscaled || _runtime->controller.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (!_awake)
        return;
    // While time stands still, as during a scene switch, an animator still follows its parameters to the states that
    // they lead to and shows them as they begin, so that a scene comes out of the switch in the states its code gave.
    bool moved = _runtime->RestoreIfDue() || seconds > 0;
    for (AnimatorLayer& layer : _runtime->layers) {
        // Checked before each layer, so that if one layer's step puts the animator to sleep, the
        // layers after it do not run.
        if (!_awake)
            break;
        if (seconds > 0)
            layer.Step(seconds, speed);
        else
            moved |= layer.Hold(speed);
    }
    // With no time passed, the rig is flushed only if a restore was made or some layer's Hold
    // reported a change.
    if (moved)
        _runtime->rig.Flush();
    // Sleep does nothing if the animator already left the lists during the loop.
    if (std::ranges::all_of(_runtime->layers, &AnimatorLayer::IsStill))
        Sleep();
}

void Animator::ShowPending() {
    if (!_awake || std::ranges::none_of(_runtime->layers, &AnimatorLayer::HasPending))
        return;
    // The restore has to precede the layers, or it would undo what they show. Its result is not
    // needed, as the flush below is unconditional.
    _runtime->RestoreIfDue();
    for (AnimatorLayer& layer : _runtime->layers)
        if (_awake)
            layer.ShowPending(speed);
    _runtime->rig.Flush();
}

} // namespace Ruridid
