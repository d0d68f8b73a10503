/*
 * Runs one dig from opening the screen to the list of what was dug out. PlayGame draws the goods
 * to bury, resets the counters and hands over to the view, while StartBoard sets hit points and
 * buries goods on a given board. A tap counts only once the state has been moved to GameStart,
 * because Reset leaves it at Null. The treasures that Tap returns are not recorded by it: AddGoods
 * does that, keeping indices into the current board, and GetGoods turns those back into goods.
 */
#include "minigames/dig/HardwareGameController.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "config/hall/HardwareGameMatCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "engine/base/Format.h"
#include "minigames/dig/GameView_HardwareGame.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "ui/views/GameViewManager.h"

#include <algorithm>

namespace quorin {

// The counts are upper limits: a score without a matching row yields no materials, and a
// tournament without awards yields no item. With 3 and 1 the list holds at most four goods,
// materials first.
std::vector<DefaultGoods> HardwareGameController::GetTreasureGoodsAwards(int materialCount, int itemCount) {
    std::vector<DefaultGoods> goods;
    const std::int64_t score = GameDataManager::PcComponentUserData().RunScore;
    if (const HardwareGameMatCfg* band = GameDataManager::HardwareGameMatCfgs().FindConfigByScore(score))
        for (int i = 0; i < materialCount; ++i)
            goods.push_back(band->GetGoodsByPowRandom());
    if (itemCount <= 0)
        return goods;
    std::string matchID = GameDataManager::ESportsMatchUserData().ExcutingMatcheID_;
    if (matchID.empty())
        matchID = "match_1001";
    if (const ESportsMatchCfg* match = GameDataManager::ESportsMatchCfgs().FindConfig(matchID)) {
        // One award at most is added, whatever positive itemCount is given.
        const std::vector<DefaultAward> awards = match->HardwareGetPracticeAwards();
        if (!awards.empty())
            goods.emplace_back(awards.front().goodsID, awards.front().goodsCount);
    }
    return goods;
}

void HardwareGameController::OpenView(Callback<GameView_HardwareGame&> onOpen) {
    // From the tap on: the popup that opened the dig closes at once, and a popup queued behind it would
    // otherwise come up over the board while the transition runs.
    m_Entering = true;
    GameViewManager::Instance().LoadAndOpen<GameView_HardwareGame>(
        GameViewName::GameView_HardwareGame, kBundle,
        Callback<GameView_HardwareGame&>::Unowned([onOpen](GameView_HardwareGame& view) {
            // The flag drops only here, once the view exists; from then on IsDigging goes by the
            // view itself.
            Instance().m_Entering = false;
            onOpen(view);
        }));
}

void HardwareGameController::CloseView() {
    GameViewManager::Instance().CloseAndUnload(GameViewName::GameView_HardwareGame, kBundle);
}

bool HardwareGameController::IsDigging() const {
    const Ref<GameViewBase> view = GameViewManager::Instance().GetActive(GameViewName::GameView_HardwareGame);
    return m_Entering || (view && view->IsOpen());
}

void HardwareGameController::PlayGame(GameView_HardwareGame& view) {
    const std::vector<DefaultGoods> goods = GetTreasureGoodsAwards(3, 1);
    const int grid2Count = GameDataManager::GameSetting().HardwareGameGridHP2Count;
    // Reset comes before StartGame so that the view starts with an empty dug list, the state at
    // Null and 15 taps.
    Reset();
    view.StartGame(grid2Count, goods);
    MEventCentre::Broadcast(MEventType::OnPlayHardwareGame_NoArgs);
}

void HardwareGameController::StartBoard(HardwareDigBoard board, int grid2Count,
                                        const std::vector<DefaultGoods>& goods) {
    m_Board = std::move(board);
    // The dug list holds indices into the old board's treasures, so it must be emptied when the
    // board is replaced. Taps and state are left alone here; Reset sets those.
    m_GoodsData.clear();
    m_Board.SetGridHP(grid2Count);
    for (const DefaultGoods& each : goods)
        m_Board.PlaceTreasure(each);
}

void HardwareGameController::Reset() {
    m_GoodsData.clear();
    GameState = HardwareGameStateEnum::Null;
    HandleCount = MaxHandleCount;
}

bool HardwareGameController::ReleaseHandleCount(int count) {
    // All or nothing: asking for 3 with 2 left takes none.
    if (HandleCount < count)
        return false;
    HandleCount -= count;
    return true;
}

void HardwareGameController::AddHandleCount(int count) {
    // A negative count adds nothing, and the sum stops at the cap: 95 and 10 more gives 99.
    HandleCount = std::min(HandleCount + std::max(count, 0), kMostHandleCount);
}

std::vector<int> HardwareGameController::Tap(int cell, bool* counted) {
    if (counted)
        *counted = false;
    // The range checks must stay ahead of the cell lookup. The tap is paid for last, so a refused
    // one costs nothing.
    if (GameState != HardwareGameStateEnum::GameStart || cell < 0 ||
        cell >= static_cast<int>(m_Board.Cells().size()) || m_Board.Cells()[cell].CurHP() <= 0 ||
        HandleCount <= 0 || !ReleaseHandleCount(1))
        return {};
    // An empty result can mean a refused tap or a hit that cleared no treasure; this flag tells
    // the two apart.
    if (counted)
        *counted = true;
    return m_Board.Damage(cell);
}

bool HardwareGameController::CanAddGoods(int goodsCountLimit, int treasure) const {
    // This check goes first because the duplicate message below looks the treasure up by its
    // index.
    if (treasure < 0 || treasure >= static_cast<int>(m_Board.Treasures().size())) {
        LLog::e("", "尝试添加已销毁的宝物实例");
        return false;
    }
    if (std::ranges::find(m_GoodsData, treasure) != m_GoodsData.end()) {
        LLog::e("", Format("添加了重复的宝物{0}", m_Board.Treasures()[treasure].goods.goodsID));
        return false;
    }
    if (static_cast<int>(m_GoodsData.size()) >= goodsCountLimit) {
        LLog::e("", Format("物品数量{0}>=格子数量{1}", m_GoodsData.size(), goodsCountLimit));
        return false;
    }
    return true;
}

std::optional<int> HardwareGameController::AddGoods(int goodsCountLimit, int treasure) {
    if (!CanAddGoods(goodsCountLimit, treasure))
        return std::nullopt;
    m_GoodsData.push_back(treasure);
    return static_cast<int>(m_GoodsData.size()) - 1;
}

std::vector<DefaultGoods> HardwareGameController::GetGoods(bool findChipFlag) const {
    std::vector<DefaultGoods> goods;
    // The dug list is read without being changed, so both result popups can each take their share
    // of it.
    for (const int index : m_GoodsData) {
        const DefaultGoods& dug = m_Board.Treasures()[index].goods;
        if (IsChipPiece(dug.goodsID) == findChipFlag)
            goods.push_back(dug);
    }
    return goods;
}

} // namespace quorin
