#include "core/log/LLog.h"
#include "core/log/DullChecker.h"
#include "core/log/LLogThreadingHelper.h"
#include "core/log/Log.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

using LLogTest = AppTest;

TEST_F(LLogTest, AMessageBecomesOneColouredLineWithItsBracesIntact) {
    LLog::w("Save", "{broken}\nrecord");
    EXPECT_EQ(m_Log->Lines().back().text,
              "<Color=#9F4D00>[Save] {broken}</Color><Color=#9F4D00>record</Color>");
}

TEST_F(LLogTest, FatalThrowsOnlyWhileLoggingIsOn) {
    EXPECT_THROW(LLog::f("Rank", "none"), std::runtime_error);
    LLog::SetEnabled(false);
    EXPECT_NO_THROW(LLog::f("Rank", "none"));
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

TEST_F(LLogTest, QueuedLinesAreWrittenOutBeforeShutdown) {
    for (int line = 0; line < 50; ++line)
        LLogThreadingHelper::LogInThreading("queued");
    RenewApp();
    EXPECT_EQ(m_Log->Count("queued"), 50);
}

TEST_F(LLogTest, ANodeIsDullAMinuteAfterItsLastRealMove) {
    Node& walker = Node::Create("Walker");
    const auto& checker = walker.Add<DullChecker>();
    RunSeconds(30);
    walker.SetPosition(Vec2(1, 0));
    RunSeconds(59);
    walker.SetPosition(Vec2(1.005f, 0));
    EXPECT_FALSE(checker.isDullTarget);
    RunSeconds(2);
    EXPECT_TRUE(checker.isDullTarget);
}

} // namespace
} // namespace quorin
