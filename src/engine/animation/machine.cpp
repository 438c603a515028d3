/*
 * Steps an animator through the states of its controller's layers, making the calls on the way and
 * taking edges whose conditions hold. Evaluate goes layer by layer: it takes an edge that is
 * already due, then Advance walks the playing state from stop to stop, and at the end Pose shows
 * the result. Enter is the one way into a state, whether from Begin, FadeTo or TakeDueEdge.
 * Handlers run in the midst of this and may call back in, so the loops compare _turn with its
 * value at their start and stop once it has changed.
 */
#include "engine/animation/machine.h"

#include "engine/animation/calls.h"

#include <algorithm>
#include <cmath>

namespace drevan::animation {
namespace {

/// Frame lengths are floats: their sum may fall a hair short of a key that it should meet.
constexpr double kTolerance = 1e-5;
/// Bounds the work of one step, whatever the data.
constexpr int kMostStopsInAStep = 1000;

} // namespace

Machine::Machine(Animator& animator, std::shared_ptr<AnimatorController> controller, const Overrides& overrides)
    : _animator(animator),
      _controller(std::move(controller)),
      _graph(_controller->graph()),
      _overrides(overrides),
      _layers(_graph.layers.size()) {
    Rewind(false);
}

void Machine::Rewind(bool restorePose) {
    // First, so that an Evaluate whose handler called this does not go on with cleared layers.
    Interrupt();
    _begun = false;
    _values.clear();
    for (const Graph::Parameter& parameter : _graph.parameters) {
        _values.push_back(parameter.initial);
    }
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        _layers[layer] = {};
        // The controller lists only the layers above the first: layer 1 takes its weight from
        // entry 0.
        _layers[layer].weight = layer == 0 ? 1 : _controller->layers[layer - 1].weight;
    }
    if (restorePose) {
        _poser.Restore(_animator.object());
    }
}

void Machine::Begin() {
    // The flag is set even without autoPlay, so switching that on later enters nothing until a
    // Rewind.
    if (std::exchange(_begun, true) || !_animator.autoPlay) {
        return;
    }
    for (int layer = 0; layer < layerCount(); ++layer) {
        // A layer that FadeTo or a handler has already put in a state keeps it.
        if (!_graph.layers[layer].empty() && !_layers[layer].playing.node) {
            Enter(layer, 0, 0, 0);
        }
    }
}

void Machine::SetNumber(NameHash name, double value) {
    // Unknown names are ignored. The turn stays the same: after a handler sets a number the step
    // goes on, and later edges are judged by the new value.
    if (const int index = _graph.FindParameter(name); index >= 0 && _values[index] != value) {
        _values[index] = value;
        _poseIsStale = true;
    }
}

double Machine::GetNumber(NameHash name) const {
    const int index = _graph.FindParameter(name);
    return index >= 0 ? _values[index] : 0;
}

void Machine::SetLayerWeight(int layer, float weight) {
    _layers.at(layer).weight = Clamp01(weight);
    _poseIsStale = true;
}

bool Machine::HasState(NameHash state) const {
    for (int layer = 0; layer < layerCount(); ++layer) {
        if (_graph.FindState(layer, state) >= 0) {
            return true;
        }
    }
    return false;
}

// A negative layer searches them all, and the first that has the state is used. False means that
// none has it and nothing changed.
bool Machine::FadeTo(NameHash state, float seconds, int layer, float normalizedTime) {
    for (int each = 0; each < layerCount(); ++each) {
        const int index = layer < 0 || layer == each ? _graph.FindState(each, state) : -1;
        if (index < 0) {
            continue;
        }
        LayerRun& run = _layers[each];
        // Status gives times out as floats, so the double is narrowed before it is compared.
        const bool staysPut = run.playing.node == &_graph.layers[each][index] && seconds <= 0 &&
                              static_cast<float>(run.playing.time) == normalizedTime;
        if (staysPut) {
            // Nothing is entered or called twice; only a cross-fade is cut short.
            _poseIsStale |= std::exchange(run.leaving.node, nullptr) != nullptr;
        } else {
            Interrupt();
            Enter(each, index, seconds, std::isfinite(normalizedTime) ? normalizedTime : 0);
        }
        return true;
    }
    return false;
}

void Machine::Enter(int layer, int state, float fade, double time) {
    LayerRun& run = _layers[layer];
    const Graph::Node* left = run.playing.node;
    const Graph::Node& entered = _graph.layers[layer][state];
    // A fade starts from the playing state alone; one that was still fading out is dropped.
    // Without a fade this is emptied, so Pose divides by fadeLength only when it is above zero.
    run.leaving = fade > 0 ? run.playing : Cursor();
    // Set before any handler runs, so that handlers already find the layer in its new state.
    run.playing = {&entered, time};
    run.fadeLength = fade;
    run.fadeElapsed = 0;
    _poseIsStale = true;

    const auto announce = [this](const Graph::Node& node, const std::string& calls, const Event<int>& event) {
        if (!calls.empty()) {
            SendCalls(_animator.object(), {}, calls);
        }
        if (!event.empty()) {
            event(node.pathHash);
        }
    };
    if (left) {
        announce(*left, left->state->onExit, _animator.onStateExit);
    }
    announce(entered, entered.state->onEnter, _animator.onStateEnter);
}

bool Machine::Allows(const Graph::Edge& edge) const {
    return std::ranges::all_of(edge.conditions, [this](const Graph::Condition& condition) {
        return condition.Holds(_values[condition.parameter]);
    });
}

// The first due edge in the list wins. Time is not wrapped in a loop, so an exit at 0.75 is still
// due at 1.2, in the second lap.
bool Machine::TakeDueEdge(int layer, bool timedOnly) {
    const Cursor& cursor = _layers[layer].playing;
    if (!cursor.node) {
        return false;
    }
    for (const Graph::Edge& edge : cursor.node->edges) {
        if ((edge.exit ? cursor.time >= *edge.exit : !timedOnly) && Allows(edge)) {
            // Flags are used up before Enter, so that its handlers can raise them anew.
            for (const Graph::Condition& condition : edge.conditions) {
                if (_graph.parameters[condition.parameter].isFlag) {
                    _values[condition.parameter] = 0;
                }
            }
            Enter(layer, edge.to, edge.fade, 0);
            return true;
        }
    }
    return false;
}

void Machine::Evaluate(float seconds) {
    const unsigned turn = _turn;
    for (int layer = 0; layer < layerCount() && turn == _turn; ++layer) {
        // A state that was put at its end makes its last calls before it is left.
        const Cursor& cursor = _layers[layer].playing;
        // A state entered at 1 with an onEnd has its next call at 1, which is not yet past, so the
        // edge waits for Advance to make the call.
        if (cursor.node && !(cursor.fresh && cursor.time > 0 && NextCalls(cursor, nullptr) <= cursor.time)) {
            TakeDueEdge(layer, false);
        }
        if (turn == _turn) {
            Advance(layer, seconds);
        }
    }
    Pose();
}

// Time stops at every call and exit on the way, so that a long step does all that many short ones would.
void Machine::Advance(int layer, double seconds) {
    const unsigned turn = _turn;
    LayerRun& run = _layers[layer];
    for (int stops = 0; stops < kMostStopsInAStep && seconds > 0 && run.playing.node && turn == _turn; ++stops) {
        const double rate = RateOf(*run.playing.node) * _animator.speed;
        const double start = run.playing.time;
        const double reach = start + rate * seconds;
        // Standing still, running backwards or a rate that is not a number: time passes in one
        // piece, without calls or exits, and a result that is not finite leaves it where it was.
        if (!(rate > 0)) {
            return PassTime(run, std::isfinite(reach) ? reach : start, seconds);
        }
        const double callTime = NextCalls(run.playing, nullptr);
        double stop = callTime;
        for (const Graph::Edge& edge : run.playing.node->edges) {
            if (edge.exit && Allows(edge)) {
                // An exit already behind counts as now: the stop uses no time.
                stop = std::min(stop, std::max<double>(*edge.exit, start));
            }
        }
        // At rate 1 from 0.9, a step of 0.099995 reaches 0.999995 and still meets a call at 1.
        if (stop > reach + kTolerance) {
            return PassTime(run, reach, seconds);
        }
        std::vector<Call> calls;
        // Gathered before PassTime, as NextCalls searches from the cursor's present time.
        if (stop == callTime) {
            NextCalls(run.playing, &calls);
        }
        // From 0.2 at rate 1, a call at 0.5 uses 0.3 of a step of 0.5 and leaves 0.2 for the next
        // round.
        const double used = std::min((stop - start) / rate, seconds);
        PassTime(run, stop, used);
        // PassTime leaves the flag alone when time stood still, and the same calls would then be
        // found again.
        run.playing.fresh = false;
        seconds -= used;
        // Handlers find the tree posed as at the moment of their call.
        if (!calls.empty()) {
            Pose();
        }
        for (const Call& call : calls) {
            SendCalls(_animator.object(), call.node, call.handler);
        }
        if (turn == _turn) {
            TakeDueEdge(layer, true);
        }
    }
}

void Machine::PassTime(LayerRun& run, double time, double seconds) {
    if (time != run.playing.time) {
        // After its end a state without a loop holds its last frame: going from 1 to 1.3 needs no
        // new pose, going from 0.9 to 1.3 does.
        const bool holding = std::min(time, run.playing.time) >= 1 && !TimingOf(*run.playing.node).loop;
        _poseIsStale |= !holding;
        run.playing.time = time;
        run.playing.fresh = false;
    }
    if (run.leaving.node) {
        _poseIsStale = true;
        run.leaving.time += RateOf(*run.leaving.node) * _animator.speed * seconds;
        // The fade runs in the animator's own seconds: 0.2 long at speed 2, it ends after 0.1. It
        // also moves on when the animator runs backwards, and waits at speed 0.
        run.fadeElapsed += static_cast<float>(seconds) * std::abs(_animator.speed);
        if (run.fadeElapsed + kTolerance >= run.fadeLength) {
            run.leaving = {};
        }
    }
}

// Null for calls asks for the time alone. Infinity means that no call is left.
double Machine::NextCalls(const Cursor& cursor, std::vector<Call>* calls) {
    const State& state = *cursor.node->state;
    const Timing timing = TimingOf(*cursor.node);
    double earliest = INFINITY;
    const auto consider = [&](double place, const std::string& handler, const std::string& node) {
        const auto isPast = [&](double time) { return cursor.fresh ? time < cursor.time : time <= cursor.time; };
        // In a loop a place recurs each lap. At time 2.3, place 0.25 starts from lap 2, whose 2.25
        // is past, and gives 3.25. The last test below ends the search where time is so large that
        // adding 1 changes nothing.
        double lap = timing.loop ? std::max(std::floor(cursor.time - place), 0.0) : 0;
        while (timing.loop && isPast(lap + place) && lap + 1 != lap) {
            ++lap;
        }
        const double time = lap + place;
        if (isPast(time) || time > earliest) {
            return;
        }
        // An earlier find replaces those gathered, while one at the same time joins them: first
        // the lead clip's, then the state's, then onEnd.
        if (calls && time < earliest) {
            calls->clear();
        }
        if (calls) {
            calls->push_back({0, handler, node});
        }
        earliest = time;
    };
    for (const Timeline* timeline :
         {timing.lead ? timing.lead->timeline : nullptr, static_cast<const Timeline*>(&state)}) {
        for (const Call& call : timeline ? std::span(timeline->calls) : std::span<const Call>()) {
            // Seconds become a place: 0.5 in a length of 2 is 0.25. A call beyond the length is
            // made at the end.
            consider(Clamp01(call.at / timing.length), call.handler, call.node);
        }
    }
    if (!state.onEnd.empty()) {
        consider(1, state.onEnd, {});
    }
    return earliest;
}

StateStatus Machine::Status(int layer, bool next) {
    if (layer < 0 || layer >= layerCount()) {
        return {};
    }
    const LayerRun& run = _layers[layer];
    // During a fade the state being left is the current one and the playing one is next. Without a
    // fade, asking for the next finds the empty cursor and gives an empty status.
    const Cursor& cursor = next == (run.leaving.node != nullptr) ? run.playing : run.leaving;
    if (!cursor.node) {
        return {};
    }
    const State& state = *cursor.node->state;
    const Timing timing = TimingOf(*cursor.node);
    return {cursor.node->pathHash, state.name,  static_cast<float>(cursor.time),
            timing.length,         timing.loop, timing.lead || !state.tracks.empty() || !state.calls.empty()};
}

} // namespace drevan::animation
