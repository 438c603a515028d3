#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/name_hash.h"

namespace drevan::animation {

/// A controller with its names turned into indexes.
struct Graph {
    struct Parameter {
        int hash;
        bool isFlag;
        double initial;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Above, Below };

        int parameter;
        Test test;
        double operand;

        bool Holds(double value) const;
    };

    struct Edge {
        int to;
        std::vector<Condition> conditions;
        std::optional<float> exit;
        float fade;
    };

    struct Node {
        const State* state;
        int nameHash;
        int pathHash;
        /// Parameter indexes; -1 for none.
        int speed;
        std::vector<int> weights;
        /// In the order in which they are tried.
        std::vector<Edge> edges;
    };

    std::vector<Parameter> parameters;
    std::vector<std::vector<Node>> layers;

    explicit Graph(const AnimatorController& controller);

    /// -1 when there is none.
    int FindParameter(NameHash name) const;
    /// By name or by "Layer.name".
    int FindState(int layer, NameHash name) const;

private:
    void AddParameters(const std::vector<std::string>& declarations, bool areFlags);
    void AddLayer(const Layer& layer);
    int RequireParameter(std::string_view name) const;
    int RequireState(std::string_view name) const;
    Condition ReadCondition(std::string_view text) const;
    Edge ReadEdge(const Transition& transition, const Layer& layer) const;
};

} // namespace drevan::animation
