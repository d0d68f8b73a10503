#include "minigames/vip/MiniGameController.h"

#include "config/vip/VipGameCfgs.h"
#include "core/log/LLog.h"
#include "save/GameDataManager.h"

namespace quorin {

ISubMiniGameController* MiniGameController::GetController(const std::string& gameID) const {
    const auto game = m_Games.find(gameID);
    if (game != m_Games.end())
        return game->second;
    LLog::e("mini游戏", "未实现" + gameID + "的获取");
    return nullptr;
}

void MiniGameController::StartGame(const std::string& gameID,
                                   Callback<const MiniGamePlayResultModel&> onComplete) {
    currentViewcurrentView = GetController(gameID);
    if (!currentViewcurrentView) {
        LLog::e("mini游戏", "无法开始" + gameID + "游戏");
        return;
    }
    currentViewcurrentView->OpenView(std::move(onComplete));
}

void MiniGameController::CloseGame(const std::string& gameID) {
    currentViewcurrentView = GetController(gameID);
    if (currentViewcurrentView)
        currentViewcurrentView->CloseView();
}

int MiniGameController::GetDefaultLotteryAmount(const std::string& gameID) {
    const VipGameCfg* game = GameDataManager::VipGameCfgs().FindConfig(gameID);
    return game ? game->StartlotterTime : 1;
}

} // namespace quorin
