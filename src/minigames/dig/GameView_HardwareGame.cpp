/*
 * Draws the dig board that the controller holds, passes taps to it and shows what came of them.
 * Cell and treasure nodes are kept in the board's own order, so one index names both a node and
 * its model. A tap goes through Game().Tap, after which the cell, the uncovered treasures and any
 * flight into a slot are shown from the result. While m_IsEnable is set, OnUpdate polls the tap
 * count. Zero taps or full slots lead to FinishGame, and IFinish lets treasures in the air land
 * before the results open.
 */
#include "minigames/dig/GameView_HardwareGame.h"

#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "minigames/dig/HardwareGameController.h"
#include "minigames/dig/StackPop_HardwareAddInGameHandleTimes.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/UIManager.h"

namespace quorin {

REGISTER_COMPONENT(GameView_HardwareGame)

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kFlySeconds = 1;
constexpr float kGrowBy = 0.3f;
// The counter warns below this number: 6 is still plain, 5 is the first in red.
constexpr int kWarnBelow = 6;
constexpr float kCellGap = 6;
const Color kCounterPlain{1, 1, 1, 1};
const Color kCounterWarning{1, 0.36f, 0.3f, 1};

HardwareGameController& Game() {
    return HardwareGameController::Instance();
}

} // namespace

void GameView_HardwareGame::Opened() {
    MAudioManager::Instance().PlayAmbient("AmbientSound_HardwareGame");
    Game().PlayGame(*this);
}

void GameView_HardwareGame::Closed() {
    MAudioManager::Instance().StopAmbient(true);
    SetCounting(false);
    ClearBoard();
}

void GameView_HardwareGame::OnEnable() {
    GameViewBase::OnEnable();
    m_AdsButton->onClick.Add(this, &GameView_HardwareGame::OnClickAdsButton);
    m_BackButton->onClick.Add(this, &GameView_HardwareGame::BackHallFromHardware);
}

void GameView_HardwareGame::OnDisable() {
    GameViewBase::OnDisable();
    m_AdsButton->onClick.Remove(this, &GameView_HardwareGame::OnClickAdsButton);
    m_BackButton->onClick.Remove(this, &GameView_HardwareGame::BackHallFromHardware);
    // What flies or waits on this board goes with it.
    StopAllRoutines();
    SetCounting(false);
}

// Turns board coordinates into an offset from the middle of the grid. With 5 columns of 104, x = 0
// gives -208 and x = 4 gives 208; a fraction such as 1.5 gives -52, the seam between two cells.
Vec2 GameView_HardwareGame::CellCentre(float x, float y) const {
    return {(x - static_cast<float>(m_Columns - 1) / 2) * m_CellSize,
            (y - static_cast<float>(m_Rows - 1) / 2) * m_CellSize};
}

void GameView_HardwareGame::ClearBoard() {
    for (const Ref<Node>& cell : m_Cells)
        if (cell)
            cell->Destroy();
    for (const Ref<Node>& treasure : m_Treasures)
        if (treasure)
            treasure->Destroy();
    // A treasure in flight has left m_Treasures and hangs under m_FlyingSlot, as the dust does, so
    // the two loops above would miss both.
    for (const Ref<Node>& flying : m_FlyingSlot->GetChildren())
        flying->Destroy();
    m_Cells.clear();
    m_Treasures.clear();
    m_Flying = 0;
}

void GameView_HardwareGame::BuildCells() {
    const Template& prefab = App::Get<Assets>().GetTemplate(m_CellPrefab);
    for (const HardwareDigBoard::Cell& cell : Game().Board().Cells()) {
        Node& node = prefab.Instantiate(m_GridsParent);
        node.SetName(Format("Cell_{0}_{1}", cell.spot.x, cell.spot.y));
        node.SetAnchoredPosition(
            CellCentre(static_cast<float>(cell.spot.x), static_cast<float>(cell.spot.y)));
        node.SetSize(Vec2(m_CellSize - kCellGap));
        // Taken before the push, so it equals the cell's index on the board; the click handler
        // carries it back to OnClickGrid. This holds only if m_Cells was empty at the start.
        const int index = static_cast<int>(m_Cells.size());
        if (const Ref<UIButton> button = node.Get<UIButton>())
            button->onClick.Add(this, [this, index] { OnClickGrid(index); });
        m_Cells.push_back(node);
        // Comes after the push, because ShowCell finds the node through m_Cells.
        ShowCell(index, false);
    }
}

Ref<Node> GameView_HardwareGame::GetCell(int index) const {
    return index >= 0 && index < static_cast<int>(m_Cells.size()) ? m_Cells[index] : Ref<Node>();
}

void GameView_HardwareGame::StartGame(int grid2Count, const std::vector<DefaultGoods>& goodsAwards) {
    ClearBoard();
    StopAllRoutines();
    m_ShowAllTreasures = false;
    std::vector<DigSpot> spots;
    for (int y = 0; y < m_Rows; ++y)
        for (int x = 0; x < m_Columns; ++x)
            spots.push_back({x, y});
    // The controller needs the new board before BuildCells and the treasure loop run, as both read
    // it back through Game().Board().
    Game().StartBoard(HardwareDigBoard(std::move(spots)), grid2Count, goodsAwards);
    BuildCells();

    const Template& prefab = App::Get<Assets>().GetTemplate(m_TreasurePrefab);
    for (const HardwareDigBoard::Treasure& treasure : Game().Board().Treasures()) {
        Node& node = prefab.Instantiate(m_TreasuresParent);
        node.SetName("Treasure_" + treasure.goods.goodsID);
        const Vec2 size(static_cast<float>(treasure.size.x), static_cast<float>(treasure.size.y));
        // A treasure's spot is its low corner, so half of its extra cells is added to reach its
        // middle: spot.x = 1 with a width of 2 gives 1.5.
        node.SetAnchoredPosition(CellCentre(static_cast<float>(treasure.spot.x) + (size.x - 1) / 2,
                                            static_cast<float>(treasure.spot.y) + (size.y - 1) / 2));
        // One gap is left free on every side: at 104 a cell, a 2 by 1 treasure measures 196 by 92.
        node.SetSize(size * m_CellSize - Vec2(kCellGap * 2));
        if (const Ref<Node> icon = node.FindDescendant("Icon")) {
            // The shorter side decides, so the square icon stays inside a long treasure: 2 by 1
            // gives about 81.
            const float side = std::min(size.x, size.y) * m_CellSize * 0.78f;
            icon->SetSize(Vec2(side));
            icon->Get<Image>()->SetSprite(treasure.goods.GetIconResName());
        }
        m_Treasures.push_back(node);
    }
    ShowUncoveredTreasures();
    for (int slot = 0; slot < SlotCount(); ++slot)
        ShowSlot(slot, nullptr);
    // Minus one means that no number is drawn yet, so OnTimesUpdate takes the live HandleCount.
    // With counting off, a low number turns red but does not punch.
    m_CurrentRenderNumber = -1;
    SetCounting(false);
    OnTimesUpdate();
    m_Hint->SetTextId("UI_HardwareGame_Hint");
    m_BackButton->GetNode().SetActive(true);
    StartRoutine(IStart());
}

Routine GameView_HardwareGame::IStart() {
    // The board settles in first: taps before the game starts do nothing.
    co_await WaitSeconds(kStartDelay);
    Game().SetState(HardwareGameStateEnum::GameStart);
    SetCounting(true);
    // Forgetting the drawn number makes the next OnUpdate see a change, so the counter is redrawn
    // and a count already at zero ends the game.
    m_CurrentRenderNumber = -1;
}

// Draws the cell from its hit points. A cell of two shows the rock, then the crack once one is
// left; a cell that began with one shows neither. An index without a node is ignored.
void GameView_HardwareGame::ShowCell(int cell, bool punch) {
    const Ref<Node> node = GetCell(cell);
    if (!node)
        return;
    const int hp = Game().Board().Cells()[cell].CurHP();
    const int maxHP = Game().Board().Cells()[cell].maxHP;
    if (const Ref<Node> rock = node->FindDescendant("Rock"))
        rock->SetActive(hp >= 2);
    if (const Ref<Node> crack = node->FindDescendant("Crack"))
        crack->SetActive(hp == 1 && maxHP >= 2);
    // A cleared cell leaves here, before the punch, which would otherwise work on the same Soil
    // scale that is shrinking to zero.
    if (hp <= 0) {
        Node& dust = App::Get<Assets>().GetTemplate(m_DustPrefab).Instantiate(m_FlyingSlot);
        dust.SetPosition(Vec2(node->GetPosition()));
        Tweens::Scale(*node->Find("Soil"), 0, 0.18f);
        if (const Ref<UIButton> button = node->Get<UIButton>())
            button->SetInteractable(false);
        return;
    }
    if (punch)
        Tweens::PunchScale(*node->Find("Soil"), Vec2(-0.12f), 0.2f, 8, 0.6f);
}

void GameView_HardwareGame::ShowUncoveredTreasures() {
    const std::vector<HardwareDigBoard::Treasure>& treasures = Game().Board().Treasures();
    for (std::size_t index = 0; index < treasures.size() && index < m_Treasures.size(); ++index) {
        const HardwareDigBoard::Treasure& treasure = treasures[index];
        // The treasure's full area in cells. A 2 by 2 treasure starts with 4 overlaps under an
        // intact board and stays hidden; the first cell dug leaves 3, fewer than 4, and it is
        // drawn.
        const auto covering = static_cast<std::size_t>(treasure.size.x * treasure.size.y);
        if (m_Treasures[index])
            m_Treasures[index]->SetActive(m_ShowAllTreasures || treasure.hasPicked ||
                                          treasure.overlaps.size() < covering);
    }
}

void GameView_HardwareGame::ShowAllTreasures() {
    m_ShowAllTreasures = true;
    ShowUncoveredTreasures();
}

void GameView_HardwareGame::OnClickGrid(int cell) {
    bool counted = false;
    // The tap changes the board first, so that everything drawn below shows the new state. A tap
    // that was not counted leaves the screen as it is.
    const std::vector<int> dugOut = Game().Tap(cell, &counted);
    if (!counted)
        return;
    ShowCell(cell, true);
    ShowUncoveredTreasures();
    MAudioManager::Instance().PlaySound("SoundEffect_HardwareGame_Click");
    for (const int treasure : dugOut)
        OnPickTreasure(treasure);
}

// Sends a dug treasure into the slot the controller assigns. Without a slot nothing flies.
void GameView_HardwareGame::OnPickTreasure(int treasure) {
    const std::optional<int> slot = Game().AddGoods(SlotCount(), treasure);
    if (!slot || treasure >= static_cast<int>(m_Treasures.size()) || !m_Treasures[treasure])
        return;
    const Ref<Node> flyer = m_Treasures[treasure];
    // Emptied so that ShowUncoveredTreasures no longer touches the flyer; ClearBoard finds it
    // under m_FlyingSlot instead.
    m_Treasures[treasure] = {};
    // Keeping the world placement stops the treasure from jumping when its parent changes.
    flyer->SetParent(m_FlyingSlot, Keep::World);
    ++m_Flying;
    MAudioManager::Instance().PlaySound("SoundEffect_HardwareGame_Found");
    if (const Ref<Node> shine = flyer->FindDescendant("Shine"))
        shine->SetActive(true);
    const Ref<Node> destination = m_Slots[*slot];
    const Vec2 start = flyer->GetScale();
    // Grows for half a second, then moves and shrinks together for one second. From a scale of 1
    // it goes to 1.3 and lands at 0.6, since the shrink is measured from the scale before the
    // growth.
    Tweens::NewSequence(*flyer)
        .Append(Tweens::Scale(*flyer, Vec2(kGrowBy), kGrowSeconds).SetRelative())
        .Append(Tweens::Move(*flyer, Vec2(destination->GetPosition()), kFlySeconds).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(*flyer, start * 0.6f, kFlySeconds))
        .AppendCallback({this, [this, flyer, index = *slot] {
                             // Slots and dug treasures share an order: the slot number picks the
                             // entry in this list, whose value is the board's treasure index. The
                             // list is read on landing, so a slot without an entry stays empty.
                             const std::vector<int>& dug = Game().DugTreasures();
                             if (index < static_cast<int>(dug.size()))
                                 ShowSlot(index, &Game().Board().Treasures()[dug[index]].goods);
                             MAudioManager::Instance().PlaySound("SoundEffect_HardwareGame_Slot");
                             --m_Flying;
                             if (flyer)
                                 flyer->Destroy();
                             if (static_cast<int>(dug.size()) >= SlotCount())
                                 FinishGame();
                         }});
}

// Null goods empty the slot; other goods set the icon and punch the slot. Icon and Filled may each
// be missing from the slot's node.
void GameView_HardwareGame::ShowSlot(int slot, const DefaultGoods* goods) {
    if (slot < 0 || slot >= SlotCount())
        return;
    const Ref<Node> icon = m_Slots[slot]->FindDescendant("Icon");
    const Ref<Node> filled = m_Slots[slot]->FindDescendant("Filled");
    if (filled)
        filled->SetActive(goods != nullptr);
    if (!icon)
        return;
    icon->SetActive(goods != nullptr);
    if (goods) {
        icon->Get<Image>()->SetSprite(goods->GetIconResName());
        Tweens::PunchScale(*m_Slots[slot], Vec2(0.18f), 0.3f, 6, 0.5f);
    }
}

void GameView_HardwareGame::OnUpdate() {
    if (!m_IsEnable)
        return;
    const int count = Game().HandleCount;
    // Only a changed count goes further, so the text and the punch are not repeated each frame.
    // Added taps are noticed in the same way as spent ones.
    if (count == m_CurrentRenderNumber)
        return;
    m_CurrentRenderNumber = count;
    OnTimesUpdate();
    if (count == 0) {
        SetCounting(false);
        FinishGame();
    }
}

void GameView_HardwareGame::OnTimesUpdate() {
    const int shown = m_CurrentRenderNumber < 0 ? Game().HandleCount : m_CurrentRenderNumber;
    m_Counter->SetText(std::to_string(shown));
    const bool warning = shown < kWarnBelow;
    m_Counter->SetColor(warning ? kCounterWarning : kCounterPlain);
    if (warning && m_IsEnable)
        Tweens::PunchScale(m_Counter->GetNode(), Vec2(0.2f), 0.25f, 6, 0.5f);
}

void GameView_HardwareGame::SetCounting(bool counting) {
    m_IsEnable = counting;
    m_AdsButton->SetInteractable(counting);
}

void GameView_HardwareGame::OnClickAdsButton() {
    if (!m_IsEnable)
        return;
    StackPopManager::Instance().Open<StackPop_HardwareAddInGameHandleTimes>(
        StackPopEnum::StackPop_HardwareAddInGameHandleTimes);
}

// Can be reached twice in one play: the last tap may also free a treasure, so OnUpdate ends the
// game at zero and the landing calls again. The state check lets only the first call start
// IFinish.
void GameView_HardwareGame::FinishGame() {
    if (Game().GameState == HardwareGameStateEnum::GameFinish)
        return;
    Game().SetState(HardwareGameStateEnum::GameFinish);
    SetCounting(false);
    m_BackButton->GetNode().SetActive(false);
    StartRoutine(IFinish());
}

void GameView_HardwareGame::BackHallFromHardware() {
    if (Game().GameState == HardwareGameStateEnum::GameFinish)
        return;
    // The hall opens behind a transition: the board takes no tap meanwhile, and a treasure still in the
    // air lands in no slot and ends nothing.
    Game().SetState(HardwareGameStateEnum::GameFinish);
    SetCounting(false);
    Game().CloseView();
}

Routine GameView_HardwareGame::IFinish() {
    co_await WaitSeconds(0.1f);
    // The last tap may have sent a treasure off; it has to land in its slot before the results
    // cover the board.
    co_await WaitUntil([this] { return m_Flying <= 0; });
    UIManager::ShowMessageCenter("Msg_HardwareGameOver", 1.5f);
    co_await WaitSeconds(1);
    // The notice has said its word; it would lie across the first result.
    UIManager::HideMessageCenter();
    for (const PopName result :
         {PopName::Pop_HardwareGameResultItems, PopName::Pop_HardwareGameResultMaterial}) {
        // Cleared for each popup, or the second wait would pass on the first one's flag. The flag
        // is needed beside IsOpening, which alone cannot tell a popup still queued from one
        // already closed.
        m_ResultShown = false;
        // Ahead of the hall's popups, which wait until the board has closed.
        PopManager::Instance().OpenFirst(result, {this, [this](PopBase&) { m_ResultShown = true; }});
        co_await WaitSeconds(0.1f);
        // It may wait in the queue behind another popup before its turn comes.
        co_await WaitUntil(
            [this, result] { return m_ResultShown && !PopManager::Instance().IsOpening(result); });
    }
    // Only now, with both results done, are the nodes destroyed and the view closed.
    ClearBoard();
    Game().CloseView();
}

} // namespace quorin
