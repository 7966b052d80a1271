#pragma once

#include "engine/animation/Animator.h"

namespace Ruridid {

/// One row of a StateAnimator's table; in data, `[Value, StateName, index]`.
template <class T>
class StateAnimatorInfo {
public:
    StateAnimatorInfo() = default;
    StateAnimatorInfo(T state, std::string stateName, int stateIndex)
        : _state(state), _stateName(std::move(stateName)), _stateIndex(stateIndex) {}

    T State() const { return _state; }
    const std::string& StateName() const { return _stateName; }
    int StateIndex() const { return _stateIndex; }

private:
    T _state{};
    std::string _stateName;
    int _stateIndex = 0;

    BOOST_DESCRIBE_CLASS(StateAnimatorInfo, (), (), (), (_state, _stateName, _stateIndex))
};

template <class T>
struct StateChangedArgs {
    T state{};
};

/// Maps the values of a described enumeration to an integer parameter and the states of the animator on its object.
/// Every lookup takes the table's first match. A scene that gives no table gets the enumerators' names and numbers.
/// Name one with an alias, and register it with `registry.AddAs<ShellStateAnimator>("ShellStateAnimator")`.
template <class T, class TStateInfo = StateAnimatorInfo<T>>
class StateAnimator : public Component {
public:
    Animator& GetAnimator() const { return Object().template Get<Animator>(); }

    /// Null when the table has no such row.
    const TStateInfo* FindStateInfo(std::string_view stateName) const {
        return Find(&TStateInfo::StateName, stateName);
    }
    const TStateInfo* GetStateInfo(T state) const { return Find(&TStateInfo::State, state); }

    /// Read back from the parameter; the enumeration's 0 when no row has its value.
    T GetState() const {
        const TStateInfo* info = Find(&TStateInfo::StateIndex, GetAnimator().GetInteger(_stateIndexParam));
        return info ? info->State() : T{};
    }

    /// Both ignore a value that the table lacks.
    void SetState(T state) { Set(state, false); }
    void SetStateImmediately(T state) { Set(state, true); }

    /// Raised inside a setter that changed the state.
    Event<Component&, StateChangedArgs<T>> stateChanged;

protected:
    void Validate() override {
        GetAnimator().RequireParameter(_stateIndexParam);
        for (const TStateInfo& info : _stateInfos)
            if (!info.StateName().empty())
                GetAnimator().RequireState(info.StateName());
        if (!_stateInfos.empty())
            return;
        for (const auto& [name, value] : TypeOf<T>().enumerators)
            static_cast<StateAnimatorInfo<T>&>(_stateInfos.emplace_back()) = {T(value), name, int(value)};
    }

private:
    template <class Getter, class Value>
    const TStateInfo* Find(Getter getter, const Value& value) const {
        const auto found = std::ranges::find(_stateInfos, value, getter);
        return found == _stateInfos.end() ? nullptr : &*found;
    }

    void Set(T state, bool immediately) {
        const T previous = GetState();
        const TStateInfo* info = GetStateInfo(state);
        if (!info)
            return;
        GetAnimator().SetInteger(_stateIndexParam, info->StateIndex());
        if (immediately)
            GetAnimator().Play(info->StateName());
        if (previous != state)
            stateChanged(*this, {state});
    }

    std::string _stateIndexParam = "StateIndex";
    std::vector<TStateInfo> _stateInfos;

    BOOST_DESCRIBE_CLASS(StateAnimator, (Component), (), (), (_stateIndexParam, _stateInfos))
};

} // namespace Ruridid
