#pragma once

#include "engine/data/Fields.h"

#include <string>

namespace quorin {

/// The state of one red dot, as it is saved.
struct RedPointDataArgs {
    /// The name of a `RedPointGroup`.
    std::string Group;
    /// The id of the thing that the dot is about, or "ANY".
    std::string Condition;
    bool IsActive = false;

    FIELDS(Group, Condition, IsActive)
};

} // namespace quorin
