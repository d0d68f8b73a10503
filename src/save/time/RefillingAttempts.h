#pragma once

#include "save/time/IUserDataRecoverPointByTime.h"

namespace quorin {

/// Whole tries at something, which are refilled by the countdown that shows the wait for the next.
class RefillingAttempts : public StoredRecoverPoints {
public:
    /// Adds the tries that have come due. Gives the seconds until the next, and 0 when it is full.
    int RecoverTimeRemain() final;

protected:
    /// Adds up to the maximum, announces it and saves.
    virtual void AddAttempts(int count) = 0;
    /// Whether the very call that fills it answers 0. Otherwise the next call does.
    virtual bool StopsWhenFilled() const = 0;

private:
    bool IsFull() const { return GetCurrentValue() >= GetRecoverMax(); }
    void SaveNowAndThen();

    /// Calls left until the next save.
    int tempTime = 0;
};

} // namespace quorin
