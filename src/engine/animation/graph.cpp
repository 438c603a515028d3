/*
 * Compiles a controller into a graph in which parameters and states are referred to by index.
 * Parameters are added first because conditions, speeds and blend weights look them up; then comes
 * the controller as layer 0, then its further layers. Within a layer all nodes are made before any
 * edge is read, so a state may lead to one declared after it. An unknown name throws. Nodes point
 * at the controller's own states, so the graph depends on that controller staying alive and
 * unchanged.
 */
#include "engine/animation/graph.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace drevan {
namespace animation {

SCHEMA(Transition, FIELDS(from, except, to, when, exit, fade));
SCHEMA(Blend, FIELDS(clip, placeholder, weight));
SCHEMA(State,
       FIELDS(name, clip, placeholder, blends, speed, speedParameter, transitions, next, onEnter, onEnd, onExit));
SCHEMA(Layer, FIELDS(name, weight, fade, states, transitions));

namespace {

using Test = Graph::Condition::Test;

double ReadNumber(std::string_view text) {
    if (text == "true" || text == "false") {
        return text == "true" ? 1 : 0;
    }
    // Whole numbers are tried first because a float would round 16777217 to 16777216.
    if (const auto whole = ParseInt(text)) {
        return *whole;
    }
    if (const auto number = ParseFloat(text)) {
        return *number;
    }
    throw std::runtime_error(fmt::format("'{}' is not a number", text));
}

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

bool Graph::Condition::Holds(double value) const {
    switch (test) {
    case Test::Equal: return value == operand;
    case Test::Unequal: return value != operand;
    case Test::Above: return value > operand;
    default: return value < operand;
    }
}

Graph::Graph(const AnimatorController& controller) {
    AddParameters(controller.flags, true);
    for (const auto* declarations : {&controller.bools, &controller.ints, &controller.floats}) {
        AddParameters(*declarations, false);
    }
    AddLayer(controller);
    for (const Layer& layer : controller.layers) {
        AddLayer(layer);
    }
}

int Graph::FindParameter(NameHash name) const {
    const auto found = std::ranges::find(parameters, name.value, &Parameter::hash);
    return found == parameters.end() ? -1 : int(found - parameters.begin());
}

// `layer` must be a valid index, as it is not checked here. When several states match, the first
// is found.
int Graph::FindState(int layer, NameHash name) const {
    const std::vector<Node>& nodes = layers[layer];
    const auto found = std::ranges::find_if(
        nodes, [name](const Node& node) { return node.pathHash == name.value || node.nameHash == name.value; });
    return found == nodes.end() ? -1 : int(found - nodes.begin());
}

// "speed=2" gives the parameter "speed" an initial value of 2, and "speed" alone starts at 0. Of
// two declarations with the same name, lookups find the earlier.
void Graph::AddParameters(const std::vector<std::string>& declarations, bool areFlags) {
    for (const std::string& declaration : declarations) {
        const std::vector<std::string> parts = Split(declaration, '=');
        parameters.push_back({NameHash(parts.front()).value, areFlags, parts.size() > 1 ? ReadNumber(parts[1]) : 0});
    }
}

// The order of a node's edges is the order of preference: the layer's transitions, then the
// state's own, then the one made from `next`.
void Graph::AddLayer(const Layer& layer) {
    std::vector<Node>& nodes = layers.emplace_back();
    for (const State& state : layer.states) {
        Node& node = nodes.emplace_back(Node{&state,
                                             NameHash(state.name).value,
                                             NameHash(layer.name + "." + state.name).value,
                                             state.speedParameter.empty() ? -1 : RequireParameter(state.speedParameter),
                                             {},
                                             {}});
        for (const Blend& blend : state.blends) {
            node.weights.push_back(RequireParameter(blend.weight));
        }
    }
    for (const Transition& transition : layer.transitions) {
        // The edge itself does not keep these names. They are looked up just so that a misspelt
        // one throws instead of silently matching no state.
        for (const auto* names : {&transition.from, &transition.except}) {
            std::ranges::for_each(*names, [this](const std::string& name) { RequireState(name); });
        }
        const Edge edge = ReadEdge(transition, layer);
        // Without a flag to use up, a way from any state would restart its own target in every frame.
        const bool reenters = std::ranges::any_of(
            edge.conditions, [this](const Condition& condition) { return parameters[condition.parameter].isFlag; });
        for (Node& node : nodes) {
            // With `from` empty, a transition to "Hit" on "index=3" goes to the states outside
            // `except` but not to "Hit" itself; on a raised flag "Hit" gets it too and can
            // restart. With `from` given, exactly the states listed there get it, even if the
            // target is among them.
            const std::string& name = node.state->name;
            if (transition.from.empty() ? !Lists(transition.except, name) && (reenters || name != transition.to)
                                        : Lists(transition.from, name)) {
                node.edges.push_back(edge);
            }
        }
    }
    for (Node& node : nodes) {
        for (const Transition& transition : node.state->transitions) {
            node.edges.push_back(ReadEdge(transition, layer));
        }
        if (!node.state->next.empty()) {
            // `next` is an edge without conditions that is due at normalised time 1. Coming last,
            // it gives way to a transition that is due at the same moment.
            node.edges.push_back({RequireState(node.state->next), {}, 1.0f, layer.fade});
        }
    }
}

int Graph::RequireParameter(std::string_view name) const {
    const int index = FindParameter(name);
    return index >= 0 ? index : throw std::runtime_error(fmt::format("the animator has no parameter '{}'", name));
}

int Graph::RequireState(std::string_view name) const {
    // The layer being built is the last one in `layers`, so a transition can lead only to states
    // of its own layer.
    const int index = FindState(int(layers.size()) - 1, name);
    return index >= 0 ? index : throw std::runtime_error(fmt::format("the animator has no state '{}'", name));
}

Graph::Condition Graph::ReadCondition(std::string_view text) const {
    // "!=" has to be tried before "=", which would otherwise split "index!=0" into the name
    // "index!" and the operand 0.
    constexpr std::pair<std::string_view, Test> kSigns[] = {
        {"!=", Test::Unequal}, {"=", Test::Equal}, {">", Test::Above}, {"<", Test::Below}};
    for (const auto& [sign, test] : kSigns) {
        if (const size_t at = text.find(sign); at != std::string_view::npos) {
            return {RequireParameter(text.substr(0, at)), test, ReadNumber(text.substr(at + sign.size()))};
        }
    }
    // Without a sign the parameter is compared with 0: "up" holds when it is not 0, "!up" when it
    // is.
    const bool negated = text.starts_with('!');
    return {RequireParameter(text.substr(negated ? 1 : 0)), negated ? Test::Equal : Test::Unequal, 0};
}

Graph::Edge Graph::ReadEdge(const Transition& transition, const Layer& layer) const {
    Edge edge{RequireState(transition.to), {}, transition.exit, transition.fade.value_or(layer.fade)};
    for (const std::string& condition : transition.when) {
        edge.conditions.push_back(ReadCondition(condition));
    }
    // An edge with neither condition nor exit time would be due as soon as its state is entered,
    // so it waits for the end. One with conditions keeps its exit empty and depends on them alone.
    if (edge.conditions.empty() && !edge.exit) {
        edge.exit = 1;
    }
    return edge;
}

} // namespace animation

SCHEMA(AnimatorController, FIELDS(flags, bools, ints, floats, layers));

const animation::Graph& AnimatorController::graph() const {
    if (!_graph) {
        // `_graph` is assigned after the constructor has succeeded, so a controller that throws
        // has no half-built graph and throws again at the next call.
        _graph = std::make_shared<animation::Graph>(*this);
    }
    return *_graph;
}

} // namespace drevan
