#pragma once

#include "economy/goods/Goods.h"
#include "engine/base/AssetName.h"
#include "engine/scene/Routine.h"
#include "ui/views/GameViewBase.h"

#include <vector>

namespace quorin {

class Image;
class Text;
class UIButton;

/// The dig board: a grid of soil and rock over four buried treasures. Each tap cracks a cell; a treasure
/// whose cells are all cleared jumps out and flies into the next slot. The game ends when the taps run out
/// or the slots are full, and its two result popups follow.
class GameView_HardwareGame : public GameViewBase {
public:
    /// A fresh board: hit points, the goods buried, the slots emptied, and the taps after the start delay.
    void StartGame(int grid2Count, const std::vector<DefaultGoods>& goodsAwards);
    void FinishGame();
    /// Leaves the board for the hall before the dig is over: what was dug stays in the ground and the play
    /// stays spent. Once the dig has ended its results have their turn, and the way back waits for them.
    void BackHallFromHardware();
    /// The cell's node, by the board's cell index.
    Ref<Node> GetCell(int index) const;
    int SlotCount() const { return static_cast<int>(m_Slots.size()); }
    bool IsPlayingFlyingAnim() const { return m_Flying > 0; }
    /// The developer's look under the soil: every treasure of this board is drawn, dug or not.
    void ShowAllTreasures();

    static constexpr float kStartDelay = 2;

private:
    FIELDS(m_CellPrefab, m_TreasurePrefab, m_DustPrefab, m_Columns, m_Rows, m_CellSize, m_GridsParent,
           m_TreasuresParent, m_FlyingSlot, m_Slots, m_Counter, m_CounterLabel, m_AdsButton, m_BackButton,
           m_Hint)

    void Opened() override;
    void Closed() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void BuildCells();
    void ClearBoard();
    Vec2 CellCentre(float x, float y) const;
    void OnClickGrid(int cell);
    void ShowCell(int cell, bool punch);
    /// A treasure is drawn once a cell over it is dug, so that a large one does not show between its cells.
    void ShowUncoveredTreasures();
    void OnPickTreasure(int treasure);
    void ShowSlot(int slot, const DefaultGoods* goods);
    void OnTimesUpdate();
    void OnClickAdsButton();
    /// The counter runs or stops, and the button for more digs, which only a running counter answers, looks
    /// it.
    void SetCounting(bool counting);
    Routine IStart();
    Routine IFinish();

    TemplateName m_CellPrefab;
    TemplateName m_TreasurePrefab;
    TemplateName m_DustPrefab;
    int m_Columns = 5;
    int m_Rows = 5;
    float m_CellSize = 104;
    Ref<Node> m_GridsParent;
    Ref<Node> m_TreasuresParent;
    Ref<Node> m_FlyingSlot;
    std::vector<Ref<Node>> m_Slots;
    Ref<Text> m_Counter;
    Ref<Text> m_CounterLabel;
    Ref<UIButton> m_AdsButton;
    Ref<UIButton> m_BackButton;
    Ref<Text> m_Hint;

    std::vector<Ref<Node>> m_Cells;
    /// By the board's treasure index; empty once it has flown.
    std::vector<Ref<Node>> m_Treasures;
    int m_Flying = 0;
    bool m_ShowAllTreasures = false;
    /// The tap counter runs: set after the start delay, cleared at the end.
    bool m_IsEnable = false;
    int m_CurrentRenderNumber = -1;
    /// The result popup that the end waits for has had its turn.
    bool m_ResultShown = false;
};

} // namespace quorin
