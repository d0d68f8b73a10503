#pragma once

#include "core/base/BaseObserver.h"
#include "engine/base/App.h"

#include <string>

namespace quorin {

/// Sends in someone with an errand to offer, and sends him back when it is done.
class ExpatriateObserver : public BaseObserver {
public:
    void Init();
    void Clear() override;
    /// The player has turned an offer down.
    void SetCancel();

private:
    void FirstCheck();
    void OnMissionComplete();
    void Persecond();
    void SetCreateTimer(float seconds);

    std::string m_CreateTimer = std::to_string(App::NextInstanceId()) + "Create";
    /// An offer is due.
    bool createFlag = false;
};

} // namespace quorin
