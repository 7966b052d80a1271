#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Ruridid {

class SceneObject;
class TweenState;

enum class LoopMode { Restart, BackAndForth };

/// A handle to one change over time, or to a sequence of them. A tween starts by itself at the next animation step,
/// reads its start value then (after its delay), eases out-quad unless told otherwise, and runs on scaled time. It
/// ends when it completes, is killed or loses its target; dropping the handle does not stop it. Every operation on an
/// empty or ended handle does nothing. A flow may `co_await` a tween.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// World position. The Vec2 and single-axis forms leave the other axes alone.
    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween Move(SceneObject& object, Vec2 to, float seconds);
    static Tween MoveX(SceneObject& object, float to, float seconds);
    static Tween MoveY(SceneObject& object, float to, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec2 to, float seconds);
    static Tween MoveLocalX(SceneObject& object, float to, float seconds);
    static Tween MoveLocalY(SceneObject& object, float to, float seconds);
    /// Moves to a world position in `jumps` arcs of the given height; linear unless told otherwise.
    static Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);

    /// Local scale.
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds);
    static Tween ScaleX(SceneObject& object, float to, float seconds);
    static Tween ScaleY(SceneObject& object, float to, float seconds);

    /// Turns to Euler angles in degrees, the shortest way round.
    static Tween Rotate(SceneObject& object, Vec3 to, float seconds);
    static Tween RotateLocal(SceneObject& object, Vec3 to, float seconds);

    /// Trembles about the local pose, ever more weakly, and ends where it began. `vibrato` is swings a second;
    /// each swing goes opposite to the last, give or take `randomness` degrees.
    static Tween ShakePosition(SceneObject& object, float seconds, float strength, int vibrato = 10,
                               float randomness = 90);
    static Tween ShakeRotation(SceneObject& object, float seconds, Vec3 degrees, int vibrato = 10,
                               float randomness = 90);

    /// Changes the colour of a sprite, image, text or other renderer.
    template <class T>
    static Tween Tint(T& target, Color to, float seconds) {
        return Field(target, target.color, to, seconds);
    }

    /// Changes only the alpha of a renderer or a group.
    template <class T>
    static Tween Fade(T& target, float to, float seconds) {
        if constexpr (requires { target.alpha; })
            return Field(target, target.alpha, to, seconds);
        else
            return Field(target, target.color.a, to, seconds);
    }

    /// Changes a float, vector or colour through a getter and a setter. Neither is called once `target` has died.
    template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get&>>>
    static Tween Value(const Tracked& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
        static_assert(!std::is_integral_v<T>, "tween a float and round it in the setter");
        return Custom(target, seconds,
                      [get = std::move(get), set = std::move(set), to, from = std::optional<T>()](float t) mutable {
                          if (!from)
                              from = get();
                          set(t == 1 ? to : LerpUnclamped(*from, to, t));
                      });
    }

    /// Changes a field of `target`.
    template <class T>
    static Tween Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
        return Value(target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }

    /// Calls `apply` at every step with the eased progress, from 0 to 1.
    static Tween Custom(const Tracked& target, float seconds, std::function<void(float)> apply);

    /// An empty timeline for other tweens; linear unless told otherwise. A step whose target has died is skipped, and
    /// the sequence is killed when the targets of all its steps have.
    static Tween Sequence();

    /// Kills, where they stand, the tweens with this target or id. Steps inside a sequence belong to the sequence.
    static void KillAll(const Tracked& targetOrId);
    static void KillAll(std::string_view id);
    static bool IsAnyPlaying(const Tracked& targetOrId);

    /// Adds a step at the end of this sequence. Set the step's delay and loops first. Throws InvalidOperationError
    /// when this is no sequence, or when the step has begun, never ends or is already part of a sequence.
    Tween Append(const Tween& step) const;
    /// Adds a step that starts with the one added last, plus its own delay.
    Tween Join(const Tween& step) const;
    Tween Insert(float time, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;
    Tween InsertCallback(float time, Action callback) const;

    Tween SetEase(Ease ease) const;
    /// The curve is stretched over the tween; its last value decides where the tween ends.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or kForever.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;
    /// Steps after the components' late update instead of before it.
    Tween SetLate(bool late = true) const;
    Tween SetId(std::string id) const;
    Tween SetId(const Tracked& id) const;
    /// Gives a sequence a target, to die with and be killed by.
    Tween SetTarget(const Tracked& target) const;

    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;
    /// Runs when the tween ends in any way: after the completion callbacks, if it completed.
    Tween OnKill(Action callback) const;
    /// Takes a callback off the completion and the kill list.
    void RemoveCallback(const Action& callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Jumps to the end and completes. An endless tween is killed instead.
    void Complete() const;
    /// Stops where it is, without the completion callbacks.
    void Kill() const;
    /// Kills every tween whose id or target is this tween's id, itself included; nothing when it has no id.
    void KillById() const;

    /// Neither completed nor killed.
    bool IsAlive() const;
    bool IsPlaying() const;
    bool IsCompleted() const;
    /// With the delay and all loops; infinite for an endless tween.
    float GetDuration() const;

    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const Tween&) const = default;

private:
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    std::shared_ptr<TweenState> _state;
};

} // namespace Ruridid
