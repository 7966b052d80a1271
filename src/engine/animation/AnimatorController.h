#pragma once

#include "engine/animation/Clip.h"

namespace Ruridid {

struct AnimatorParameter {
    std::string name;
    bool isTrigger = false;
    float firstValue = 0;
};

struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater, AtMost, AtLeast };

    bool Holds(float actual) const;

    size_t parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;
};

/// A fixed number, or a parameter's value.
struct AnimatorNumber {
    float value = 0;
    std::optional<size_t> parameter;
};

struct AnimatorTransition {
    /// In place of a state: the one that the layer was in before.
    static constexpr int kBack = -1;

    int to = 0;
    std::vector<AnimatorCondition> conditions;
    /// Whether one of the conditions is a trigger, which taking the transition resets.
    bool triggered = false;
    /// The share of the clip that must have played.
    float exit = 0;
    /// The entered state's own when empty.
    std::optional<float> blend;
};

struct AnimatorState {
    std::string name;
    int shortNameHash = 0, fullPathHash = 0;
    Clip clip;
    AnimatorNumber speed{1}, phase;
    bool randomPhase = false, rest = false;
    float blend = 0;
    /// In order of priority; the one to `next` comes last.
    std::vector<AnimatorTransition> transitions;
    std::optional<int> next;
};

/// The states of one layer.
struct AnimatorMachine {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    std::optional<int> start;
};

/// An animator's data in the form that it runs on; docs/animation.md gives the format.
struct AnimatorController {
    /// Throws ContentError with file and line.
    static AnimatorController Read(const Data& data);

    std::vector<float> FirstValues() const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorMachine> layers;
    bool unscaled = false;
};

} // namespace Ruridid
