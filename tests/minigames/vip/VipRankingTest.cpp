/*
 * Checks the ranking popup of the VIP room against the saved board behind it. One test writes the
 * scores itself, opens the popup afterwards and looks at the player's place for several scores;
 * the other checks that names are saved as text ids and turned into words when shown.
 */
#include "core/language/ToLanguage.h"
#include "engine/text/Text.h"
#include "minigames/vip/Pop_VipRoomRanking.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipGameRankUserData.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class VipRankingTest : public GameTest {
protected:
    // Chosen before the game starts, because the expected labels are written out in English.
    VipRankingTest() { Options().game.settings.Set("language", "en"); }

    /// The first game's board of today, with rivals who scored 500 down to 100.
    static void SetBoard(int playerScore) {
        VipGameInfoModel& board = *GameDataManager::VipGameRankUserData().GetRankDatas().front();
        // The step is taken before the value is used, so the first rival gets 500 and the fifth
        // 100. The player's own line does not use up a step.
        int rivalScore = 600;
        for (VipGameInfoItem& line : board.list)
            line.Score = line.isSelf ? playerScore : (rivalScore -= 100);
        board.Sort();
    }

    const Text& Label(std::string_view name) { return *Until(name).Get<Text>(); }
};

TEST_F(VipRankingTest, ShowsThePlayersPlaceOrWhatOpensTheGame) {
    // A null place marks the case where the game is still locked; it has to come first.
    const struct {
        int score;
        bool ownsTheBar;
        const char* place;
        std::uint32_t colour;
    } cases[] = {// The bar stays bought once it is, and the game restarts on the same data.
                 {150, false, nullptr, 0},
                 {150, true, "Number 5", 0x69d9ff},
                 {50, true, "(Off the board)", 0xff6ba8},
                 {600, true, "Number 1", 0x69d9ff}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        Play("enter");
        if (c.ownsTheBar)
            GameDataManager::HallDecorationUserData().AddDec("VIPDec_Bar_1001", false);
        SetBoard(c.score);
        Pop_VipRoomRanking::Open();
        Until("Pop_VipRoomRanking");
        Wait(0.5);

        if (c.place) {
            EXPECT_EQ(Label("Place").GetText(), c.place);
            EXPECT_EQ(Label("Place").GetColor().ToHex(), Color::FromRgb(c.colour).ToHex());
            EXPECT_EQ(Label("Best").GetText(), Format("Your best today: {0}", c.score));
        } else {
            EXPECT_EQ(Label("Unlock").GetText(), "Buy the Retro Bar to play this game");
            Gone("Place");
        }
        // Against 500, 400, 300, 200 and 100, a score of 600 comes first, 150 beats only the last
        // and is fifth, and 50 takes the sixth row, framed although it is off the board.
        const int rank = c.score >= 600 ? 1 : c.score >= 150 ? 5 : 6;
        EXPECT_TRUE(Until(Format("Row{0}", rank)).Find("Frame")->IsActiveInTree())
            << "his own line is framed";
        Away(0);
    }
}

TEST_F(VipRankingTest, TheBoardKeepsTextIdsSoThatItsWordsFollowTheLanguage) {
    Play("enter");
    const VipGameInfoModel& board = *GameDataManager::VipGameRankUserData().GetRankDatas().front();
    // Picks a line that is not the player's: when he leads the board, the last line belongs to a
    // rival.
    const VipGameInfoItem& rival = board.list.front().isSelf ? board.list.back() : board.list.front();
    EXPECT_TRUE(rival.UserName.starts_with("Rival_Cafe_")) << rival.UserName;
    EXPECT_TRUE(board.Name.starts_with("Arcade_")) << board.Name;
    Pop_VipRoomRanking::Open();
    Until("Pop_VipRoomRanking");
    Wait(0.5);
    Sees(ToLanguage(rival.UserName));
}

} // namespace
} // namespace quorin
