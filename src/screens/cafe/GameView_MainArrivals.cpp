/*
 * Feeds customers into the cafe through separate routines on the shared runner, each under its own
 * key. `ToggleAutoEnterCustomer` starts or removes them together once no tutorial is running. The
 * repeating loops draw a random wait, let a frame pass and call `Spawn` with the condition that
 * tells the customer why it came. They have no exit of their own and end only when they are
 * removed.
 */
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventCenter.h"
#include "core/timers/CoroutineManager.h"
#include "engine/scene/Wait.h"
#include "hall/decorations/HallDecController.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "screens/cafe/GameView_Main.h"
#include "screens/cafe/SecondsRange.h"
#include "ui/root/GuideState.h"

namespace quorin {

void GameView_Main::ToggleAutoEnterCustomer(bool isActive) {
    CoroutineManager::Instance().AddCoroutine(Key("MToggleAutoEnterCustomer"),
                                              MToggleAutoEnterCustomer(isActive));
}

Routine GameView_Main::MToggleAutoEnterCustomer(bool isActive) {
    // Stopping waits as well, so arrivals already running go on until the tutorial is over.
    co_await WaitWhile(IsTutorialRunning);

    const auto toggle = [&](std::string_view name, Routine loop) {
        if (isActive)
            CoroutineManager::Instance().AddCoroutine(Key(name), std::move(loop));
        else
            CoroutineManager::Instance().RemoveCoroutine(Key(name));
    };
    // These names are the keys for starting and for stopping; a name changed between the two would
    // leave its loop running.
    toggle("IAutoEnterCustomer", IAutoEnterCustomer());
    toggle("ICusA", ICusA());
    toggle("ICusB", ICusB());
    toggle("ICusVip", ICusVip());
}

/// One customer at once, so that the player never comes into an empty cafe.
Routine GameView_Main::IAutoEnterCustomer() {
    Spawn(CustomerBehaviorCondition::EnterByPublicity);
    co_return;
}

/// Publicity keeps the line at the counter from running out.
Routine GameView_Main::ICusA() {
    const SecondsRange interval(GameDataManager::GameSetting().RandSpawnPublicityCustomTimeRange);
    const HallDecController& hall = HallDecController::Instance();
    while (true) {
        co_await WaitSeconds(interval.Draw());
        // At the limit the turn is dropped, not postponed, and a new wait is drawn. With a limit
        // of 4, a queue of 3 still gets a customer and a queue of 4 does not.
        if (hall.GetCurrentBarCounterQueueCount() >= hall.GetBarCounterIgnoreAutoCustomerWhenQueueCount())
            continue;
        co_await WaitFrame();
        Spawn(CustomerBehaviorCondition::EnterByPublicity);
    }
}

/// Walk-ins come however long the line is.
Routine GameView_Main::ICusB() {
    const SecondsRange interval(GameDataManager::GameSetting().RandSpawnCustomTimeRange);
    while (true) {
        co_await WaitSeconds(interval.Draw());
        co_await WaitFrame();
        Spawn(CustomerBehaviorCondition::AutoEnter);
    }
}

/// Guests for the VIP room come once it has a bar.
Routine GameView_Main::ICusVip() {
    // Looks for the bar about once a second. The flag belongs to the view, so a restarted routine
    // skips this loop and does not send the event again.
    while (!IsUnlockVipRoom) {
        if (GameDataManager::HallDecorationUserData().GetUsedDecoration(
                HallDecorateTypeEnum::BarcounterZone)) {
            IsUnlockVipRoom = true;
            EventCenter::SendEvent("UnlockVipRoom");
        }
        co_await WaitSeconds(1);
    }

    // Read only after the unlock, so the first guest still has a full random wait ahead.
    const SecondsRange interval(GameDataManager::GameSetting().VIPguestComeTime);
    while (true) {
        co_await WaitSeconds(interval.Draw());
        co_await WaitFrame();
        Spawn(CustomerBehaviorCondition::WantVIPRoom);
    }
}

void GameView_Main::Spawn(CustomerBehaviorCondition road) {
    CustomerFactory& factory = GameFactoryManager::CustomerFactory();
    // The factory may return no customer, and then this arrival is simply lost. Otherwise the
    // condition set here steers the new customer's behaviour.
    if (const Ref<CustomerNode> customer = factory.SpawnCustom(factory.GetRandArrival()))
        customer->SetBehaviourTransition_Bool(road, true);
}

} // namespace quorin
