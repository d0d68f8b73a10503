#pragma once

#include "characters/customers/CustomerBehaviorCondition.h"
#include "engine/scene/Routine.h"
#include "hall/scene/ScenesNavigation.h"
#include "ui/views/GameViewBase.h"

#include <memory>

namespace quorin {

class BaseSceneNode;
class HallSceneNode;

/// The cafe: its areas side by side under the HUD, and the steady arrival of customers.
///
/// It is never deactivated. While another view is shown it lies under a blocker, and the hall goes on.
class GameView_Main : public GameViewBase {
public:
    /// Empty until it has been loaded.
    static Ref<GameView_Main> Find();

    /// Starts or stops the arrivals, as soon as no tutorial is running.
    void ToggleAutoEnterCustomer(bool isActive);
    ScenesNavigation& GetNavigation() const { return *Navigation_; }

    Ref<HallSceneNode> HallScene_;
    /// Empty in a game without that wing.
    Ref<BaseSceneNode> ESpoirtsScene_;
    OptionalRef<BaseSceneNode> VIPRoomScene_;

private:
    FIELDS(HallScene_, VIPRoomScene_, m_Block, m_ESportsPlace)

    void Inited() override;
    void SetGameViewEnable(bool isEnable) override;
    void Opened() override;
    void Closed() override;

    Routine IOpenSchedule();
    Routine IFirstHallGuide();
    static Routine IAskName();
    Routine IWelcome();
    void EnterHall();
    void OnStartEnterHall();
    /// Brings in the hired staff who are not in the hall yet.
    static void CheckStaffEnable();

    Routine MToggleAutoEnterCustomer(bool isActive);
    static Routine IAutoEnterCustomer();
    static Routine ICusA();
    static Routine ICusB();
    Routine ICusVip();
    static void Spawn(CustomerBehaviorCondition road);

    /// The name of one of this view's routines on the shared runner.
    std::string Key(std::string_view routine) const;

    Ref<Node> m_Block;
    Ref<Node> m_ESportsPlace;
    std::shared_ptr<ScenesNavigation> Navigation_ = std::make_shared<ScenesNavigation>();
    /// True once the hall has been entered.
    bool IsFristOpen = false;
    bool IsUnlockVipRoom = false;
};

} // namespace quorin
