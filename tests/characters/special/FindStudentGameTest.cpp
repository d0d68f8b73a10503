/*
 * Plays the clue game from its opening to its result. OpenGame starts it with three faces and a
 * callback that counts the reports and keeps the last one, so a test can tell silence from a loss
 * and one report from two. The tests let the clock run out, close the game early or tap the right
 * face, and the last one samples how the faces are ordered.
 */
#include "characters/special/popups/FindStudentGame.h"
#include "characters/special/popups/Pop_FindStudent.h"
#include "characters/special/roles/ClassTeacher.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "support/GameTest.h"
#include "support/TableRows.h"
#include "ui/popups/PopManager.h"

#include <array>
#include <optional>

namespace quorin {
namespace {

class FindStudentGameTest : public GameTest {
protected:
    FindStudentGameTest() { Options().game.settings.Set("language", "en"); }

    void SetUp() override {
        GameTest::SetUp();
        Play("hall\nregulars\nwait 1");
        // Must be set before a game opens; the moments and waits in the tests are worked out from
        // these 30 seconds.
        App::Get<GameSettings>().Setting().FindStudentGameSecond = 30;
    }

    /// Opens the game on three customers, the first of them the right one, and counts what it reports.
    Ref<Pop_FindStudent> OpenGame() {
        const auto pop = SpecialCustomer_Overwrite_BanZhuRen::OpenGame(
            {"cus_1001", "cus_1002", "cus_1003"}, Callback<bool>::Unowned([this](bool isSuc) {
                ++m_Reports;
                m_LastReport = isSuc;
            }));
        Play("until Pop_FindStudent");
        return pop;
    }

    static bool IsCovered(const Pop_FindStudent& pop, int line) {
        return pop.GetNode().Find(Format("Body/Game/Clues/Clue{}/Cover", line))->IsActive();
    }

    static std::string Clock(const Pop_FindStudent& pop) {
        return pop.GetNode().Find("Body/Game/Clock/Label")->Get<Text>()->GetText();
    }

    int m_Reports = 0;
    // Empty until the first report, and so equal to neither true nor false before it.
    std::optional<bool> m_LastReport;
};

TEST_F(FindStudentGameTest, CluesComeOutAsTheClockRunsDownAndTimeOutLosesOnce) {
    const auto pop = OpenGame();
    Play("tap Btn_Start");
    EXPECT_EQ(Clock(*pop), "00:29");
    // Three clues over 30 seconds: uncovered at 30, 20 and 10 seconds left.
    struct Moment {
        double after;
        std::array<bool, 3> covered;
    };
    // Moments count from the end of the tap, which has used some of the clock itself, so 9.2 and
    // 19.2 lie just past the marks at 20 and 10 seconds left. The waits between them are 0.5, 8.7
    // and 10 seconds.
    double waited = 0;
    for (const Moment& moment : {Moment{0.5, {false, true, true}}, Moment{9.2, {false, false, true}},
                                 Moment{19.2, {false, false, false}}}) {
        Wait(moment.after - waited);
        waited = moment.after;
        for (int line = 0; line < 3; ++line)
            EXPECT_EQ(IsCovered(*pop, line + 1), moment.covered[line]) << waited << " s, clue " << line + 1;
    }
    Play("until Pop_FindStudentFail 12");
    EXPECT_EQ(m_Reports, 1);
    EXPECT_EQ(m_LastReport, false);
    Play("tap Ok\nwait 5");
    EXPECT_EQ(m_Reports, 1);
}

TEST_F(FindStudentGameTest, ClosingTheGameHalfwayLosesAtOnceAndNothingComesUpLater) {
    const auto pop = OpenGame();
    Play("tap Btn_Start\nwait 4\ntap Close\ngone Pop_FindStudent");
    EXPECT_EQ(m_Reports, 1);
    EXPECT_EQ(m_LastReport, false);
    // Longer than a whole game, so a clock still running after the close would have brought up the
    // loss by now.
    Wait(40);
    EXPECT_FALSE(PopManager::Instance().IsOpening(PopName::Pop_FindStudentFail));
    EXPECT_EQ(m_Reports, 1);
}

TEST_F(FindStudentGameTest, TheRightFaceWinsOnlyOnceTheAwardIsClaimed) {
    OpenGame();
    Play("tap Btn_Start\npupil\nuntil Pop_FindStudentClaimAward");
    EXPECT_EQ(m_Reports, 0);
    Play("expect goods_coin == 0\ntap Btn_Claim\ngone Pop_FindStudentClaimAward");
    EXPECT_EQ(m_Reports, 1);
    EXPECT_EQ(m_LastReport, true);
    EXPECT_EQ(Play("goods goods_coin"), "goods_coin 1\n");
}

TEST_F(FindStudentGameTest, TheRightFaceLeadsFiveTimesInEightAndTrailsOnceInEight) {
    constexpr int kGames = 1600;
    FindStudentGame& game = OpenGame()->GetGame();
    std::array<int, 3> placed{};
    for (int round = 0; round < kGames; ++round) {
        game.SetCharacters("cus_1001", "cus_1002", "cus_1003");
        ++placed[std::ranges::find(game.GetIDs(), "cus_1001") - game.GetIDs().begin()];
    }
    // The expected counts are 1000, 400 and 200. For the first place the standard deviation is the
    // root of 1600 * 5/8 * 3/8, about 19.4, so 60 allows some three deviations, and more for the
    // other places.
    EXPECT_NEAR(placed[0], kGames * 5 / 8, 60);
    EXPECT_NEAR(placed[1], kGames * 2 / 8, 60);
    EXPECT_NEAR(placed[2], kGames * 1 / 8, 60);
}

} // namespace
} // namespace quorin
