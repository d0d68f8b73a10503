#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

struct OnESportsMatchCompleteArgs;

/// The provincial cup won: the camera goes to the VIP room, where the guide says that it can open now and
/// points at its sign. Without the coins for it, she says what it costs instead.
class CGuide_VipRoomOpen : public BaseGuidePoint {
public:
    /// The moment is owed: the cup is won and the room still shut.
    static bool IsOwed();

private:
    void OnEnable() override;
    void OnMatchComplete(const OnESportsMatchCompleteArgs& args);
    static void Request();
    Routine OnStartGuide_Loop() override;
};

/// The VIP room's idle income. Opening the room asks for this tutorial and then for the two below.
class CGuide_VipRoom : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnUnlockVIPRoom();
    Routine OnStartGuide_Loop() override;
    static void AddPlaceAward(int amount);
};

/// Spends that income on the room's first machine.
class CGuide_VipRoom2 : public BaseGuidePoint {
private:
    Routine OnStartGuide_Loop() override;
    Routine IBuy(std::string itemID);
};

/// Starts an arcade game.
class CGuide_VipRoom3 : public BaseGuidePoint {
private:
    Routine OnStartGuide_Loop() override;
};

} // namespace quorin
