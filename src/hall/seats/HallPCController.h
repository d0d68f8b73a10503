#pragma once

#include "core/base/Singleton.h"
#include "core/enums/HallEnums.h"
#include "engine/base/Signal.h"

#include <functional>
#include <vector>

namespace quorin {

class Hall_PC_Site;
class Hall_PC_Site_Damaged;
class StaffNode;

/// Finds free PC seats, and keeps their wear. A seat is known by the slot of its PC and its side of the desk.
class HallPCController : public Singleton<HallPCController> {
public:
    /// `order` counts from 1.
    Ref<Hall_PC_Site> GetPC(int order) const;
    /// The first seat that passes, or with `rand` any of them. Without a condition all pass.
    Ref<Hall_PC_Site> GetPC(const std::function<bool(Hall_PC_Site&)>& condition, bool rand) const;
    std::vector<Ref<Hall_PC_Site>> GetUseablePCs() const;
    Ref<Hall_PC_Site> GetUseablePC(bool rand) const;

    int GetDamagedCount() const;
    bool GetIsDamaged(HallDecorateTypeEnum type, HallPCOrientationEnum orientation) const;
    int GetUseTimes(HallDecorateTypeEnum type, HallPCOrientationEnum orientation) const;
    void SetIsDamaged(HallDecorateTypeEnum type, HallPCOrientationEnum orientation, bool isDamaged) const;
    void SetUseTimes(HallDecorateTypeEnum type, HallPCOrientationEnum orientation, int useTimes) const;
    /// Makes the seat as good as new, and ends the repair under way.
    void SetRepare(HallDecorateTypeEnum type, HallPCOrientationEnum orientation);
    /// Rolls whether the seat breaks now; the chance grows with its uses.
    bool SetSimulateDamage(HallDecorateTypeEnum type, HallPCOrientationEnum orientation) const;

    Signal<HallDecorateTypeEnum, HallPCOrientationEnum, bool> onDamagedChanged;
    /// The seat chosen for repair, and the repairman who was sent to it.
    Ref<Hall_PC_Site_Damaged> ReparingPC;
    Ref<StaffNode> ReparingStaff;
};

/// A handle on the wear of one seat.
struct HallPCDamagedInfo {
    bool GetIfDamageState() const;
    /// Breaks it outright.
    void SetDamaged() const;
    void AddUseTimes() const;
    /// The roll after a use. Wear never breaks the last few seats of a full hall.
    bool SimulateDamage() const;

    HallDecorateTypeEnum type = HallDecorateTypeEnum::Null;
    HallPCOrientationEnum orientation = HallPCOrientationEnum::Bottom;
};

} // namespace quorin
