#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Callback.h"

#include <cstdint>
#include <map>
#include <string>

namespace quorin {
class ISubMiniGameModel;
class MiniGameCommonResultPanel;
class MiniGameCommonStartIntro;
class Node;
} // namespace quorin

namespace quorin {

/// What a play of an arcade game hands back to whoever started it.
struct MiniGamePlayResultModel {
    std::string gameID;
    bool isWin = false;
    /// Spins of the prize wheel, the starting ones included.
    int lotteryBonus = 0;
    std::int64_t score = 0;
};

/// One arcade game: it opens its window, plays, and calls back once its awards are claimed.
class ISubMiniGameController {
public:
    virtual ~ISubMiniGameController() = default;

    virtual bool GetViewIsVisible() const = 0;
    virtual std::string GameID() const = 0;
    virtual void OpenView(Callback<const MiniGamePlayResultModel&> onComplete) = 0;
    virtual void CloseView() = 0;
    /// From the start of a round until its end, before the result panel.
    virtual bool IsPlaying() const { return false; }
};

/// Starts and closes the arcade games by id. Each game enters itself here. One plays at a time.
class MiniGameController : public Singleton<MiniGameController> {
public:
    void Register(ISubMiniGameController& game) { m_Games[game.GameID()] = &game; }
    bool HasGame(const std::string& gameID) const { return m_Games.contains(gameID); }
    /// Null, with an error, for a game that is not in.
    ISubMiniGameController* GetController(const std::string& gameID) const;
    void StartGame(const std::string& gameID, Callback<const MiniGamePlayResultModel&> onComplete);
    void CloseGame(const std::string& gameID);
    /// Any of the games, since one plays at a time.
    bool GetIfAnyViewOpening() const;
    bool IsAnyGamePlaying() const;
    /// The leaderboards, on the tab of the game last started.
    void OpenRankView() const;

    /// The intro over a game: its title and line for four seconds, then `onMakeSure`.
    static Ref<MiniGameCommonStartIntro> OpenStartPanel(const std::string& gameID, Node& parent,
                                                        Callback<> onMakeSure);
    /// Records the play on the leaderboard and shows its score, awards and spins.
    static Ref<MiniGameCommonResultPanel> OpenResultPanel(const ISubMiniGameModel& model, Node& parent,
                                                          Callback<> onMakeSure);
    /// A score above 0 that is at least today's best.
    static bool GetIfBestScore(const std::string& gameID, std::int64_t score);
    /// What one collected coin is worth in this game.
    static int GetVipCoinsBonusConfig(const std::string& gameID);
    static void MPlayDefaultMiniGameBGM();
    /// The prize wheel's free spins of a play.
    static int GetDefaultLotteryAmount(const std::string& gameID);

    /// From a play's start until its result is back.
    bool isMiniGameRun = false;

private:
    std::map<std::string, ISubMiniGameController*> m_Games;
    ISubMiniGameController* currentViewcurrentView = nullptr;
};

} // namespace quorin
