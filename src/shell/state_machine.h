#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/log.h"

namespace drevan {

/// One state of a `StateMachine`.
template <class T>
struct StateNode {
    static constexpr int kLastFrame = 2147483646;

    /// A step within the state, for its update handler to use; 0 on entry.
    int Index = 0;
    /// Updates since entry; the first one sees 1.
    int Frame = 0;
    T State{};
    Callback<T()> OnEnter;
    Callback<T()> OnUpdate;
    Callback<void()> OnExit;
};

/// A state machine that counts its updates. Enter and update handlers answer the state to be in next; a state
/// without one stays. Handlers may call back into the machine, and should then answer `CurrentState()`.
template <class T>
class StateMachine {
public:
    explicit StateMachine(Callback<bool(T, T)> equalityComparer = {})
        : _equalityComparer(std::move(equalityComparer)) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void AddState(T state, Callback<T()> enter, Callback<T()> update = {}, Callback<void()> exit = {}) {
        if (!_states.try_emplace(state, 0, 0, state, std::move(enter), std::move(update), std::move(exit)).second) {
            throw Fault(fmt::format("state {} is already registered", int(state)));
        }
    }

    /// Runs after each single change.
    void SetCallbackOnChange(Callback<void()> onChangeState) { _onChangeState = std::move(onChangeState); }

    /// Enters `state` without leaving the current one, and hands back the enter handler's answer without following it.
    T Start(T state) {
        const auto found = _states.find(state);
        if (found == _states.end()) {
            throw Fault(fmt::format("state {} is not registered", int(state)));
        }
        _currentState = &found->second;
        SetIndex(0, true);
        return Answer(_currentState->OnEnter);
    }

    T UpdateState() {
        StateNode<T>& node = current();
        node.Frame = std::min(node.Frame + 1, StateNode<T>::kLastFrame);
        ChangeState(Answer(node.OnUpdate));
        return CurrentState();
    }

    /// Does nothing for the current state; otherwise follows the chain of enter handlers.
    void ChangeState(T target) {
        while (!(_equalityComparer ? _equalityComparer(target, CurrentState()) : target == CurrentState())) {
            current().OnExit();
            _lastState = CurrentState();
            target = Start(target);
            _onChangeState();
        }
    }

    bool started() const { return _currentState != nullptr; }
    T CurrentState() const { return current().State; }
    T LastState() const { return _lastState; }
    int CurrentFrame() const { return current().Frame; }
    int CurrentIndex() const { return current().Index; }
    void ResetFrame() { current().Frame = 0; }

    void SetIndex(int index, bool resetFrame = false) {
        current().Index = index;
        if (resetFrame) {
            ResetFrame();
        }
    }

private:
    StateNode<T>& current() const {
        if (!_currentState) {
            throw Fault("the state machine has not been started");
        }
        return *_currentState;
    }

    T Answer(const Callback<T()>& handler) const { return handler ? handler() : CurrentState(); }

    std::map<T, StateNode<T>> _states;
    StateNode<T>* _currentState = nullptr;
    T _lastState{};
    Callback<void()> _onChangeState;
    Callback<bool(T, T)> _equalityComparer;
};

/// The step after `current` in a run of steps, or `otherwise` when `current` is the last of them or not among them.
template <class T>
T StepAfter(const std::vector<T>& steps, T current, T otherwise) {
    const auto found = std::ranges::find(steps, current);
    return found == steps.end() || found + 1 == steps.end() ? otherwise : *(found + 1);
}

} // namespace drevan
