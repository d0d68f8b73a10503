/*
 * Prepares the driver's options in the constructor, ahead of the launch in SetUp, and plays
 * scripts with their output caught in a string.
 */
#include "support/GameTest.h"

#include "playtest/Script.h"

#include <sstream>

namespace quorin {

GameTest::GameTest() {
    Options().game.contentFolder = ProgramFolder() / "testdata";
    Options().game.app.log = m_Log;
}

std::string GameTest::Play(const std::string& script) {
    const auto printed = std::make_shared<std::ostringstream>();
    Options().out = printed;
    std::istringstream lines(script);
    PlayScript(*this, lines, "script");
    return printed->str();
}

} // namespace quorin
