#pragma once

#include "save/files/BaseUserData.h"

#include <cstdint>

namespace quorin {

/// The player's place in the chain of missions.
class TutorialMissionUserData final : public BaseUserData<TutorialMissionUserData> {
public:
    FIELDS(CurrentMissionOrder, ActionProgress)

    void OnLoadFailAndNew() override;

    // After these two, the caller saves.
    void SetCurrentMissionOrder(int order);
    void SetActionProgress(std::int64_t value);
    // These two only tell analytics.
    static void SetMissionStart(int order);
    static void SetMissionComplete(int order);

    /// Moves on, announces the new mission and saves. At the end of the chain it is false and the caller
    /// saves.
    bool NextMission();
    bool HasDone() const;
    bool HasMission() const;

    /// Counts from 1.
    int CurrentMissionOrder = 0;
    std::int64_t ActionProgress = 0;
};

} // namespace quorin
