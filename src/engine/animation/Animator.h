#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

/// The current state of one of an animator's layers.
struct AnimatorStateInfo {
    bool Matches(int hash) const { return hash == shortNameHash || hash == fullPathHash; }
    bool IsName(std::string_view name) const;

    /// Of the name alone, and of the name after its layer's ("Base.Visible").
    int shortNameHash = 0, fullPathHash = 0;
    /// The clip's seconds.
    float length = 0;
    /// 0 at the clip's start and 1 at its end; a loop counts on.
    float normalizedTime = 0;
};

/// A state machine, written in data (docs/animation.md), whose states animate the objects around it. Code sets its
/// parameters; once a frame, after the tweens, it plays on and takes at most one transition in each layer. Every call
/// works before the object is first active. A parameter or state that it lacks throws ArgumentError.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    static int Hash(std::string_view name);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition takes it or the object is deactivated.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return int(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Makes the state current with no transition; the pose follows before the frame is drawn. Without a layer, in
    /// the first one that has such a state.
    void Play(std::string_view state, std::optional<int> layer = {}, float normalizedTime = 0);

    /// During a cross-fade, still the state being left.
    AnimatorStateInfo GetCurrentState(int layer = 0) const;
    const std::string& GetCurrentStateName(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Multiplies every state's own speed. 0 holds the pose; a negative speed plays backwards.
    float GetSpeed() const { return speed; }
    void SetSpeed(float value);
    void SetUnscaled(bool value);

    /// The objects that the states the layers begin in fade out entirely or switch off from their first moment: what
    /// will not be seen once the animator has first played, asked before it has.
    std::vector<const SceneObject*> HiddenAtStart() const;

    bool HasParameter(std::string_view name) const;
    bool HasState(int hash, int layer) const;
    /// For a component's Validate. RequireState gives the first layer that has the state.
    void RequireParameter(std::string_view name) const;
    int RequireState(std::string_view name) const;

    void OnFieldsChanged() override { Wake(); }

protected:
    void Validate() override { Running(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Runtime;

    /// Reads the controller and ties it to the objects on first use.
    Runtime& Running() const;
    void Wake();
    void Sleep();
    void Step();
    void ShowPending();

    Data states, start, parameters, layers, rest;
    float speed = 1;
    bool unscaled = false;

    mutable std::unique_ptr<Runtime> _runtime;
    bool _awake = false;
    /// Where it is in the app's lists of steps while it is awake.
    size_t _stepPlace = 0, _showPlace = 0;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (), (), (states, start, parameters, layers, rest, speed, unscaled))
};

} // namespace Ruridid
