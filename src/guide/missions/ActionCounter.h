#pragma once

#include "engine/base/Object.h"

#include <cstdint>

namespace quorin {

class IActionCondition;

/// Counts one kind of player action. Where the count is kept, and what follows from it, is up to the
/// subclass.
class ActionCounter : public Object {
public:
    virtual void AdProgress(std::int64_t ad) = 0;
    virtual void SetProgress(std::int64_t count) = 0;

    /// Stops counting for good.
    void DisInit();

protected:
    /// Counts what the player has already, if the action asks for that, and listens for more.
    void InitObsever(const IActionCondition& condition);
};

} // namespace quorin
