/*
 * Checks the dig board on its own and through the shared HardwareGameController: piece shapes,
 * two-hit cells, placement, taps and the slots for dug treasures. The fixture's Start buries
 * treasures at known corners, hands the board to the controller and sets the running state last,
 * since taps count only then. TapAt turns a spot into a cell and returns the indexes of the
 * treasures that this tap brought out. The controller is a singleton, so what one test sets on it
 * lasts until Reset or an assignment replaces it. Several tests also check log lines by a fragment
 * of their text.
 */
#include "minigames/dig/HardwareDigBoard.h"
#include "minigames/dig/HardwareGameController.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "support/SavedGameTest.h"

#include <algorithm>
#include <set>

namespace quorin {
namespace {

// Lists the spots row by row from y = 0, so Grid(5, 4) runs from {0, 0} along to {4, 0} and ends
// at {4, 3}.
std::vector<DigSpot> Grid(int columns, int rows) {
    std::vector<DigSpot> spots;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            spots.push_back({x, y});
    return spots;
}

// Counts by the hit points left now, not by the maximum, so it tells rock from soil only while
// nothing has been dug.
int CellsWithHP(const HardwareDigBoard& board, int hp) {
    return static_cast<int>(std::ranges::count_if(
        board.Cells(), [hp](const HardwareDigBoard::Cell& cell) { return cell.hp == hp; }));
}

class HardwareDigBoardTest : public SavedGameTest {
protected:
    HardwareGameController& Game() { return HardwareGameController::Instance(); }

    /// A 5 x 4 board of soil with one treasure of each id buried at the given corners, and the game started.
    void Start(const std::vector<std::pair<std::string, DigSpot>>& buried, int grid2Count = 0) {
        HardwareDigBoard board(Grid(5, 4));
        // The order of the list fixes each treasure's index, which the taps and AddGoods use
        // later. A failed assertion leaves only this helper; the calling test carries on.
        for (const auto& [id, corner] : buried)
            ASSERT_TRUE(board.PlaceTreasureAt(DefaultGoods(id, 3), *board.CellAt(corner)));
        // Reset comes before the new board so that slots and taps left by an earlier game are
        // gone: the taps are back at MaxHandleCount.
        Game().Reset();
        Game().StartBoard(std::move(board), grid2Count, {});
        // A board asked to be rock all over logs this text, as the case of 20 in the two-hit-point
        // test shows. Its count is of no interest here.
        m_Log->Take("个格子");
        Game().SetState(HardwareGameStateEnum::GameStart);
    }

    // The result of CellAt is used unchecked, so the spot must lie on the board.
    std::vector<int> TapAt(DigSpot spot) { return Game().Tap(*Game().Board().CellAt(spot)); }
};

// The size is columns by rows: item2002 is one wide and two high, item2003 the reverse. An id that
// merely mentions chips, such as goods_chip, is no chip piece, and the empty id falls back to one
// cell.
TEST(HardwareDigShapes, EachChipPieceHasItsShapeAndAnythingElseOneCell) {
    struct Case {
        const char* id;
        DigSpot size;
        bool chip;
    };
    for (const Case& test :
         {Case{"item2001", {1, 1}, true}, Case{"item2002", {1, 2}, true}, Case{"item2003", {2, 1}, true},
          Case{"item2004", {2, 2}, true}, Case{"item1001", {1, 1}, false}, Case{"goods_chip", {1, 1}, false},
          Case{"", {1, 1}, false}}) {
        EXPECT_EQ(TreasureSizeOf(test.id), test.size) << test.id;
        EXPECT_EQ(IsChipPiece(test.id), test.chip) << test.id;
    }
    EXPECT_EQ(HardwareDigBoard(Grid(5, 4)).Size(), (DigSpot{5, 4}));
}

TEST_F(HardwareDigBoardTest, ExactlyTheAskedCellsTakeTwoHitPoints) {
    struct Case {
        int grid2Count;
        int twos;
        bool logged;
    };
    // The board has 20 cells, so asking for 25 is cut to 20 and leaves none with one hit point.
    // The log line already appears at exactly 20, not just above it.
    for (const Case& test : {Case{0, 0, false}, Case{6, 6, false}, Case{20, 20, true}, Case{25, 20, true}}) {
        HardwareDigBoard board(Grid(5, 4));
        board.SetGridHP(test.grid2Count);
        EXPECT_EQ(CellsWithHP(board, 2), test.twos) << test.grid2Count;
        EXPECT_EQ(CellsWithHP(board, 1), 20 - test.twos) << test.grid2Count;
        EXPECT_EQ(m_Log->Take("个格子") > 0, test.logged) << test.grid2Count;
    }
}

TEST_F(HardwareDigBoardTest, TreasuresStayOnTheBoardAndNeverShareACell) {
    // PlaceTreasure chooses the spot itself, so many rounds are needed to meet the awkward
    // layouts.
    for (int round = 0; round < 200; ++round) {
        HardwareDigBoard board(Grid(5, 4));
        // Together the pieces cover 4 + 4 + 2 + 2 + 1 = 13 of the 20 cells. An unlucky layout can
        // still leave no room for a later one, so the result is not asserted.
        for (const char* id : {"item2004", "item2004", "item2003", "item2002", "item1001"})
            board.PlaceTreasure(DefaultGoods(id, 1));
        std::set<std::pair<int, int>> covered;
        int cellsUnder = 0;
        for (const HardwareDigBoard::Treasure& treasure : board.Treasures()) {
            // A 2 x 2 piece never has its corner in the top row or the rightmost column.
            EXPECT_LE(treasure.spot.x + treasure.size.x, 5);
            // The spot is the corner with the lowest x and y. A 2 x 2 piece at {3, 2} reaches 5
            // and 4 and just fits.
            EXPECT_LE(treasure.spot.y + treasure.size.y, 4);
            EXPECT_EQ(static_cast<int>(treasure.overlaps.size()), treasure.size.x * treasure.size.y);
            for (const int cell : treasure.overlaps)
                covered.insert({board.Cells()[cell].spot.x, board.Cells()[cell].spot.y});
            cellsUnder += static_cast<int>(treasure.overlaps.size());
        }
        // The set drops repeats while the sum keeps them: 13 cells with one shared would give 12
        // against 13.
        ASSERT_EQ(static_cast<int>(covered.size()), cellsUnder) << "two treasures share a cell";
    }
    // The number of refused placements varies with the layouts, so the count is ignored.
    m_Log->Take("无法插入宝物");
}

TEST_F(HardwareDigBoardTest, TreasuresMayTouchButNotOverlapAndAFullBoardDropsTheRest) {
    HardwareDigBoard board(Grid(2, 2));
    // This piece covers {0, 0} and {1, 0}, and the next takes {0, 1}. The 1 x 2 piece then fails
    // because {1, 0} is taken, and the 2 x 2 piece at {1, 1} because it would leave the board. The
    // last free cell, {1, 1}, goes to the first item1001.
    EXPECT_TRUE(board.PlaceTreasureAt(DefaultGoods("item2003", 1), *board.CellAt({0, 0})));
    EXPECT_TRUE(board.PlaceTreasureAt(DefaultGoods("item2001", 1), *board.CellAt({0, 1})));
    EXPECT_FALSE(board.PlaceTreasureAt(DefaultGoods("item2002", 1), *board.CellAt({1, 0})));
    EXPECT_FALSE(board.PlaceTreasureAt(DefaultGoods("item2004", 1), *board.CellAt({1, 1})));
    EXPECT_TRUE(board.PlaceTreasure(DefaultGoods("item1001", 1)));
    EXPECT_FALSE(board.PlaceTreasure(DefaultGoods("item1001", 1)));
    EXPECT_EQ(m_Log->Take("无法插入宝物, 剩余可遍历格子数 count = 0,"), 1);
    // A refused placement leaves no entry behind, so only the three that succeeded are listed.
    EXPECT_EQ(board.Treasures().size(), 3U);
}

TEST_F(HardwareDigBoardTest, ATreasureComesOutWhenEveryCellOverItIsCleared) {
    // Rock everywhere: each cell takes two taps.
    Start({{"item2003", {0, 0}}, {"item1001", {4, 3}}}, 20);
    struct Tap {
        DigSpot at;
        // Taps left after this tap, from the 15 that Reset gives.
        int tapsLeft;
        std::vector<int> dugOut;
    };
    // The two-cell piece lies under {0, 0} and {1, 0}. The third tap on {0, 0} finds it cleared
    // and costs nothing, so 13 stays 13. The tap on {2, 0} is spent beside the piece, and the
    // second on {1, 0} clears the last cell over it and returns index 0. A further tap there
    // neither costs nor returns it again.
    for (const Tap& tap : {Tap{{0, 0}, 14, {}}, Tap{{0, 0}, 13, {}}, Tap{{0, 0}, 13, {}}, Tap{{1, 0}, 12, {}},
                           Tap{{2, 0}, 11, {}}, Tap{{1, 0}, 10, {0}}, Tap{{1, 0}, 10, {}}, Tap{{4, 3}, 9, {}},
                           Tap{{4, 3}, 8, {1}}}) {
        EXPECT_EQ(TapAt(tap.at), tap.dugOut) << tap.at.x << "," << tap.at.y;
        EXPECT_EQ(Game().HandleCount, tap.tapsLeft) << tap.at.x << "," << tap.at.y;
    }
    EXPECT_TRUE(Game().Board().Treasures()[0].hasPicked);
}

TEST_F(HardwareDigBoardTest, TapsCountOnlyWhileTheGameRunsAndTapsAreLeft) {
    Start({{"item2001", {0, 0}}});
    Game().SetState(HardwareGameStateEnum::Null);
    EXPECT_TRUE(TapAt({3, 3}).empty());
    EXPECT_EQ(Game().HandleCount, 15);
    // Outside the running state a tap must leave both the tap count and the soil as they were.
    EXPECT_EQ(Game().Board().Cells()[*Game().Board().CellAt({3, 3})].hp, 1);

    Game().SetState(HardwareGameStateEnum::GameStart);
    // Five columns by three rows are 15 one-hit cells, which use up the 15 taps exactly. Row 0,
    // where the treasure lies, stays untouched.
    for (int x = 0; x < 5; ++x)
        for (int y = 1; y < 4; ++y)
            TapAt({x, y});
    EXPECT_EQ(Game().HandleCount, 0);
    EXPECT_TRUE(TapAt({0, 0}).empty()) << "no tap is left";
    EXPECT_FALSE(Game().Board().Treasures()[0].hasPicked);

    // With taps in hand again, only the finished state can be what refuses the next tap.
    Game().AddHandleCount(5);
    Game().SetState(HardwareGameStateEnum::GameFinish);
    EXPECT_TRUE(TapAt({0, 0}).empty()) << "the game is over";
    EXPECT_EQ(Game().HandleCount, 5);
}

TEST_F(HardwareDigBoardTest, TapsAreSpentAndToppedUpToNinetyNine) {
    struct Case {
        int start;
        int add;
        int release;
        int after;
        bool released;
    };
    // Adding stops at the cap: 95 + 10 gives 99, not 105. Releasing is all or nothing: 4 from 3 is
    // refused and leaves 3, while 4 from 4 succeeds and leaves 0.
    for (const Case& test : {Case{95, 10, 0, 99, true}, Case{15, 5, 0, 20, true}, Case{3, 0, 4, 3, false},
                             Case{4, 0, 4, 0, true}}) {
        Game().HandleCount = test.start;
        Game().AddHandleCount(test.add);
        EXPECT_EQ(Game().ReleaseHandleCount(test.release), test.released) << test.start;
        EXPECT_EQ(Game().HandleCount, test.after) << test.start;
    }
}

TEST_F(HardwareDigBoardTest, TheSlotsTakeEachTreasureOnceUpToTheirNumber) {
    Start({{"item2001", {0, 0}}, {"item1001", {1, 0}}, {"item2004", {2, 0}}, {"item3001", {4, 0}}});
    // The arguments are the number of slots and the treasure's index on the board. The answer is
    // the slot taken, counted from 0, so treasure 1 gets slot 0 here; a refusal yields no slot at
    // all.
    EXPECT_EQ(Game().AddGoods(3, 1), 0);
    EXPECT_EQ(Game().AddGoods(3, 0), 1);
    EXPECT_FALSE(Game().AddGoods(3, 0));
    EXPECT_EQ(m_Log->Take("添加了重复的宝物item2001"), 1);
    EXPECT_EQ(Game().AddGoods(3, 2), 2);
    EXPECT_FALSE(Game().AddGoods(3, 3));
    EXPECT_EQ(m_Log->Take("物品数量3>=格子数量3"), 1);
    // Only indexes 0 to 3 exist. The message about the missing treasure comes although the slots
    // are full too.
    EXPECT_FALSE(Game().AddGoods(3, 9));
    EXPECT_EQ(m_Log->Take("尝试添加已销毁的宝物实例"), 1);

    const auto ids = [](const std::vector<DefaultGoods>& goods) {
        std::vector<std::string> names;
        for (const DefaultGoods& each : goods)
            names.push_back(each.goodsID);
        return names;
    };
    // True selects the chip pieces and false the rest. Treasure 3 was refused a slot, so item3001
    // is in neither list.
    EXPECT_EQ(ids(Game().GetGoods(true)), (std::vector<std::string>{"item2001", "item2004"}));
    EXPECT_EQ(ids(Game().GetGoods(false)), (std::vector<std::string>{"item1001"}));
    Game().Reset();
    EXPECT_TRUE(Game().GetGoods(true).empty());
    EXPECT_EQ(Game().HandleCount, HardwareGameController::MaxHandleCount);
}

TEST_F(HardwareDigBoardTest, ThreeChipPiecesByTheRunScoreAndThePracticeAward) {
    struct Case {
        std::int64_t runScore;
        const char* matchID;
        std::string pieceCount;
    };
    // The pieces are worth more as the run score grows, from 1 at a score of 0 up to 4. The last
    // score, 2 to the power 50, does not fit in 32 bits and must still land in the highest step.
    for (const Case& test : {Case{0, "", "1"}, Case{1500, "", "2"}, Case{2500, "match_1002", "3"},
                             Case{std::int64_t{1} << 50, "", "4"}}) {
        GameDataManager::PcComponentUserData().RunScore = test.runScore;
        GameDataManager::ESportsMatchUserData().ExcutingMatcheID_ = test.matchID;
        const std::vector<DefaultGoods> goods = HardwareGameController::GetTreasureGoodsAwards(3, 1);
        // Three chip pieces come first and the one practice award last; the indexes below rely on
        // four entries.
        ASSERT_EQ(goods.size(), 4U) << test.runScore;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(IsChipPiece(goods[i].goodsID)) << goods[i].goodsID;
            EXPECT_EQ(goods[i].goodsCount, test.pieceCount) << test.runScore;
        }
        // One of the awards shown in the tournament's practice list.
        EXPECT_FALSE(goods[3].goodsID.empty());
        EXPECT_GT(goods[3].Count(), 0) << goods[3].goodsID;
    }
}

} // namespace
} // namespace quorin
