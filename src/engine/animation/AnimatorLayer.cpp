/*
 * Runs one layer: which state is current, when it is left and which clip the player shows. Play
 * only notes a state and a time, which the next Step or ShowPending enters; an ordinary Step
 * advances the clip and then lets MoveOn end a cross-fade or take a transition. Parameters are
 * read through a reference to the animator's values, and taking a transition resets its triggers
 * there. Any-state transitions are armed and disarmed, so that a condition that stays true isn't
 * acted on again and again.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/base/Random.h"

#include <ranges>

namespace Ruridid {

AnimatorLayer::AnimatorLayer(const AnimatorController& controller, size_t index, Rig& rig, std::vector<float>& values)
    : _controller(controller), _machine(controller.layers[index]), _values(values), _player(index) {
    for (const AnimatorState& state : _machine.states)
        _clips.push_back(rig.Bind(state.clip));
    Restart();
}

void AnimatorLayer::Restart() {
    const std::vector<float> first = _controller.FirstValues();
    int start = _machine.start.value_or(0);
    // Without a `start`, an any-state transition that holds for both the first and the present
    // values decides. Going backwards lets the first in the data win, and LastAfter skips the way
    // in: if `Opening` has `next: Open`, the layer begins in `Open`.
    if (!_machine.start)
        for (const AnimatorTransition& transition : std::views::reverse(_machine.anyState))
            if (Holds(transition, first) && Holds(transition, _values))
                start = LastAfter(transition.to);
    Play(start, 0);
    // Must follow Play, which arms for the present values alone. This also disarms a transition
    // that holds only for the first values, if it leads to the start state.
    Arm(first);
    _restarted = true;
}

void AnimatorLayer::Play(int state, float normalizedTime) {
    _current = _playing = _previous = state;
    _pendingTime = normalizedTime;
    _fresh = true;
    _settled = false;
    _anyStateDue = true;
    Arm(_values);
}

void AnimatorLayer::Arm(const std::vector<float>& otherValues) {
    _armed.clear();
    for (const AnimatorTransition& transition : _machine.anyState)
        _armed.push_back(!(Holds(transition, _values) || Holds(transition, otherValues)) ||
                         !LeadsTo(transition.to, _current));
}

void AnimatorLayer::ShowPending(float speed) {
    _speed = speed;
    if (!_pendingTime)
        return;
    if (std::exchange(_restarted, false))
        _player.Clear();
    const Clip& clip = GetCurrent().clip;
    // Cleared before Enter, which shows the clip only while nothing is pending. At 2.25, a looping
    // clip of 4 seconds starts at 9; any other is clamped to its end, 4.
    const float time = *std::exchange(_pendingTime, std::nullopt);
    Enter(_current, {.time = (clip.loop ? time : Clamp01(time)) * clip.seconds, .sudden = true});
    _fresh = false;
}

void AnimatorLayer::Step(float seconds, float speed) {
    _speed = speed;
    const bool fresh = std::exchange(_fresh, false);
    if (_pendingTime)
        return ShowPending(speed);
    Advance(seconds);
    // A method that the clip called may have asked for another state, which then goes before any
    // transition.
    if (!fresh && !_pendingTime)
        MoveOn();
}

bool AnimatorLayer::Hold(float speed) {
    _speed = speed;
    // A state asked for is shown late in the frame in any case. A state that was entered while time stood still is
    // left only after it has played, so that its calls are made.
    if (_pendingTime || !_player.HasPlayed())
        return false;
    _holding = true;
    const bool took = MoveOn();
    _holding = false;
    return took;
}

bool AnimatorLayer::MoveOn() {
    _settled = false;
    if (_player.IsBlending())
        return false;
    if (IsInTransition()) {
        _current = _playing;
        _anyStateDue = true;
        return false;
    }
    const AnimatorTransition* transition = FindTransition();
    if (!transition) {
        _settled = true;
        return false;
    }
    Take(*transition);
    return true;
}

const AnimatorTransition* AnimatorLayer::FindTransition() {
    const AnimatorTransition* found = nullptr;
    // What the any-state transitions answer depends only on the parameters and the current state, and asking them
    // again with neither changed would change nothing.
    const size_t anyState = std::exchange(_anyStateDue, false) ? _machine.anyState.size() : 0;
    // Goes on after a find, so that conditions that have become false are still noted. If two
    // begin to hold together, the second stays armed for the next look. A trigger needs no arming,
    // since taking the transition resets it.
    for (size_t i = 0; i < anyState; ++i) {
        const AnimatorTransition& transition = _machine.anyState[i];
        if (!Holds(transition, _values)) {
            _armed[i] = true;
        } else if (!found && (transition.triggered || _armed[i])) {
            _armed[i] = false;
            if (transition.triggered || transition.to != _current)
                found = &transition;
        }
    }
    if (found)
        return found;
    for (const AnimatorTransition& transition : GetCurrent().transitions)
        if (_player.GetProgress() >= transition.exit && Holds(transition, _values))
            return &transition;
    return nullptr;
}

void AnimatorLayer::Take(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions)
        if (_controller.parameters[condition.parameter].isTrigger)
            _values[condition.parameter] = 0;
    _anyStateDue = true;

    // `back` needs the old `_previous`, so this comes before the update. Interrupted in `Opening`
    // with `next: Open`, the layer remembers `Open`. Leaving a state whose own next is `back`
    // changes nothing, so two such states in a row still return to `Open`.
    const int state = transition.to == AnimatorTransition::kBack ? _previous : transition.to;
    if (const int settled = LastAfter(_current); _machine.states[size_t(settled)].next != AnimatorTransition::kBack)
        _previous = settled;

    const float blend = transition.blend.value_or(_machine.states[size_t(state)].blend);
    _playing = state;
    if (blend <= 0)
        _current = state;
    Enter(state, {.blend = blend});
}

void AnimatorLayer::Enter(int state, ClipPlayer::Entry entry) {
    const AnimatorState& entered = _machine.states[size_t(state)];
    if (entered.rest)
        for (const BoundClip& clip : _clips)
            entry.resting.push_back(&clip);
    // Drawn once per entry, as a new number in each Advance would shift the phase every time.
    _randomPhase = entered.randomPhase ? Random::Shared().Value() : 0;
    _player.Enter(_clips[size_t(state)], entry);
    if (!_pendingTime)
        Advance(0);
}

void AnimatorLayer::Advance(float seconds) {
    const AnimatorState& state = _machine.states[size_t(_playing)];
    if (_holding)
        _player.ShowStill(_speed * Read(state.speed), Read(state.phase) + _randomPhase);
    else
        _player.Advance(seconds, _speed * Read(state.speed), Read(state.phase) + _randomPhase);
}

bool AnimatorLayer::IsStill() const {
    return _settled && _player.IsStill(_speed * Read(GetCurrent().speed));
}

float AnimatorLayer::GetNormalizedTime() const {
    if (_pendingTime)
        return *_pendingTime;
    const float seconds = GetCurrent().clip.seconds;
    // During a cross-fade the player's time belongs to the entered clip, so the state being left
    // counts as finished.
    return IsInTransition() || seconds <= 0 ? 1 : _player.GetTime() / seconds;
}

bool AnimatorLayer::Holds(const AnimatorTransition& transition, const std::vector<float>& values) const {
    return std::ranges::all_of(transition.conditions, [&](const AnimatorCondition& condition) {
        return condition.Holds(values[condition.parameter]);
    });
}

float AnimatorLayer::Read(const AnimatorNumber& number) const {
    return number.parameter ? _values[*number.parameter] : number.value;
}

bool AnimatorLayer::LeadsTo(int from, int state) const {
    for (size_t hops = 0; from >= 0 && hops < _machine.states.size(); ++hops) {
        if (from == state)
            return true;
        from = _machine.states[size_t(from)].next.value_or(-1);
    }
    return false;
}

// Follows `next` to a state that has none or has `back`. In a ring the hops run out instead: among
// three states of which two follow each other, three hops from the first end at the second.
int AnimatorLayer::LastAfter(int state) const {
    for (size_t hops = 0; hops < _machine.states.size(); ++hops)
        if (const int next = _machine.states[size_t(state)].next.value_or(-1); next >= 0)
            state = next;
    return state;
}

} // namespace Ruridid
