#pragma once

#include "core/base/Singleton.h"
#include "core/enums/HallEnums.h"
#include "engine/base/Signal.h"
#include "save/models/PcComponentBuff.h"

#include <string>

namespace quorin {

class PopBase;
struct OnBagGoodsItemCountChangedArgs;

/// The levels of the parts in the cafe's PCs, and the penalty for parts that are too weak for its size.
class PCComponentController : public Singleton<PCComponentController> {
public:
    /// From now until a restart, the penalty follows the number of members.
    void AddUpdateBuffListener();
    PcComponentBuff UpdatePcComponentBuff();

    PCComponentUIStateEnum GetState(std::string_view id) const;
    int GetLevel(PCComponentTypeEnum type) const;
    /// For how many parts the next model's conditions are met.
    int GetCurrentCanUnlockCount() const;

    bool IsUnlock() const;
    /// Whether the cafe has members enough for the upgrade screen. The first yes unlocks it for good.
    bool IsFuncUnlock(bool showMessage) const;
    /// A `hint` is the id of the text that is shown, in place of the usual one, if the screen is locked.
    bool OpenMainPop(Callback<PopBase&> onPopOpen = {}, std::string_view hint = {}) const;

    PcComponentBuff CurrentBuffState;
    Signal<> onUpdateBuff;
    Signal<> onUnlockFunc;

private:
    void OnGoodsChanged(const OnBagGoodsItemCountChangedArgs& args);
};

} // namespace quorin
