#pragma once

#include "core/base/BaseObserver.h"

namespace quorin {

struct OnESportsMatchCompleteArgs;

/// What the wing keeps watching while the game runs. It is made afresh at every start of the game, since a
/// restore from the cloud replaces the records that it reads.
class ESportsObserver final : public BaseObserver {
public:
    void Init();
    void Clear() override;

private:
    /// A finished tournament earns a free sponsor for the day.
    void OnMatchComplete(const OnESportsMatchCompleteArgs& args);
};

} // namespace quorin
