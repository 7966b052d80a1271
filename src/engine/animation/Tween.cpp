/*
 * Builds tweens and hands out the handles that steer them. Copies of a handle share one
 * TweenState; the settings change that state and return the handle for chaining, and on an empty
 * handle they do nothing. The object tweens turn a property into a function of progress, which
 * goes through Custom to the app's TweenRunner as soon as it is made. Sequences take such tweens
 * as steps and must be filled before they begin.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/scene/App.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Ruridid {
namespace {

/// A vector property of a scene object.
struct Property {
    Vec3 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec3);
};

constexpr Property kPosition{[](const SceneObject& object) { return object.Position(); },
                             [](SceneObject& object, Vec3 value) { object.SetPosition(value); }};
constexpr Property kLocalPosition{[](const SceneObject& object) { return object.LocalPosition(); },
                                  [](SceneObject& object, Vec3 value) { object.SetLocalPosition(value); }};
constexpr Property kScale{[](const SceneObject& object) { return object.LocalScale(); },
                          [](SceneObject& object, Vec3 value) { object.SetLocalScale(value); }};
constexpr Property kAngles{[](const SceneObject& object) { return ToEuler(object.Rotation()); },
                           [](SceneObject& object, Vec3 value) { object.SetRotation(FromEuler(value)); }};
constexpr Property kLocalAngles{[](const SceneObject& object) { return object.LocalEuler(); },
                                [](SceneObject& object, Vec3 value) { object.SetLocalEuler(value); }};

const glm::bvec3 kX(true, false, false), kY(false, true, false), kXY(true, true, false), kXYZ(true);

TweenRunner& Runner() {
    return App::Current().Get<TweenRunner>();
}

/// Animates from the value that the property has when the tween begins: `valueAt(from, progress)`.
template <class ValueAt>
Tween Animate(SceneObject& object, Property property, float seconds, ValueAt valueAt) {
    return Tween::Custom(object, seconds, [&object, property, valueAt, from = std::optional<Vec3>()](float t) mutable {
        // Read at the first step, not at creation, so a tween late in a sequence starts from where
        // the earlier ones left the object. The value is then kept, and later loops start from it
        // too.
        if (!from)
            from = property.get(object);
        property.set(object, valueAt(*from, t));
    });
}

Tween AnimateAxes(SceneObject& object, Property property, glm::bvec3 axes, Vec3 to, float seconds) {
    return Animate(object, property, seconds, [&object, property, axes, to](Vec3 from, float t) {
        // The end is set exactly, without rounding. Before it, an ease that overshoots may carry
        // the value past the end, as the interpolation is not clamped.
        const Vec3 value = t == 1 ? to : LerpUnclamped(from, to, t);
        // The other axes are read afresh at each step, so MoveX and MoveY can run on one object
        // together: MoveX from 1 to 5 writes 3 at t = 0.5 and leaves y as MoveY has set it.
        return axes == kXYZ ? value : glm::mix(property.get(object), value, axes);
    });
}

Tween Turn(SceneObject& object, Property property, Vec3 to, float seconds) {
    return Animate(object, property, seconds, [to](Vec3 from, float t) {
        // Each axis takes the shorter way round. From 350 to 10, -340 + 180 = -160 wraps to 200,
        // and minus 180 gives 20, so the turn passes through 360. A difference of 360 comes out as
        // 0 and does not turn at all.
        const Vec3 shortest = glm::mod(to - from + 180.f, 360.f) - 180.f;
        return t == 1 ? to : from + shortest * t;
    });
}

Tween Shake(SceneObject& object, Property property, float seconds, Vec3 strength, int vibrato, float randomness) {
    Random& random = Random::Shared();
    // `vibrato` counts swings a second: 10 over 0.5 s gives 5. With fewer than two swings no
    // offset would differ from zero.
    const int swings = std::max(2, int(float(vibrato) * seconds));
    // The first and last offsets stay zero, so the shake begins and ends at the value it started
    // from.
    std::vector<Vec3> offsets(size_t(swings) + 1);
    float angle = random.Range(0.f, 360.f);
    for (int i = 1; i < swings; ++i) {
        // Each swing goes roughly opposite to the one before, off by up to `randomness` degrees.
        angle += 180 + random.Range(-randomness, randomness);
        const Vec3 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), i % 2 == 0 ? -1 : 1);
        // With 5 swings the strength falls from 1 through 0.8 and 0.6 to 0.4, and then to the
        // closing zero.
        offsets[size_t(i)] = direction * strength * (1 - float(i - 1) / float(swings));
    }
    const auto valueAt = [offsets, swings](Vec3 from, float t) {
        const float place = Clamp01(t) * float(swings);
        // At t = 1 place equals swings; the limit then picks the last swing with a fraction of 1
        // instead of reading past the offsets.
        const auto swing = size_t(std::min(int(place), swings - 1));
        return from + Lerp(offsets[swing], offsets[swing + 1], Evaluate(Ease::OutQuad, place - float(swing)));
    };
    return Animate(object, property, seconds, valueAt).SetEase(Ease::Linear);
}

void KillMatching(const std::function<bool(const TweenState&)>& test) {
    for (const auto& tween : Runner().Find(test))
        tween->Kill();
}

auto HasKey(TweenState::Key key) {
    // An object can be what is animated or an id given through SetId; either one matches.
    return [key](const TweenState& tween) { return tween.target == key || tween.objectId == key; };
}

} // namespace

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return AnimateAxes(object, kPosition, kXYZ, to, seconds);
}

Tween Tween::Move(SceneObject& object, Vec2 to, float seconds) {
    // The mask leaves z alone, so the 0 is not written.
    return AnimateAxes(object, kPosition, kXY, Vec3(to, 0), seconds);
}

Tween Tween::MoveX(SceneObject& object, float to, float seconds) {
    return AnimateAxes(object, kPosition, kX, Vec3(to), seconds);
}

Tween Tween::MoveY(SceneObject& object, float to, float seconds) {
    return AnimateAxes(object, kPosition, kY, Vec3(to), seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    return AnimateAxes(object, kLocalPosition, kXYZ, to, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vec2 to, float seconds) {
    return AnimateAxes(object, kLocalPosition, kXY, Vec3(to, 0), seconds);
}

Tween Tween::MoveLocalX(SceneObject& object, float to, float seconds) {
    return AnimateAxes(object, kLocalPosition, kX, Vec3(to), seconds);
}

Tween Tween::MoveLocalY(SceneObject& object, float to, float seconds) {
    return AnimateAxes(object, kLocalPosition, kY, Vec3(to), seconds);
}

Tween Tween::Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    const auto valueAt = [to, height, jumps](Vec3 from, float t) {
        // The added height is 0 at both ends of a jump and `height` in its middle. With 2 jumps
        // the first peak comes at t = 0.25.
        const float arc = Repeat(t * float(jumps), 1);
        return t == 1 ? to : LerpUnclamped(from, to, t) + Vec3(0, 4 * height * arc * (1 - arc), 0);
    };
    // A linear ease makes all the jumps last equally long.
    return Animate(object, kPosition, seconds, valueAt).SetEase(Ease::Linear);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return AnimateAxes(object, kScale, kXYZ, to, seconds);
}

Tween Tween::Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Tween::ScaleX(SceneObject& object, float to, float seconds) {
    return AnimateAxes(object, kScale, kX, Vec3(to), seconds);
}

Tween Tween::ScaleY(SceneObject& object, float to, float seconds) {
    return AnimateAxes(object, kScale, kY, Vec3(to), seconds);
}

Tween Tween::Rotate(SceneObject& object, Vec3 to, float seconds) {
    return Turn(object, kAngles, to, seconds);
}

Tween Tween::RotateLocal(SceneObject& object, Vec3 to, float seconds) {
    return Turn(object, kLocalAngles, to, seconds);
}

Tween Tween::ShakePosition(SceneObject& object, float seconds, float strength, int vibrato, float randomness) {
    return Shake(object, kLocalPosition, seconds, Vec3(strength, strength, 0), vibrato, randomness);
}

Tween Tween::ShakeRotation(SceneObject& object, float seconds, Vec3 degrees, int vibrato, float randomness) {
    return Shake(object, kLocalAngles, seconds, degrees, vibrato, randomness);
}

Tween Tween::Custom(const Tracked& target, float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->apply = std::move(apply);
    state->target = TweenState::Key(target);
    // Negative, infinite and NaN lengths become 0. The finite test is needed because max would let
    // a NaN through.
    state->seconds = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0;
    Runner().Add(state);
    return Tween(std::move(state));
}

Tween Tween::Sequence() {
    auto state = std::make_shared<TweenState>();
    // Linear, so that the steps keep their own timing.
    state->ease = Ease::Linear;
    Runner().Add(state);
    return Tween(std::move(state));
}

void Tween::KillAll(const Tracked& targetOrId) {
    KillMatching(HasKey(TweenState::Key(targetOrId)));
}

void Tween::KillAll(std::string_view id) {
    // An empty id kills nothing; KillById counts on this for tweens without a text id.
    if (!id.empty())
        KillMatching([id](const TweenState& tween) { return tween.textId == id; });
}

bool Tween::IsAnyPlaying(const Tracked& targetOrId) {
    return std::ranges::any_of(Runner().Find(HasKey(TweenState::Key(targetOrId))),
                               [](const auto& tween) { return !tween->paused && !tween->completed; });
}

Tween Tween::Append(const Tween& step) const {
    return _state ? Insert(_state->seconds, step) : *this;
}

Tween Tween::Join(const Tween& step) const {
    return _state ? Insert(_state->joinTime, step) : *this;
}

Tween Tween::Insert(float time, const Tween& step) const {
    if (!IsAlive() || !step.IsAlive())
        return *this;
    if (!_state->IsSequence() || _state->begun || _state->nested)
        throw InvalidOperationError("Steps can be added only to a sequence that is still being built.");
    // A step that loops forever has no end after which the sequence could go on.
    if (step == *this || step._state->begun || step._state->nested || step._state->loops < 0)
        throw InvalidOperationError("A tween that has begun, never ends or is in a sequence cannot be a step.");
    _state->Insert(time, step._state);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (IsAlive()) {
        // After AppendInterval(1) on a sequence of 2 s, Join starts a step at 2, together with the
        // pause, and Append starts one at 3.
        _state->joinTime = _state->seconds;
        _state->seconds += std::max(seconds, 0.f);
    }
    return *this;
}

Tween Tween::AppendCallback(Action callback) const {
    return _state ? InsertCallback(_state->seconds, std::move(callback)) : *this;
}

Tween Tween::InsertCallback(float time, Action callback) const {
    // The callback rides on a bare state that is not handed to the runner, so only the sequence
    // drives it. If the sequence is no longer alive, the callback is dropped.
    return Insert(time, Tween(std::make_shared<TweenState>()).OnComplete(std::move(callback)));
}

Tween Tween::SetEase(Ease ease) const {
    if (_state) {
        _state->ease = ease;
        // Dropping an earlier curve lets the ease that was set last count.
        _state->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (_state)
        _state->curve = std::make_unique<Curve>(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state)
        _state->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (_state) {
        // A count of 0 becomes one run; a negative count loops without end.
        _state->loops = count == 0 ? 1 : count;
        _state->loopMode = mode;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (_state)
        _state->unscaled = unscaled;
    return *this;
}

Tween Tween::SetLate(bool late) const {
    if (_state)
        _state->late = late;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (_state)
        _state->textId = std::move(id);
    return *this;
}

Tween Tween::SetId(const Tracked& id) const {
    if (_state)
        _state->objectId = TweenState::Key(id);
    return *this;
}

Tween Tween::SetTarget(const Tracked& target) const {
    // Other tweens keep the target they were made with.
    if (_state && _state->IsSequence())
        _state->target = TweenState::Key(target);
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    if (IsAlive())
        _state->onUpdate += std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    // Added to earlier callbacks, not put in their place. On a tween that has already completed it
    // is ignored, not called late.
    if (IsAlive())
        _state->onComplete += std::move(callback);
    return *this;
}

Tween Tween::OnKill(Action callback) const {
    if (IsAlive())
        _state->onKill += std::move(callback);
    return *this;
}

void Tween::RemoveCallback(const Action& callback) const {
    if (_state) {
        // This works on finished tweens too. Update callbacks are not removed.
        _state->onComplete -= callback;
        _state->onKill -= callback;
    }
}

Tween Tween::Pause() const {
    if (_state)
        _state->paused = true;
    return *this;
}

Tween Tween::Play() const {
    if (_state)
        _state->paused = false;
    return *this;
}

void Tween::Complete() const {
    if (!IsAlive())
        return;
    // A callback may drop this handle.
    const std::shared_ptr<TweenState> state = _state;
    // An endless tween has no end to advance to, so it is killed instead.
    if (state->loops < 0)
        state->Kill();
    else
        state->AdvanceTo(state->TotalSeconds());
}

void Tween::Kill() const {
    // The copy keeps the state alive during the call, even if this handle is cleared meanwhile.
    if (const std::shared_ptr<TweenState> state = _state)
        state->Kill();
}

void Tween::KillById() const {
    if (!IsAlive())
        return;
    // KillAll gets a view into the state's text, so the state has to outlive this handle should a
    // callback drop it.
    const std::shared_ptr<TweenState> state = _state;
    KillAll(state->textId);
    // Tweens that have this object as their target are killed as well. A tween with neither kind
    // of id kills nothing, not even itself.
    if (state->objectId.object)
        KillMatching(HasKey(state->objectId));
}

bool Tween::IsAlive() const {
    return _state && !_state->killed && !_state->completed;
}

bool Tween::IsPlaying() const {
    return IsAlive() && !_state->paused;
}

bool Tween::IsCompleted() const {
    return _state && _state->completed;
}

float Tween::GetDuration() const {
    return _state ? _state->TotalSeconds() : 0;
}

} // namespace Ruridid
