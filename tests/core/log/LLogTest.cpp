/*
 * Checks the logging front ends by the lines that reach m_Log, then the background queue and the
 * component that marks a node as dull. Some front ends are silent until a switch is set, so tests
 * set it before they expect a line.
 */
#include "core/log/LLog.h"
#include "core/log/DullChecker.h"
#include "core/log/LLogThreadingHelper.h"
#include "core/log/Log.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

using LLogTest = AppTest;

TEST_F(LLogTest, AMessageBecomesOneColouredLineWithItsBracesIntact) {
    // The message is text and not a pattern, so its braces stay. Each of its lines gets colour
    // tags of its own and the line break goes.
    LLog::w("Save", "{broken}\nrecord");
    EXPECT_EQ(m_Log->Lines().back().text,
              "<Color=#9F4D00>[Save] {broken}</Color><Color=#9F4D00>record</Color>");
}

TEST_F(LLogTest, FatalThrowsOnlyWhileLoggingIsOn) {
    EXPECT_THROW(LLog::f("Rank", "none"), std::runtime_error);
    LLog::SetEnabled(false);
    EXPECT_NO_THROW(LLog::f("Rank", "none"));
    // With logging off even a failed Assert returns true.
    EXPECT_TRUE(LLog::Assert(false, "unheard"));
}

TEST_F(LLogTest, TheStoredSwitchOpensTheSdkLog) {
    Log::i("Ads", "first");
    Log::SetForceOpenLog(true);
    Log::i("Ads", "second");
    EXPECT_TRUE(Log::ForceOpenLog());
    EXPECT_EQ(m_Log->Count("first"), 0);
    EXPECT_EQ(m_Log->Count("==[Ads]==:  second"), 1);
}

TEST_F(LLogTest, ALineQuotesOnlyAFewHundredCharactersOfAText) {
    // In UTF-8 错 fills bytes 300 to 302, so a cut at 300 would split it and has to step back to
    // 299.
    const std::string huge = std::string(299, 'a') + "错" + std::string(1 << 20, 'b');
    LogInfo("id {0} and {1}", huge, 7);
    LogWarning("{0}", huge.c_str());
    Log::w("Cos", huge);
    // Only the info line needs the switch; the warning above is written without it.
    Log::SetForceOpenLog(true);
    Log::i(huge);
    LLog::w("Save", huge);
    const auto lines = m_Log->Lines();
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& line : lines) {
        EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 40);
        EXPECT_NE(line.text.find("more bytes"), std::string::npos) << line.text.substr(0, 40);
    }
    // A character is never cut in two.
    EXPECT_EQ(lines[0].text,
              Format("id {0}... ({1} more bytes) and 7", std::string(299, 'a'), huge.size() - 299));
    EXPECT_EQ(CutForLog("short"), "short");
}

TEST_F(LLogTest, QueuedLinesAreWrittenOutBeforeShutdown) {
    for (int line = 0; line < 50; ++line)
        LLogThreadingHelper::LogInThreading("queued");
    // Replaces the App while the queue may still hold lines.
    RenewApp();
    EXPECT_EQ(m_Log->Count("queued"), 50);
}

TEST_F(LLogTest, ANodeIsDullAMinuteAfterItsLastRealMove) {
    Node& walker = Node::Create("Walker");
    const auto& checker = walker.Add<DullChecker>();
    RunSeconds(30);
    walker.SetPosition(Vec2(1, 0));
    RunSeconds(59);
    // A step of 0.005 is no real move. The count goes on from the move at 30 s, and reaches 61 s
    // after the last wait.
    walker.SetPosition(Vec2(1.005f, 0));
    EXPECT_FALSE(checker.isDullTarget);
    RunSeconds(2);
    EXPECT_TRUE(checker.isDullTarget);
}

} // namespace
} // namespace quorin
