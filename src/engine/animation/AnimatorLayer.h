#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"

namespace Ruridid {

/// One running state machine of an animator. Outside calls only note what is wanted; the pose changes in Step, so
/// they are safe from within the methods that a clip calls.
class AnimatorLayer {
public:
    /// `values` holds the animator's parameters, in the controller's order.
    AnimatorLayer(const AnimatorController& controller, size_t index, Rig& rig, std::vector<float>& values);

    /// Goes back to the start state.
    void Restart();
    void Play(int state, float normalizedTime);

    /// Plays `seconds` on, at the animator's speed, and takes at most one transition.
    void Step(float seconds, float speed);
    /// A step while time stands still: takes at most one transition and shows where it leads, but plays nothing on
    /// and runs no call of a clip. Returns whether it took one.
    bool Hold(float speed);
    /// Shows a state that was asked for since the last step.
    void ShowPending(float speed);
    bool HasPending() const { return _pendingTime.has_value(); }
    /// Makes the next step look for a transition again.
    void Unsettle() {
        _settled = false;
        _anyStateDue = true;
    }
    /// Whether further steps change nothing until a parameter does.
    bool IsStill() const;

    const AnimatorState& GetCurrent() const { return _machine.states[size_t(_current)]; }
    float GetNormalizedTime() const;
    bool IsInTransition() const { return _current != _playing; }

private:
    bool Holds(const AnimatorTransition& transition, const std::vector<float>& values) const;
    float Read(const AnimatorNumber& number) const;
    /// Whether `state` is `from` or follows it by `next`.
    bool LeadsTo(int from, int state) const;
    int LastAfter(int state) const;
    /// Readies the any-state transitions, except those that hold and have already led to the current state.
    void Arm(const std::vector<float>& otherValues);
    const AnimatorTransition* FindTransition();
    /// After the clip has been shown: ends a cross-fade that is over, or takes the next transition. Returns whether it
    /// took one.
    bool MoveOn();
    void Take(const AnimatorTransition& transition);
    void Enter(int state, ClipPlayer::Entry entry);
    void Advance(float seconds);

    const AnimatorController& _controller;
    const AnimatorMachine& _machine;
    std::vector<float>& _values;
    std::vector<BoundClip> _clips;
    ClipPlayer _player;

    /// The state that is reported, and the one whose clip plays. They differ during a cross-fade.
    int _current = 0, _playing = 0;
    /// Where `next: back` leads.
    int _previous = 0;
    float _randomPhase = 0, _speed = 1;
    std::optional<float> _pendingTime;
    bool _restarted = false;
    /// The current state has not been current for a late update yet.
    bool _fresh = true;
    /// The last step found no transition to take.
    bool _settled = false;
    /// The parameters or the current state may have changed since the any-state transitions were last looked at.
    bool _anyStateDue = true;
    /// Time stands still in this step.
    bool _holding = false;
    /// For each any-state transition: whether its condition has been false since it was last taken.
    std::vector<bool> _armed;
};

} // namespace Ruridid
