#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"

namespace quorin {

struct Clip;

struct GraphParameter {
    std::string name;
    /// A trigger falls back to false when a transition uses it. Flags and numbers are all kept as floats.
    bool isTrigger = false;
};

struct GraphCondition {
    enum class Test { ClipEnded, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    Test test = Test::ClipEnded;
    size_t parameter = 0;
    float operand = 0;
};

struct GraphTransition {
    size_t target = 0;
    std::vector<GraphCondition> conditions; ///< All must hold.
};

struct GraphScript {
    std::string name;
    Value fields;
};

struct GraphState {
    std::string name;
    std::shared_ptr<const Clip> clip; ///< With none, the pose stays as it is.
    float speed = 1;
    std::optional<float> blendSeconds;
    std::vector<GraphScript> scripts;
    std::vector<GraphTransition> transitions;
};

struct GraphLayer {
    std::string name;
    std::vector<GraphState> states;
    size_t start = 0;
    float blendSeconds = 0;
    std::vector<GraphTransition> fromAnyState;
};

/// The states of an `Animator` and the ways between them; docs/ANIMATION.md has the format.
struct Graph {
    static constexpr std::string_view kBaseLayerName = "Base Layer";

    std::vector<GraphParameter> parameters;
    std::vector<GraphLayer> layers;
};

/// The position of the parameter, state or layer called `name`.
template <typename Named>
std::optional<size_t> IndexOfNamed(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? std::nullopt : std::optional(static_cast<size_t>(found - items.begin()));
}

} // namespace quorin
