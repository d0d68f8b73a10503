#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/host/Device.h"
#include "hall/decorations/HallDecController.h"
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Site.h"
#include "playtest/EnterGame.h"
#include "playtest/Monkey.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "support/GameTest.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace quorin {
namespace {

/// A guest at the counter is seated within this while a PC is free.
constexpr double kLongestWaitForAFreePC = 60;
constexpr double kWatchSeconds = 150;
/// Longer than a guest's words stay over his head.
constexpr double kLongestBubbleSeconds = 6;

class RestartSeatingTest : public GameTest {
protected:
    RestartSeatingTest() { Options().game.settings.Set("language", "zh"); }

    /// Back key until the leave dialog asks, then its leave button, as a player quits on a phone.
    /// False if something on the screen keeps the dialog away.
    bool QuitFromTheLeaveDialog() {
        constexpr int kMostPresses = 12;
        for (int press = 0; press < kMostPresses && Sight::FindShown("SystemDialog").empty(); ++press) {
            Send({.kind = InputEvent::Kind::BackKey});
            Wait(1);
        }
        const auto leave = FindTapPoint("SystemDialog/Body/Buttons/Second");
        if (!leave)
            return false;
        Send({.kind = InputEvent::Kind::PointerDown, .position = Sight::FlipY(*leave)});
        Send({.kind = InputEvent::Kind::PointerUp, .position = Sight::FlipY(*leave)});
        EXPECT_TRUE(App::Get<Device>().IsQuitRequested());
        Quit();
        return true;
    }

    void RelaunchInTheOtherLanguage() {
        m_IsChinese = !m_IsChinese;
        Options().game.settings.Set("language", m_IsChinese ? "zh" : "en");
        Launch();
        EnterGameAsNewcomer(*this);
    }

    static bool AsksForAPC() {
        return std::ranges::any_of(GameDataManager::GameSetting().DefaultChatIDsBarCounterWait,
                                   [](const std::string& id) { return Sight::ShowsText(ToLanguage(id)); });
    }

    static bool IsAtTheCounter(CustomerNode& guest) {
        return guest.BehaviorState().GetStateName() == "GotoBarCounter";
    }

    /// Sends a guest in for a PC, and fails if one waits at the counter for longer than he should while a
    /// PC stands free. Returns how many were seated meanwhile.
    int WatchTheCounter(const std::string& round) {
        Play("dismiss\ncustomer cus_1021");
        double waitingWithAFreePC = 0;
        int seated = 0;
        double smellySeconds = 0;
        std::set<int> seen;
        for (double second = 0; second < kWatchSeconds; ++second) {
            Wait(1);
            bool anyoneWaits = false;
            for (const auto& guest : GameFactoryManager::CustomerFactory().HallCustoms()) {
                anyoneWaits = anyoneWaits || IsAtTheCounter(*guest);
                if (guest->BehaviorState().GetStateName() == "UsePc" &&
                    seen.insert(guest->GetInstanceId()).second)
                    ++seated;
            }
            const bool isAPCFree = static_cast<bool>(HallPCController::Instance().GetUseablePC(false));
            // A floor full of rubbish sends them away on purpose, and they say so, and not that they want a
            // PC.
            const bool smells = HallDecController::Instance().IsSmelly();
            smellySeconds = smells ? smellySeconds + 1 : 0;
            if (smellySeconds > kLongestBubbleSeconds && AsksForAPC()) {
                ADD_FAILURE() << "after " << round << ", a guest asks for a PC in a hall that sends him away";
                return seated;
            }
            waitingWithAFreePC = anyoneWaits && isAPCFree && !smells ? waitingWithAFreePC + 1 : 0;
            if (waitingWithAFreePC > kLongestWaitForAFreePC) {
                ADD_FAILURE() << "after " << round << ", a guest waited at the counter for "
                              << waitingWithAFreePC << " s while a PC was free";
                return seated;
            }
        }
        return seated;
    }

    bool m_IsChinese = true;
};

// Once a guest who had come after a quit and a restart in the other language was sent away again and again,
// with PCs free. Random play between the restarts looks for whatever state a quit can leave taken.
TEST_F(RestartSeatingTest, AfterEachRestartAGuestAtTheCounterIsSeatedWhileAPCIsFree) {
    const int rounds = std::getenv("QUORIN_LONG_TESTS") ? 40 : 6;
    constexpr int kMovesPerRound = 40;
    Play("newcomer\nfollow");
    int seated = WatchTheCounter("the first hour's tutorial");
    for (int round = 1; round <= rounds && !HasFailure(); ++round) {
        Monkey monkey(*this, static_cast<std::uint64_t>(round));
        monkey.Play(kMovesPerRound);
        if (!QuitFromTheLeaveDialog())
            Quit();
        RelaunchInTheOtherLanguage();
        seated += WatchTheCounter(Format("restart {} ({})", round, monkey.Summary()));
    }
    EXPECT_GT(seated, 0) << "nobody ever sat down";
}

} // namespace
} // namespace quorin
