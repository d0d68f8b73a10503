#pragma once

#include "playtest/GameDriver.h"
#include "support/AppTest.h"

namespace quorin {

/// The whole game, headless, freshly launched in an empty data folder, with the tests' content beside
/// its own. Play it with the driver's `Tap`, `Wait` and `Until`, and look at its state through `App`.
/// A fixture's constructor may change `Options()`. An error line that `Allow` has not permitted fails.
class GameTest : public testing::Test, protected GameDriver {
protected:
    GameTest();

    void SetUp() override { Launch(); }
    void TearDown() override { Quit(); }

    /// Runs lines of a `playtest` script, and returns what they print.
    std::string Play(const std::string& script);

    std::shared_ptr<RecordedLog> m_Log = std::make_shared<RecordedLog>();
};

} // namespace quorin
