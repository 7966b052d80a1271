#include "engine/animation/Idle.h"

#include "engine/base/Errors.h"
#include "engine/base/FetchAhead.h"
#include "engine/base/Log.h"
#include "engine/render/DrawScope.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"

#include <cmath>

namespace Ruridid {

/// Every idle of the app. A scene holds hundreds of them, so they are stepped from one list rather than called one by
/// one among the world's components.
struct IdleMotions {
    IdleMotions() {
        App& app = App::Current();
        app.On(FramePhase::FrameStart) += &Idle::TakeOffAll;
        app.On(FramePhase::Update) += &IdleMotions::AdvanceAll;
        app.On(FramePhase::BeforeRender) += &IdleMotions::LayOnAll;
    }

    static void AdvanceAll();
    static void LayOnAll();
    /// Does the work on each enabled idle; one that fails is logged and the others go on.
    template <class Work>
    static void EachLive(const Work& work);

    /// A generator of its own, so that scenery does not change what a game draws from the shared one.
    Random phases{App::Current().Options().seed};
    /// The enabled ones, in no order.
    std::vector<Idle*> live;
    /// Whether a motion has been laid on since they were last taken off: input between frames takes them off too.
    bool laid = false;
};

namespace {

constexpr float kBlinkSeconds = 0.18f;

/// The fraction of a number of turns. Above zero that is exactly what the remainder of 1 is, and much cheaper.
double Fraction(double turns) {
    return turns >= 0 ? turns - std::floor(turns) : std::fmod(turns, 1.0);
}

/// `own` where nothing has changed `actual` since it was `laid`.
Vec3 Unchanged(Vec3 actual, Vec3 laid, Vec3 own) {
    return glm::mix(actual, own, glm::equal(actual, laid));
}

} // namespace

Idle::Bob Idle::Bob::FromData(const Data& data) {
    return {data.IsScalar() ? Vec2(0, data.AsFloat()) : ReadAs<Vec2>(data)};
}

Idle::Drift Idle::Drift::FromData(const Data& data) {
    return {data.IsScalar() ? Vec2(data.AsFloat(), 0) : ReadAs<Vec2>(data)};
}

void Idle::Validate() {
    if (seconds <= 0)
        throw ArgumentError("`seconds` must be more than 0");
    if (wrap.x >= wrap.y)
        throw ArgumentError("`wrap` is [low, high]");
}

void Idle::OnCreate() {
    IdleMotions& motions = App::Current().Get<IdleMotions>();
    _motions = &motions;
    _phase = phase ? *phase : motions.phases.Value();
    if (twinkle != 0)
        _group = Object().GetOrAdd<AlphaGroup>();
}

void Idle::OnEnable() {
    _liveIndex = _motions->live.size();
    _motions->live.push_back(this);
}

void Idle::OnDisable() {
    TakeOff();
    std::vector<Idle*>& live = _motions->live;
    live[_liveIndex] = live.back();
    live[_liveIndex]->_liveIndex = _liveIndex;
    live.pop_back();
}

void Idle::TakeOffAll() {
    if (IdleMotions* motions = App::Current().Find<IdleMotions>(); motions && std::exchange(motions->laid, false))
        for (size_t i = 0; i < motions->live.size(); ++i) {
            FetchAhead(motions->live, i, &Idle::Object);
            motions->live[i]->TakeOff();
        }
}

void IdleMotions::AdvanceAll() {
    const float delta = Time::Delta(), unscaledDelta = Time::UnscaledDelta();
    EachLive([&](Idle& idle) { idle.Advance(idle.unscaled ? unscaledDelta : delta); });
}

void IdleMotions::LayOnAll() {
    EachLive([](Idle& idle) { idle.LayOn(); });
}

template <class Work>
void IdleMotions::EachLive(const Work& work) {
    // Nothing in a pass enables or disables an idle, but the list is read afresh in case.
    const std::vector<Idle*>& live = App::Current().Get<IdleMotions>().live;
    for (size_t i = 0; i < live.size(); ++i) {
        FetchAhead(live, i, &Idle::Object);
        try {
            work(*live[i]);
        } catch (...) {
            Log::Exception(live[i]->Describe());
        }
    }
}

void Idle::Advance(float delta) {
    _time += delta;
    if (spin != 0)
        Object().SetLocalAngle(std::fmod(Object().LocalAngle() + spin * delta, 360.f));
    if (drift.value == Vec2())
        return;
    Vec2 position = Vec2(Object().LocalPosition()) + drift.value * delta;
    const int axis = std::abs(drift.value.x) >= std::abs(drift.value.y) ? 0 : 1;
    const bool left = drift.value[axis] > 0 ? position[axis] > wrap.y : position[axis] < wrap.x;
    if (left)
        position -= drift.value * ((wrap.y - wrap.x) / std::abs(drift.value[axis]));
    Object().SetLocalPosition(position);
}

void Idle::LayOn() {
    // Most scenery that moves lies on pages faded out.
    if (!CanBeSeen())
        return;
    const auto cycle = [this](float period) { return float(Fraction(_time / period + _phase)); };
    const float angle = 2 * kPi * cycle(seconds);
    const float sine = std::sin(angle), cosine = std::cos(angle);

    const Pose own = ReadPose();
    Pose pose = own;
    pose.position += Vec3(bob.value * sine, 0);
    // A quarter turn ahead of the bob, as a boat rocks.
    pose.angles.z += sway * cosine;
    pose.scale *= Vec3(1.f + pulse * sine, 1);
    pose.alpha *= 1 - twinkle * (1 - cosine) / 2;
    if (blink > 0)
        pose.scale.y *= 1 - 0.9f * std::sin(kPi * Clamp01(cycle(blink) * blink / kBlinkSeconds));
    WritePose(pose);
    _laid = {own, pose};
    _motions->laid = true;
}

void Idle::TakeOff() {
    if (!_laid)
        return;
    const auto [own, laid] = *std::exchange(_laid, std::nullopt);
    const Pose actual = ReadPose();
    WritePose({Unchanged(actual.position, laid.position, own.position),
               Unchanged(actual.angles, laid.angles, own.angles), Unchanged(actual.scale, laid.scale, own.scale),
               actual.alpha == laid.alpha ? own.alpha : actual.alpha});
}

bool Idle::CanBeSeen() {
    // Only a change on the object or above it can bring or take a group.
    if (const uint64_t version = World::Current().HierarchyVersion(), before = std::exchange(_groupsVersion, version);
        before != version && (before == 0 || Object().HierarchyChangedSince(before))) {
        _groupsAbove.clear();
        for (const SceneObject* at = &Object(); at; at = at->Parent())
            if (const AlphaGroup* group = at->Find<AlphaGroup>())
                _groupsAbove.push_back(group);
    }
    return std::ranges::none_of(_groupsAbove, &AlphaGroup::HidesAll);
}

Idle::Pose Idle::ReadPose() const {
    return {Object().LocalPosition(), Object().LocalEuler(), Object().LocalScale(), _group ? _group->alpha : 1};
}

void Idle::WritePose(const Pose& pose) {
    if (pose.position != Object().LocalPosition())
        Object().SetLocalPosition(pose.position);
    if (pose.angles != Object().LocalEuler())
        Object().SetLocalEuler(pose.angles);
    if (pose.scale != Object().LocalScale())
        Object().SetLocalScale(pose.scale);
    if (_group)
        _group->alpha = pose.alpha;
}

} // namespace Ruridid
