/*
 * Keeps the wear of the PC seats in the saved game data and picks seats out of the hall's list.
 * The type and orientation pair leads to one saved record, through which flags and use counts are
 * read and written in place. Setting the damaged flag also fires onDamagedChanged, by which the
 * seats redraw themselves. After a use, HallPCDamagedInfo first adds to the count and then rolls
 * for damage, while SetRepare clears both values and the repair under way. Seat queries come back
 * empty or null when there is no hall scene.
 */
#include "hall/seats/HallPCController.h"

#include "config/settings/GameSettings.h"
#include "core/math/MathTools.h"
#include "core/text/Conversions.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "hall/seats/Hall_PC_Site.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallPCDamagedUserData.h"

#include <algorithm>

namespace quorin {

namespace {

std::vector<Ref<Hall_PC_Site>> SeatsWhere(const std::function<bool(Hall_PC_Site&)>& condition) {
    const Ref<HallSceneNode> hall = HallSceneNode::GetInstance();
    if (!hall)
        return {};
    // A copy of the groups' list, so that erasing the seats that fail leaves the hall's own list
    // whole.
    std::vector<Ref<Hall_PC_Site>> seats = hall->m_Hall_PC_Groups->GetAllPC();
    std::erase_if(seats, [&](const auto& seat) { return condition && !condition(*seat); });
    return seats;
}

// Returns a reference into the saved data, so assigning to a field changes the record itself.
// Writing it to storage still takes a call of SaveData.
HallPCDamagedUserDataArgs& WearOf(HallDecorateTypeEnum type, HallPCOrientationEnum orientation) {
    return GameDataManager::HallPCDamagedUserData().GetOrNew(type, orientation);
}

/// None up to the first number of uses in the settings, and certain beyond the second.
float ChanceOfBreaking(int useTimes) {
    const auto& range = GameDataManager::GameSetting().PcDamagedNeedUseTimesRange;
    const int safeUses = ToInt(range.at(0));
    const int mostUses = ToInt(range.at(1));
    // With a range of 10 to 30, 20 uses give (20 - 10) / 20 = 0.5, and 30 uses give 1. The floor
    // of 1 on the divisor prevents a division by zero when both numbers are equal.
    return static_cast<float>(useTimes - safeUses) / static_cast<float>(std::max(mostUses - safeUses, 1));
}

} // namespace

Ref<Hall_PC_Site> HallPCController::GetPC(int order) const {
    const Ref<HallSceneNode> hall = HallSceneNode::GetInstance();
    return hall ? hall->m_Hall_PC_Groups->GetPC(order) : nullptr;
}

Ref<Hall_PC_Site> HallPCController::GetPC(const std::function<bool(Hall_PC_Site&)>& condition,
                                          bool rand) const {
    const auto seats = SeatsWhere(condition);
    if (seats.empty())
        return {};
    return rand ? GetRandElement(seats) : seats.front();
}

std::vector<Ref<Hall_PC_Site>> HallPCController::GetUseablePCs() const {
    return SeatsWhere(&Hall_PC_Site::GetIsUseableSiteNow);
}

Ref<Hall_PC_Site> HallPCController::GetUseablePC(bool rand) const {
    return GetPC(&Hall_PC_Site::GetIsUseableSiteNow, rand);
}

int HallPCController::GetDamagedCount() const {
    return static_cast<int>(std::ranges::count_if(GameDataManager::HallPCDamagedUserData().damageStates,
                                                  &HallPCDamagedUserDataArgs::isDamaged));
}

bool HallPCController::GetIsDamaged(HallDecorateTypeEnum type, HallPCOrientationEnum orientation) const {
    return WearOf(type, orientation).isDamaged;
}

int HallPCController::GetUseTimes(HallDecorateTypeEnum type, HallPCOrientationEnum orientation) const {
    return WearOf(type, orientation).useTimes;
}

// The flag is written before the signal fires, because the listening seats read the record again
// rather than trust the argument alone.
void HallPCController::SetIsDamaged(HallDecorateTypeEnum type, HallPCOrientationEnum orientation,
                                    bool isDamaged) const {
    WearOf(type, orientation).isDamaged = isDamaged;
    onDamagedChanged(type, orientation, isDamaged);
    GameDataManager::HallPCDamagedUserData().SaveData();
}

void HallPCController::SetUseTimes(HallDecorateTypeEnum type, HallPCOrientationEnum orientation,
                                   int useTimes) const {
    WearOf(type, orientation).useTimes = useTimes;
    GameDataManager::HallPCDamagedUserData().SaveData();
}

// The flag has to be cleared before UpdateState, which reads it to decide what the seat shows. The
// two references go last, since the effect is switched off through ReparingPC, and taps on broken
// seats are answered by them.
void HallPCController::SetRepare(HallDecorateTypeEnum type, HallPCOrientationEnum orientation) {
    SetUseTimes(type, orientation, 0);
    SetIsDamaged(type, orientation, false);
    if (ReparingPC) {
        ReparingPC->ToggleReparingEffect(false);
        ReparingPC->UpdateState();
    }
    ReparingStaff.Reset();
    ReparingPC.Reset();
}

bool HallPCController::SetSimulateDamage(HallDecorateTypeEnum type, HallPCOrientationEnum orientation) const {
    // A seat that is already broken is not rolled again, so true means that it broke in this very
    // call.
    if (GetIsDamaged(type, orientation) ||
        !MathTools::Simulation(ChanceOfBreaking(GetUseTimes(type, orientation))))
        return false;
    SetIsDamaged(type, orientation, true);
    return true;
}

bool HallPCDamagedInfo::GetIfDamageState() const {
    return HallPCController::Instance().GetIsDamaged(type, orientation);
}

void HallPCDamagedInfo::SetDamaged() const {
    HallPCController::Instance().SetIsDamaged(type, orientation, true);
    // An outright break starts the count over, whereas a break by the roll leaves it standing
    // until the repair.
    HallPCController::Instance().SetUseTimes(type, orientation, 0);
}

void HallPCDamagedInfo::AddUseTimes() const {
    const HallPCController& pcs = HallPCController::Instance();
    pcs.SetUseTimes(type, orientation, pcs.GetUseTimes(type, orientation) + 1);
}

// The count is taken before the roll. With six seats broken a seventh can still break by wear, but
// with seven there is no roll.
bool HallPCDamagedInfo::SimulateDamage() const {
    constexpr int kMostBrokenForARoll = 6;
    const HallPCController& pcs = HallPCController::Instance();
    return pcs.GetDamagedCount() <= kMostBrokenForARoll && pcs.SetSimulateDamage(type, orientation);
}

} // namespace quorin
