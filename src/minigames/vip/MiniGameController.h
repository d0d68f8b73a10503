#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Callback.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace quorin {
class ISubMiniGameModel;
class MiniGameCommonResultPanel;
class MiniGameCommonStartIntro;
class Node;
} // namespace quorin

#define REGISTER_MINI_GAME(Class)                                                                            \
    [[maybe_unused]] static const bool kRegisteredMiniGame##Class = ::quorin::MiniGameRegistry::Register(    \
        Class::kGameID, []() -> ::quorin::ISubMiniGameController& { return Class::Instance(); });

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

/// Where each arcade game enters itself, so that the VIP room finds it without naming it. In the game's
/// source file: `REGISTER_MINI_GAME(ArcherGameController)`; the class is a `Singleton` with a `kGameID`,
/// built on first use.
class MiniGameRegistry {
public:
    using Getter = ISubMiniGameController& (*)();

    /// Before main. A second game with the same id replaces the first.
    static bool Register(std::string_view gameID, Getter getter);
    /// Every game that entered itself, by id.
    static const std::map<std::string, Getter, std::less<>>& All();
};

/// Starts and closes the arcade games by id, those of `MiniGameRegistry` and any that a test puts in. One
/// plays at a time.
class MiniGameController : public Singleton<MiniGameController> {
public:
    /// Puts in a game, or another in place of the one with its id.
    void Register(ISubMiniGameController& game) { Games()[game.GameID()] = &game; }
    bool HasGame(const std::string& gameID) const { return Games().contains(gameID); }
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
    /// The registered games, built at the first question about any of them.
    std::map<std::string, ISubMiniGameController*>& Games() const;

    mutable std::map<std::string, ISubMiniGameController*> m_Games;
    mutable bool m_HasRegistered = false;
    ISubMiniGameController* currentViewcurrentView = nullptr;
};

} // namespace quorin
