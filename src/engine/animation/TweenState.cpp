/*
 * Plays tweens by absolute time: on each frame the runner adds the delta to a tween's elapsed
 * time, and Seek turns that into a cycle and a progress, which Show eases and passes to `apply`
 * or, for a sequence, to its steps. Steps are TweenStates too, so sequences nest by recursion. A
 * step that completes is not killed, because its sequence may play it backwards or again; its end
 * comes with the sequence's Kill.
 */
#include "engine/animation/TweenState.h"

#include "engine/base/Log.h"
#include "engine/scene/App.h"

#include <cmath>
#include <limits>
#include <ranges>

namespace Ruridid {
namespace {

constexpr float kEnd = std::numeric_limits<float>::infinity();

/// Raises the event so that a failing handler does not keep the rest, which may be waiting flows, from running.
void RaiseGuarded(const Event<>& event) {
    if (const auto handlers = event.Snapshot()) {
        for (const Action& handler : *handlers) {
            try {
                handler();
            } catch (...) {
                Log::Exception("in a tween's callback");
            }
        }
    }
}

} // namespace

// Steps with neither a target nor steps of their own have no say: one dead step beside an interval
// means lost, intervals alone do not.
bool TweenState::HasLostTarget() const {
    if (target.object)
        return !target.lifetime.IsAlive();
    bool lost = false;
    for (const Step& step : _steps) {
        if (step.tween->HasLostTarget())
            lost = true;
        else if (step.tween->target.object || !step.tween->_steps.empty())
            return false;
    }
    return lost;
}

// The delay counts once, not per loop: delay 1, seconds 2 and 3 loops give 7.
float TweenState::TotalSeconds() const {
    return loops < 0 ? kEnd : delay + seconds * float(loops);
}

void TweenState::Seek(float time) {
    // Once begun, an earlier time must still get through, so that a sequence running backwards can
    // return the step to its start.
    if (killed || (time < delay && !begun))
        return;
    begun = true;
    const bool ended = time >= TotalSeconds();
    const float played = std::max(time - delay, 0.f);
    // At the very end the division would give one cycle too many: 3 loops of 2 seconds at time 6
    // give 3, but the last cycle is 2.
    int cycle = ended ? loops - 1 : seconds > 0 ? int(played / seconds) : 0;
    if (loops > 0)
        cycle = std::min(cycle, loops - 1);

    // A sequence plays out every cycle that a long frame jumps over, so that its steps' callbacks
    // still run. Going from cycle 0 to 2.5 cycles finishes 0 and 1 first, then shows 2 halfway.
    for (; IsSequence() && _cycle < cycle && !killed; ++_cycle) {
        Show(1, _cycle);
        if (loopMode == LoopMode::Restart) {
            SeekSteps(0);
            RearmSteps();
        }
    }
    _cycle = cycle;
    Show(ended || seconds <= 0 ? 1 : Clamp01(played / seconds - float(cycle)), cycle);
    onUpdate();

    if (ended && !completed && !killed) {
        completed = true;
        RaiseGuarded(onComplete);
    } else if (!ended) {
        // Seeking back clears the flag, so passing the end again completes again.
        completed = false;
    }
}

void TweenState::Show(float progress, int cycle) {
    if (killed)
        return;
    // Mirrored before easing, so the way back retraces the same values. With 2 loops the last
    // cycle is 1, and the tween ends where it started.
    if (loopMode == LoopMode::BackAndForth && cycle % 2 == 1)
        progress = 1 - progress;
    const float eased = curve ? curve->Evaluate(progress * curve->Length()) : Evaluate(ease, progress);
    if (IsSequence())
        SeekSteps(eased >= 1 ? kEnd : eased * seconds);
    else
        apply(eased);
}

void TweenState::SeekSteps(float time) {
    const float before = std::exchange(_stepsTime, time);
    const auto seek = [&](const Step& step) {
        if (!killed && !step.tween->HasLostTarget())
            step.tween->Seek(time >= step.end ? kEnd : time - step.start);
    };
    // Forwards, later steps are applied last and win; backwards the order is reversed. Zero-length
    // steps are left out on the way back and stay completed until RearmSteps.
    if (time >= before) {
        for (const Step& step : _steps)
            if (step.start <= time && !step.tween->completed)
                seek(step);
    } else {
        for (const Step& step : std::views::reverse(_steps))
            if (step.start <= before && time < step.end && step.end > step.start)
                seek(step);
    }
}

void TweenState::RearmSteps() {
    for (const Step& step : _steps) {
        step.tween->completed = false;
        step.tween->_cycle = 0;
        step.tween->RearmSteps();
    }
}

void TweenState::AdvanceTo(float time) {
    if (HasLostTarget())
        return Kill();
    elapsed = time;
    try {
        Seek(time);
    } catch (...) {
        Log::Exception("in a tween");
        return Kill();
    }
    if (completed)
        Kill();
}

void TweenState::Kill() {
    // A callback may call Kill again, so the flag is set before anything else runs.
    if (std::exchange(killed, true))
        return;
    for (const Step& step : _steps)
        step.tween->Kill();
    const Event<> callbacks = std::exchange(onKill, {});
    onUpdate.Clear();
    onComplete.Clear();
    RaiseGuarded(callbacks);
}

void TweenState::Abandon() {
    killed = true;
    onUpdate.Clear();
    onComplete.Clear();
    onKill.Clear();
    for (const Step& step : _steps)
        step.tween->Abandon();
}

void TweenState::Insert(float time, std::shared_ptr<TweenState> step) {
    step->nested = true;
    // The step's delay moves into its start and is zeroed before the total is taken. A step of 1
    // second, delay 0.5 and 2 loops inserted at 2 runs from 2.5 to 4.5.
    joinTime = time + std::exchange(step->delay, 0);
    const float end = joinTime + step->TotalSeconds();
    seconds = std::max(seconds, end);
    _steps.insert(std::ranges::upper_bound(_steps, joinTime, {}, &Step::start), {joinTime, end, std::move(step)});
}

TweenRunner::TweenRunner() {
    App::Current().On(FramePhase::Tweens) += Bind(this, [this] { Step(false); });
    App::Current().On(FramePhase::LateUpdate) += Bind(this, [this] { Step(true); });
}

TweenRunner::~TweenRunner() {
    // Callbacks may hold handles to their own tween, which would keep it for ever.
    for (const auto& tween : std::exchange(_tweens, {}))
        tween->Abandon();
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Find(const std::function<bool(const TweenState&)>& test) const {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : _tweens)
        if (!tween->killed && !tween->nested && test(*tween))
            found.push_back(tween);
    return found;
}

void TweenRunner::Step(bool late) {
    const float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
    // Callbacks may add tweens, which can reallocate the list: hence the index, and a count taken
    // beforehand that leaves new ones for a later pass.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.late != late || tween.nested || tween.killed)
            continue;
        const float delta = tween.unscaled ? unscaled : scaled;
        if (delta > 0 && !tween.paused)
            tween.AdvanceTo(tween.elapsed + delta);
        else if (tween.HasLostTarget())
            tween.Kill();
    }
    if (late)
        std::erase_if(_tweens, [](const auto& tween) { return tween->killed || tween->nested; });
}

} // namespace Ruridid
