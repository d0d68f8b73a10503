#include "characters/base/BubblesNode.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/street/Agent_OutsideChar.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "support/GameTest.h"

#include <memory>

namespace quorin {
namespace {

/// The most passers-by that a mission of the first hour asks to win over with flyers.
constexpr int kPassersBy = 12;
constexpr double kPatience = 1800;
constexpr double kServingSeconds = 30;

class FlyerMissionTest : public GameTest {
protected:
    FlyerMissionTest() { Options().game.settings.Set("language", "en"); }

    bool InStreet() const { return !Sight::FindShown("Btn_BackInside").empty(); }

    bool TapIfThere(std::string_view name) {
        const auto point = FindTapPoint(name);
        if (point)
            Tap(*point);
        return point.has_value();
    }

    /// Taps the wishes and coins in the hall for a while, as one does who was told to serve the guests.
    void ServeTheGuests() {
        TapIfThere("Btn_BackInside");
        for (double second = 0; second < kServingSeconds; ++second) {
            if (!TapIfThere("PlayGameBubble") && !TapIfThere("Btn_Drop"))
                Wait(1);
        }
    }
};

// With the two seats that the first tutorial leads to, the guests won over fill the line while those at the
// PCs wait to be served; the refusal has to send the player in, or the mission stalls.
TEST_F(FlyerMissionTest, APlayerWhoDoesAsTheRefusalSaysWinsOverAsManyAsAMissionAsks) {
    Play("newcomer\nfollow\ndismiss");
    const auto won = std::make_shared<int>(0);
    MEventCentre::AddListener<OnGetOutCharSucArgs>(
        MEventType::OnGetOutCharSuc,
        Callback<const OnGetOutCharSucArgs&>::Unowned([won](const OnGetOutCharSucArgs&) { ++*won; }));
    const std::string sendsInside = ToLanguage("Msg_Publicity_QueueFull_Serve");
    int sentInside = 0;
    for (double second = 0; second < kPatience && *won < kPassersBy; ++second) {
        GameDataManager::HallOutSideUserData().Flyer.SetCurrentValue(static_cast<float>(kPassersBy));
        if (!InStreet()) {
            // A guest of a new kind is introduced by a popup of his own.
            Play("dismiss");
            TapIfThere("Btn_Outside");
            Wait(1);
            continue;
        }
        for (const auto& passerBy : Scene::Instance().Root().GetAllInChildren<Agent_OutsideChar>())
            if (passerBy->GetEmoji() == Agent_OutsideChar::Emoji::Nil)
                if (const auto point = Sight::FindTapPoint(passerBy->GetNode())) {
                    Tap(*point);
                    break;
                }
        if (Sight::ShowsText(sendsInside)) {
            ++sentInside;
            ServeTheGuests();
        }
        Wait(1);
    }
    std::string state = Format("sent {} queue {}", sentInside,
                               GameFactoryManager::CustomerFactory().IsCustomerQueueFull(false));
    for (const auto& guest : GameFactoryManager::CustomerFactory().HallCustoms())
        state += Format("\n {} {} bubble {}", guest->GetID(), guest->BehaviorState().GetStateName(),
                        (int)guest->Bubble().GetState());
    EXPECT_GE(*won, kPassersBy) << state;
    EXPECT_GT(sentInside, 0) << "the line was never full";
}

} // namespace
} // namespace quorin
