#pragma once

#include <vector>

namespace quorin {

struct CustomerCfg;

/// Sorts kinds of customer into those who may come and those who may not yet. Who may come, always may.
class CustomConfigFilter {
public:
    using Rows = std::vector<const CustomerCfg*>;

    explicit CustomConfigFilter(Rows rows) : m_Locked(std::move(rows)) {}

    void CheckUnlock();
    /// Checks first.
    Rows GetUnlock_ListCopy();
    /// The unlocked ones who have a visit left today.
    Rows GetSpCusRandList();

    const Rows& GetLocked() const { return m_Locked; }
    /// In the order in which they were unlocked.
    const Rows& GetUnlocked() const { return m_Unlocked; }

private:
    Rows m_Locked;
    Rows m_Unlocked;
};

} // namespace quorin
