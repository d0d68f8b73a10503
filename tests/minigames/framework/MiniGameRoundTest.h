#pragma once

#include "core/timers/TimerManager.h"
#include "minigames/framework/MiniGameCommonStartIntro.h"
#include "minigames/vip/MiniGameController.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorin {

/// One arcade game in an open cafe, started the way the VIP room starts it, with what it pays kept.
class MiniGameRoundTest : public GameTest {
protected:
    /// `tick` names the game's repeating timer, if it has one.
    MiniGameRoundTest(std::string gameID, std::string window, std::string tick = "")
        : m_GameID(std::move(gameID)), m_Window(std::move(window)), m_Tick(std::move(tick)) {}

    void SetUp() override {
        GameTest::SetUp();
        Play("enter\nregulars\nwait 0.5");
    }

    void Start() {
        MiniGameController::Instance().StartGame(
            m_GameID,
            {&m_Owner, [this](const MiniGamePlayResultModel& result) { m_Results.push_back(result); }});
        Until(m_Window);
    }

    /// As the VIP room closes it once a play has been paid.
    void Close() {
        MiniGameController::Instance().CloseGame(m_GameID);
        Wait(0.5);
    }

    /// A second close of a closed game closes nothing, and no delay of the window outlives it.
    void ExpectASecondCloseDoesNothing() {
        const std::size_t paid = m_Results.size();
        MiniGameController::Instance().CloseGame(m_GameID);
        Wait(3);
        EXPECT_EQ(m_Results.size(), paid) << "a closed game closes nothing";
        EXPECT_FALSE(IsShown("MiniGameCommonResultPanel")) << "no delayed call outlives the window";
    }

    /// Confirms the result panel and closes the game: the play paid this game once. Null when it did not.
    const MiniGamePlayResultModel* Claim() {
        Tap("Claim");
        Wait(0.5);
        Close();
        EXPECT_EQ(m_Results.size(), 1u) << "claimed once";
        EXPECT_FALSE(Ticking());
        if (m_Results.size() != 1u)
            return nullptr;
        EXPECT_EQ(m_Results.front().gameID, m_GameID);
        return &m_Results.front();
    }

    bool Ticking() const { return !m_Tick.empty() && TimerManager::Instance().IsRunning(m_Tick); }
    static bool IsShown(std::string_view name) { return !Sight::FindShown(name).empty(); }

    const std::string m_GameID;
    const std::string m_Window;
    const std::string m_Tick;
    Object m_Owner;
    std::vector<MiniGamePlayResultModel> m_Results;
};

} // namespace quorin
