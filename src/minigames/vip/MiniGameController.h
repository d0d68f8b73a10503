#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Callback.h"

#include <cstdint>
#include <map>
#include <string>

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
};

/// Starts and closes the arcade games by id. Each game enters itself here, and plays its own music.
class MiniGameController : public Singleton<MiniGameController> {
public:
    void Register(ISubMiniGameController& game) { m_Games[game.GameID()] = &game; }
    bool HasGame(const std::string& gameID) const { return m_Games.contains(gameID); }
    /// Null, with an error, for a game that is not in.
    ISubMiniGameController* GetController(const std::string& gameID) const;
    void StartGame(const std::string& gameID, Callback<const MiniGamePlayResultModel&> onComplete);
    void CloseGame(const std::string& gameID);
    bool GetIfAnyViewOpening() const {
        return currentViewcurrentView && currentViewcurrentView->GetViewIsVisible();
    }
    /// The prize wheel's free spins of a play.
    static int GetDefaultLotteryAmount(const std::string& gameID);

    /// From a play's start until its result is back.
    bool isMiniGameRun = false;

private:
    std::map<std::string, ISubMiniGameController*> m_Games;
    ISubMiniGameController* currentViewcurrentView = nullptr;
};

} // namespace quorin
