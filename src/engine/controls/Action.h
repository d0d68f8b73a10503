#pragma once

#include "engine/data/Codec.h"

namespace quorin {

class Node;

/// A field that names a method as "Class.Method" (see REGISTER_ACTION). Empty means none.
struct Action {
    /// Calls the method on the nearest component of that class at or above `from`.
    void Run(Node& from) const;

    std::string name;
};

QUORIN_DECLARE_CODEC(Action);

} // namespace quorin
