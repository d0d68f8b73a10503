/*
 * Finds arcade games by id, starts and closes them, and puts the shared intro and result panels
 * over them. Static registrations fill a table of getters, and the first lookup turns it into the
 * map of controllers that later lookups read. StartGame and CloseGame remember the controller they
 * looked up, and OpenRankView takes its tab from it. The result panel records the score before
 * judging whether it is the best.
 */
#include "minigames/vip/MiniGameController.h"

#include "config/vip/VipGameCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/log/LLog.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Template.h"
#include "minigames/framework/MiniGameCommonResultPanel.h"
#include "minigames/framework/MiniGameCommonStartIntro.h"
#include "minigames/framework/MiniGameRules.h"
#include "minigames/vip/Pop_VipRoomRanking.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"
#include "save/records/vip/VipGameRankUserData.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace quorin {

namespace {

// A registry filled before main: the getters are plain functions and hold no state of a game.
std::map<std::string, MiniGameRegistry::Getter, std::less<>>& Getters() {
    // Built at the first call, so a registration in any source file finds it ready, whatever order
    // the static initialisers run in.
    static std::map<std::string, MiniGameRegistry::Getter, std::less<>> getters;
    return getters;
}

} // namespace

bool MiniGameRegistry::Register(std::string_view gameID, Getter getter) {
    Getters().insert_or_assign(std::string(gameID), getter);
    // The value only gives REGISTER_MINI_GAME a constant to initialise, which is what makes the
    // call run.
    return true;
}

const std::map<std::string, MiniGameRegistry::Getter, std::less<>>& MiniGameRegistry::All() {
    return Getters();
}

std::map<std::string, ISubMiniGameController*>& MiniGameController::Games() const {
    // The flag is set before the loop, so a getter that leads back here finds a part-filled map
    // instead of starting the fill again. Register comes through here first, so its entry replaces
    // a built one with the same id.
    if (!std::exchange(m_HasRegistered, true))
        for (const auto& [gameID, getter] : MiniGameRegistry::All())
            m_Games.try_emplace(gameID, &getter());
    return m_Games;
}

ISubMiniGameController* MiniGameController::GetController(const std::string& gameID) const {
    const auto game = Games().find(gameID);
    if (game != Games().end())
        return game->second;
    LLog::e("mini游戏", "未实现" + gameID + "的获取");
    return nullptr;
}

void MiniGameController::StartGame(const std::string& gameID,
                                   Callback<const MiniGamePlayResultModel&> onComplete) {
    // A second game over the first would leave one of the two results without a window.
    if (GetIfAnyViewOpening()) {
        LLog::w("mini游戏", "无法开始" + gameID + "游戏: another game is open");
        return;
    }
    // Stays set after the game ends, which lets OpenRankView find the last game. An unknown id
    // makes it null, and onComplete is then dropped uncalled.
    currentViewcurrentView = GetController(gameID);
    if (!currentViewcurrentView) {
        LLog::e("mini游戏", "无法开始" + gameID + "游戏");
        return;
    }
    currentViewcurrentView->OpenView(std::move(onComplete));
    MPlayDefaultMiniGameBGM();
}

void MiniGameController::CloseGame(const std::string& gameID) {
    // The closed game becomes the current one too; an unknown id clears it.
    currentViewcurrentView = GetController(gameID);
    if (currentViewcurrentView)
        currentViewcurrentView->CloseView();
}

bool MiniGameController::GetIfAnyViewOpening() const {
    return std::ranges::any_of(Games(), [](const auto& game) { return game.second->GetViewIsVisible(); });
}

// A game that does not override IsPlaying never counts, even with its window open.
bool MiniGameController::IsAnyGamePlaying() const {
    return std::ranges::any_of(Games(), [](const auto& game) { return game.second->IsPlaying(); });
}

void MiniGameController::OpenRankView() const {
    if (!currentViewcurrentView || currentViewcurrentView->GameID().empty())
        return;
    if (const Ref<Pop_VipRoomRanking> ranking = Pop_VipRoomRanking::Open())
        ranking->OpenSubPageByName(currentViewcurrentView->GameID());
}

Ref<MiniGameCommonStartIntro> MiniGameController::OpenStartPanel(const std::string& gameID, Node& parent,
                                                                 Callback<> onMakeSure) {
    Node& node = App::Get<Assets>().GetTemplate("MiniGameCommonStartIntro").Instantiate(parent);
    const Ref<MiniGameCommonStartIntro> panel = node.Get<MiniGameCommonStartIntro>();
    // onMakeSure runs while the panel still exists; its node is destroyed last.
    panel->PlayStartAnim(Callback<>(Ref<const Object>(*panel),
                                    [onMakeSure, panel] {
                                        onMakeSure();
                                        panel->GetNode().Destroy();
                                    }),
                         gameID);
    return panel;
}

Ref<MiniGameCommonResultPanel> MiniGameController::OpenResultPanel(const ISubMiniGameModel& model,
                                                                   Node& parent, Callback<> onMakeSure) {
    Node& node = App::Get<Assets>().GetTemplate("MiniGameCommonResultPanel").Instantiate(parent);
    const Ref<MiniGameCommonResultPanel> panel = node.Get<MiniGameCommonResultPanel>();
    const std::string gameID = model.GetGameID();
    const std::int64_t score = model.GetScore();
    // Recorded before the comparison, which accepts equality: if this play of 500 has just become
    // the stored maximum, 500 >= 500 still marks it best. The record takes an int, so
    // 3,000,000,000 is passed as 2,147,483,647.
    GameDataManager::VipGameRankUserData().UpdateUserGameScore(gameID, SaturatingCast<int>(score));
    const bool isBestScore = GetIfBestScore(gameID, score);
    panel->Play(Callback<>(Ref<const Object>(*panel),
                           [onMakeSure, panel] {
                               onMakeSure();
                               panel->GetNode().Destroy();
                           }),
                model.GetAwards(), std::to_string(score), isBestScore, model.GetIsWin(),
                model.GetLotteryCount());
    return panel;
}

bool MiniGameController::GetIfBestScore(const std::string& gameID, std::int64_t score) {
    try {
        // A score of 0 or less is refused without a lookup. A lookup that throws is logged and
        // counts as no best, so the result panel still opens.
        return score > 0 && score >= GameDataManager::VipGameRankUserData().GetGameMaxScoreByID(gameID);
    } catch (const std::exception& exception) {
        LLog::e("MiniGame", Format("无法获取最高分,Exception:{0}", exception.what()));
        return false;
    }
}

int MiniGameController::GetVipCoinsBonusConfig(const std::string& gameID) {
    const std::int64_t income = GameDataManager::UserDataModel().VIPPlaceAward.GetMinuteAward();
    // An income beyond the 32-bit range is held at its limit instead of wrapping.
    return MiniGameRules::CoinWorth(GameDataManager::VipGameCfgs().FindConfig(gameID),
                                    SaturatingCast<std::int32_t>(income));
}

void MiniGameController::MPlayDefaultMiniGameBGM() {
    MAudioManager::Instance().PlayBGM("BGM_MiniGames");
}

int MiniGameController::GetDefaultLotteryAmount(const std::string& gameID) {
    const VipGameCfg* game = GameDataManager::VipGameCfgs().FindConfig(gameID);
    // An id without a config row gets one free spin.
    return game ? game->StartlotterTime : 1;
}

} // namespace quorin
