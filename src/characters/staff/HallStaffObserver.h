#pragma once

#include "core/base/BaseObserver.h"
#include "engine/base/App.h"

#include <string>
#include <vector>

namespace quorin {

/// Puts every hired member of staff into the hall, keeps their shifts turning, and announces each role
/// once, when the shop reveals it.
class HallStaffObserver : public BaseObserver {
public:
    void Init();
    void Clear() override;

    /// Brings in those who are hired and not there yet.
    void CheckStaffEnable();
    void CheckFinds() const;

    /// The repairman's charges come back while this is set: while the player is in the hall.
    bool UpdateSkillTimer = false;

private:
    void OnStaffLevelUp(const std::string& id);
    void UpdateSkillTime() const;

    /// The ids of those hired, as of the last check.
    std::vector<std::string> PurchasedStaffs_;
    std::string m_Key = std::to_string(App::NextInstanceId());
};

} // namespace quorin
