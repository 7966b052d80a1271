#pragma once

#include "engine/animation/Tween.h"

#include <vector>

namespace Ruridid {

/// What a Tween handle points at: the settings, the place in time and, for a sequence, the steps.
class TweenState {
public:
    /// An object that a tween can be found by. Never followed, so it may have died.
    struct Key {
        const Tracked* object = nullptr;
        Lifetime lifetime;

        Key() = default;
        explicit Key(const Tracked& tracked) : object(&tracked), lifetime(tracked.GetLifetime()) {}
        bool operator==(const Key&) const = default;
    };

    bool IsSequence() const { return !apply; }
    bool HasLostTarget() const;
    float TotalSeconds() const;

    /// Shows the tween as it is `time` after its creation, and runs the callbacks passed on the way.
    void Seek(float time);
    /// Seeks, and ends the tween if that completes it, throws or finds the target dead.
    void AdvanceTo(float time);
    void Kill();
    /// Ends the tween and its steps without running any callback.
    void Abandon();
    void Insert(float time, std::shared_ptr<TweenState> step);

    std::function<void(float)> apply;
    Key target, objectId;
    std::string textId;
    Ease ease = Ease::OutQuad;
    std::unique_ptr<Curve> curve;
    float seconds = 0, delay = 0, elapsed = 0;
    /// Where the step added last begins.
    float joinTime = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false, late = false, paused = false, nested = false;
    bool begun = false, completed = false, killed = false;
    Event<> onUpdate, onComplete, onKill;

private:
    struct Step {
        float start, end;
        std::shared_ptr<TweenState> tween;
    };

    void Show(float progress, int cycle);
    void SeekSteps(float time);
    void RearmSteps();

    /// In order of their start.
    std::vector<Step> _steps;
    float _stepsTime = 0;
    int _cycle = 0;
};

/// Advances the running app's tweens, in the order of their creation.
class TweenRunner : public Tracked {
public:
    TweenRunner();
    ~TweenRunner() override;

    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    /// The live tweens, outside any sequence, that pass the test.
    std::vector<std::shared_ptr<TweenState>> Find(const std::function<bool(const TweenState&)>& test) const;

private:
    void Step(bool late);

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace Ruridid
