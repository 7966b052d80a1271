/*
 * Turns an animator's data into the indexed form that its layers run on. One reader walks the
 * layers depth first and gathers a single list of parameters for all of them. A parameter is added
 * at its first mention, and conditions and transitions hold indices, so neither parameters nor
 * states may be reordered afterwards. Once the whole tree has been read, a last pass marks the
 * transitions that use a trigger.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"

namespace Ruridid {
namespace {

using Test = AnimatorCondition::Test;

// A state's map also holds its clip, so these go to Clip::Read and not through CheckKeys.
constexpr std::string_view kStateKeys[] = {"speed", "phase", "rest", "next", "trigger", "when", "index", "blend", "to"};
constexpr std::string_view kLayerKeys[] = {"states", "start", "rest", "parameters", "layers", "unscaled"};
constexpr std::string_view kTransitionKeys[] = {"when", "trigger", "exit", "blend"};
constexpr std::pair<std::string_view, Test> kTests[] = {{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                        {"<", Test::Less},    {">", Test::Greater},
                                                        {"<=", Test::AtMost}, {">=", Test::AtLeast}};

void CheckKeys(const Data& data, std::span<const std::string_view> known, std::string_view what) {
    for (const auto& [key, value] : data.Entries())
        if (std::ranges::count(known, key) == 0)
            value.Fail(Format("'{0}' means nothing in {1}", key, what));
}

/// The value under a key, unless that is missing or null.
const Data* Given(const Data& data, std::string_view key) {
    const Data* value = data.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

class ControllerReader {
public:
    void ReadLayer(const Data& data) {
        CheckKeys(data, kLayerKeys, "an animator's layer");
        if (const Data* parameters = Given(data, "parameters"))
            ReadParameters(*parameters);
        if (const Data* unscaled = Given(data, "unscaled"))
            controller.unscaled |= unscaled->AsBool();

        // Kept in a member so that StateIndex can find states that come later in the data than the
        // transition naming them. A nested layer replaces it, so nested layers are read only after
        // this one is done.
        _states = Given(data, "states") ? data.Get("states") : Data();
        AnimatorMachine machine;
        const Data* rest = Given(data, "rest");
        for (const auto& [name, state] : _states.Entries())
            ReadState(machine, name, state, rest && rest->AsBool());
        if (const Data* start = Given(data, "start"))
            machine.start = StateIndex(start->Text(), *start);
        // A layer without states gets no machine and takes up no index: if the outermost one lists
        // only parameters and layers, the first nested one with states becomes layer 0.
        if (!machine.states.empty())
            controller.layers.push_back(std::move(machine));

        if (const Data* layers = Given(data, "layers"))
            for (const Data& layer : layers->IsList() ? layers->Items() : std::vector{*layers})
                ReadLayer(layer);
    }

    AnimatorController controller;

private:
    void ReadParameters(const Data& data) {
        for (const auto& [name, value] : data.Entries()) {
            const bool isTrigger = value.Text() == "trigger";
            // Declare leaves the value of a known parameter alone, so the one given here is
            // written afterwards: `Open: true` gives 1. A trigger keeps 0.
            const size_t index = Declare(name, isTrigger, value);
            if (!isTrigger)
                controller.parameters[index].firstValue = value.IsNumber() ? value.AsFloat() : float(value.AsBool());
        }
    }

    // Returns the parameter's index, adding it if the name is new. `Count==2` without spaces
    // arrives here as one word and is refused for its `=` instead of becoming a parameter.
    size_t Declare(const std::string& name, bool isTrigger, const Data& where, float firstValue = 0) {
        std::vector<AnimatorParameter>& parameters = controller.parameters;
        const auto index = size_t(std::ranges::find(parameters, name, &AnimatorParameter::name) - parameters.begin());
        if (name.empty() || name.find_first_of(" $=<>!") != std::string::npos)
            where.Fail(Format("'{0}' is no name for a parameter", name));
        if (index == parameters.size())
            parameters.push_back({name, isTrigger, firstValue});
        else if (parameters[index].isTrigger != isTrigger)
            where.Fail(Format("'{0}' is used both as a trigger and as a value", name));
        return index;
    }

    // The place among the entries is also the index in the machine, since ReadLayer calls
    // ReadState for the entries in order and each call adds one state.
    int StateIndex(const std::string& name, const Data& where) const {
        const auto found = std::ranges::find(_states.Entries(), name, &Data::Entry::first);
        if (found == _states.Entries().end())
            where.Fail(Format("there is no state '{0}'", name));
        return int(found - _states.Entries().begin());
    }

    int Destination(const std::string& name, const Data& where) const {
        return name == "back" ? AnimatorTransition::kBack : StateIndex(name, where);
    }

    // Text names a parameter, which begins at `firstValue` if this is its first mention: 1 for a
    // speed, so that the clip isn't held still until code sets it, and 0 for a phase.
    AnimatorNumber ReadNumber(const Data& data, float firstValue) {
        if (data.IsNumber())
            return {data.AsFloat()};
        return {.parameter = Declare(data.Text(), false, data, firstValue)};
    }

    // A lone name relies on the defaults of AnimatorCondition, not equal to 0, and so does a
    // trigger, which is 1 while set. `not Open` tests for equality with 0, and `Count >= 2`
    // becomes AtLeast with 2.
    AnimatorCondition ReadCondition(const std::string& text, const Data& where) {
        const std::vector<std::string> words = Split(Trim(text), ' ');
        if (words.size() == 1)
            return {Declare(words[0], false, where)};
        if (words.size() == 2 && words[0] == "trigger")
            return {Declare(words[1], true, where)};
        if (words.size() == 2 && words[0] == "not")
            return {Declare(words[1], false, where), Test::Equal};
        for (const auto& [sign, test] : kTests)
            if (words.size() == 3 && words[1] == sign)
                return {Declare(words[0], false, where), test, where.WithText(words[2]).AsFloat()};
        where.Fail(Format("'{0}' is no condition (`Open`, `not Open`, `Count == 2`, `trigger Knock`)", text));
    }

    /// From the `when`, `trigger` and `index` of a state or a transition.
    std::vector<AnimatorCondition> ReadConditions(const Data& data) {
        std::vector<AnimatorCondition> conditions;
        // A transition given as bare text is its own `when`. `Open and Count == 2` becomes
        // `Open&Count == 2` and then two conditions, which must both hold.
        if (const Data* when = data.IsScalar() ? &data : Given(data, "when"))
            for (const std::string& term : Split(ReplaceAll(when->Text(), " and ", "&"), '&'))
                conditions.push_back(ReadCondition(term, *when));
        if (const Data* trigger = Given(data, "trigger"))
            conditions.push_back({Declare(trigger->Text(), true, *trigger)});
        if (const Data* index = Given(data, "index"))
            conditions.push_back({Declare("StateIndex", false, *index), Test::Equal, float(index->AsInteger())});
        return conditions;
    }

    AnimatorTransition ReadTransition(const std::string& to, const Data& data) {
        if (!data.IsScalar())
            CheckKeys(data, kTransitionKeys, "a transition");
        AnimatorTransition transition{Destination(to, data), ReadConditions(data)};
        const Data* exit = Given(data, "exit");
        // Without conditions the clip must first play to its end, or the transition would be taken
        // at once; with them, the state may be left at any moment.
        transition.exit = exit ? exit->AsFloat() : transition.conditions.empty() ? 1 : 0;
        if (const Data* blend = Given(data, "blend"))
            transition.blend = blend->AsFloat();
        return transition;
    }

    void ReadState(AnimatorMachine& machine, const std::string& name, const Data& data, bool rest) {
        // The machine joins the controller only after its states are read, so the count so far is
        // its own index. `Visible` hashes as `Base.Visible` in layer 0 and as `Layer1.Visible` in
        // the next. The short name follows the last dot; with no dot, npos + 1 wraps to 0 and the
        // whole name is used.
        const size_t layer = controller.layers.size();
        AnimatorState state{.name = name,
                            .shortNameHash = Animator::Hash(name.substr(name.rfind('.') + 1)),
                            .fullPathHash = Animator::Hash((layer ? Format("Layer{0}.", layer) : "Base.") + name),
                            .clip = Clip::Read(data, kStateKeys),
                            .rest = rest};
        if (const Data* speed = Given(data, "speed"))
            state.speed = ReadNumber(*speed, 1);
        if (const Data* phase = Given(data, "phase")) {
            state.randomPhase = phase->Text() == "random";
            if (!state.randomPhase)
                state.phase = ReadNumber(*phase, 0);
        }
        if (const Data* own = Given(data, "rest"))
            state.rest = own->AsBool();
        if (const Data* blend = Given(data, "blend"))
            state.blend = blend->AsFloat();

        if (const Data* ways = Given(data, "to"))
            for (const auto& [to, way] : ways->Entries())
                for (const Data& transition : way.IsList() ? way.Items() : std::vector{way})
                    state.transitions.push_back(ReadTransition(to, transition));
        // Added after the others, so that they win when both could be taken at the clip's end.
        if (const Data* next = Given(data, "next")) {
            state.next = Destination(next->Text(), *next);
            state.transitions.push_back({.to = *state.next, .exit = 1});
        }
        // Conditions on the state itself let it be entered from any state. The index is the size
        // before the push below, so this must come first.
        if (std::vector<AnimatorCondition> conditions = ReadConditions(data); !conditions.empty())
            machine.anyState.push_back({int(machine.states.size()), std::move(conditions)});
        machine.states.push_back(std::move(state));
    }

    /// Those of the layer being read.
    Data _states;
};

} // namespace

bool AnimatorCondition::Holds(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
        case Test::AtMost: return actual <= value;
        case Test::AtLeast: return actual >= value;
    }
    return false;
}

AnimatorController AnimatorController::Read(const Data& data) {
    ControllerReader reader;
    reader.ReadLayer(data);
    AnimatorController& controller = reader.controller;
    const auto markTriggered = [&](AnimatorTransition& transition) {
        transition.triggered = std::ranges::any_of(transition.conditions, [&](const AnimatorCondition& condition) {
            return controller.parameters[condition.parameter].isTrigger;
        });
    };
    for (AnimatorMachine& machine : controller.layers) {
        std::ranges::for_each(machine.anyState, markTriggered);
        for (AnimatorState& state : machine.states)
            std::ranges::for_each(state.transitions, markTriggered);
    }
    // `controller` is a reference into the reader, so a plain return would copy it.
    return std::move(controller);
}

// Keeps the order of `parameters`, so that a condition's index fits the result too.
std::vector<float> AnimatorController::FirstValues() const {
    std::vector<float> values;
    for (const AnimatorParameter& parameter : parameters)
        values.push_back(parameter.firstValue);
    return values;
}

} // namespace Ruridid
