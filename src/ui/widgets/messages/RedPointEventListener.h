#pragma once

#include "core/redpoint/RedPointManager.h"

namespace quorin {

/// Lights the red dots of missions, deliveries and discoveries. The screens that show these clear them.
class RedPointEventListener final : public IRedPointEventListener {
public:
    /// At every start of the game, since a restart drops all listeners.
    void RegistEvent() override;
};

} // namespace quorin
