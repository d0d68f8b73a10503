#include "platform/cloud/CosTime.h"
#include "core/time/TimeSources.h"
#include "standins/StandIns.h"
#include "standins/net/StandInTransport.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

constexpr std::int64_t kServiceTime = 1'800'000'000;

/// The clock that the cloud's keys are dated by, asked of our own time service.
class CosTimeTest : public AppTest {
protected:
    CosTimeTest() {
        InstallStandIns();
        App::Get<StandInTransport>().Serve(TimeSources::kMainlandService, [this](const HttpRequest&) {
            ++m_Asked;
            // The flag is read at each request, so a test can switch it after construction.
            return m_IsAnswering
                       ? NetworkReply{.status = 200, .body = Format(R"({{"time": {0}}})", kServiceTime)}
                       : NetworkReply{.status = 503};
        });
    }

    /// Each reply arrives so many seconds after its request.
    std::vector<std::int64_t> Ask(const std::vector<double>& delays) {
        std::vector<std::int64_t> answers;
        CosTime::GetTime(
            std::string(CosTime::kMainlandRegion),
            Callback<std::int64_t>::Unowned([&answers](std::int64_t time) { answers.push_back(time); }));
        // Moving the clock before running frames makes the pending reply look that many seconds
        // old.
        for (const double delay : delays) {
            m_Clock->Advance(delay);
            RunFrames(3);
        }
        // The callback writes to a local vector, so a repeated request must finish before
        // returning.
        RunSeconds(1);
        return answers;
    }

    int m_Asked = 0;
    bool m_IsAnswering = true;
};

TEST_F(CosTimeTest, ASlowAnswerIsAskedForOnceMore) {
    struct Case {
        std::vector<double> delays;
        int asked;
    };
    // A reply after 9.5 seconds is accepted, one after 10 causes a second request; with {30, 30}
    // the late second reply is still taken, without a third.
    for (const Case& test : {Case{{0}, 1}, {{9.5}, 1}, {{10}, 2}, {{10, 0}, 2}, {{30, 30}, 2}}) {
        m_Asked = 0;
        EXPECT_EQ(Ask(test.delays), std::vector<std::int64_t>{kServiceTime}) << test.delays.front();
        EXPECT_EQ(m_Asked, test.asked) << test.delays.front();
    }
}

TEST_F(CosTimeTest, NoAnswerGivesNoTime) {
    m_IsAnswering = false;
    const std::vector<std::int64_t> answers = Ask({0});
    // Failure still calls back once, with zero or less.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_LE(answers.front(), 0);
    EXPECT_EQ(m_Log->Take("No time source has answered"), 1);
}

} // namespace
} // namespace quorin
