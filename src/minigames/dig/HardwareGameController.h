#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Callback.h"
#include "engine/base/NamedEnum.h"
#include "minigames/dig/HardwareDigBoard.h"

#include <vector>

namespace quorin {

class GameView_HardwareGame;

NAMED_ENUM(HardwareGameStateEnum, Null = 0, GameStart = 1, GameFinish = 2)

/// The dig game's rules over the board: the taps, the state, and the treasures dug out so far. The dug list
/// and the taps stay as the last game left them until the next, so that the result popups can read them.
class HardwareGameController final : public Singleton<HardwareGameController> {
public:
    static constexpr int MaxHandleCount = 15;
    static constexpr int kMostHandleCount = 99;
    static constexpr const char* kBundle = "hardwaregame";

    /// Three chip pieces by the weights of the run score's row, then the practice award of the tournament
    /// under way (or of the first one).
    static std::vector<DefaultGoods> GetTreasureGoodsAwards(int materialCount, int itemCount);

    /// Loads the board's screen, which starts a game once it is open.
    void OpenView(Callback<GameView_HardwareGame&> onOpen = {});
    void CloseView();
    /// A new game on this board: new goods, hit points and taps.
    void PlayGame(GameView_HardwareGame& view);
    /// Starts a game on a board without a screen, as `PlayGame` does; the goods that found room are buried.
    void StartBoard(HardwareDigBoard board, int grid2Count, const std::vector<DefaultGoods>& goods);

    void Reset();
    bool ReleaseHandleCount(int count);
    void AddHandleCount(int count);
    void SetState(HardwareGameStateEnum state) { GameState = state; }

    /// A tap on a cell: costs a tap and a hit point while the game runs and the cell has one. The treasures
    /// that it dug out; nothing for a tap that did not count.
    std::vector<int> Tap(int cell, bool* counted = nullptr);
    /// Whether a dug treasure may join the slots; refused (logged) when unknown, already in or full.
    bool CanAddGoods(int goodsCountLimit, int treasure) const;
    /// Appends it to the dug list if `CanAddGoods` allows: its slot, or none.
    std::optional<int> AddGoods(int goodsCountLimit, int treasure);
    /// The goods of the dug treasures that are (or are not) chip pieces, in dig order.
    std::vector<DefaultGoods> GetGoods(bool findChipFlag) const;
    const std::vector<int>& DugTreasures() const { return m_GoodsData; }

    const HardwareDigBoard& Board() const { return m_Board; }
    /// The board is asked for or open: the hall's popups wait until it closes.
    bool IsDigging() const;

    HardwareGameStateEnum GameState = HardwareGameStateEnum::Null;
    int HandleCount = MaxHandleCount;

private:
    HardwareDigBoard m_Board;
    /// Between the tap that asks for the board and its opening.
    bool m_Entering = false;
    /// Indices into the board's treasures.
    std::vector<int> m_GoodsData;
};

} // namespace quorin
