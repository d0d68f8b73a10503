#pragma once

#include "guide/missions/ActionCondition.h"
#include "guide/missions/ActionCounter.h"

#include <string>
#include <utility>

namespace quorin {

/// Moves one saved record, a `TLocal`, towards the goal of one table row, a `TConfig`.
template <class TLocal, class TConfig>
class BaseActionConditionObsever : public ActionCounter {
public:
    /// Starts counting, unless there is no record. It works once: after `DisInit`, make a new observer.
    void Init() {
        if (!std::exchange(Inited_, true) && GetLocalData())
            InitObsever(m_Condition);
    }

    const std::string& ObserveID() const { return m_Condition.cfg->ID; }
    const TConfig& GetConfig() const { return m_Condition; }
    /// Looked up each time, since a new day or a restart replaces the records. Null when there is none.
    virtual TLocal* GetLocalData() const = 0;
    /// Whether the goal has been reached.
    virtual bool CheckProgress() const = 0;

protected:
    explicit BaseActionConditionObsever(TConfig condition) : m_Condition(std::move(condition)) {}

private:
    TConfig m_Condition;
    bool Inited_ = false;
};

} // namespace quorin
