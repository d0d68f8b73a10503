#pragma once

#include "core/base/Singleton.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quorin {

/// Port: the chain stores' screens, which cover the hall.
class ChainStoreScreens {
public:
    virtual ~ChainStoreScreens() = default;
    virtual bool IsSubbranchOpen() const = 0;
    virtual void CloseAndGoToHall(Callback<> onHallIsBack) = 0;
};

/// The idle hints, in the order in which they take turns.
enum class WeakGuideType { Street, Bubble, Coin, TutorialMission };

/// Nudges a new player who stands idle in the hall: the hand taps on something worth doing.
class WeakGuideMgr : public Singleton<WeakGuideMgr> {
public:
    /// Each time that the hall is entered.
    void Init();
    void CheckRunWeakGuide();

    /// The player did what a hint is about, which keeps that hint quiet for a while and takes its hand away.
    void OnPlayerDid(WeakGuideType deed);

    /// A customer wants a game that is still locked: points at the menu.
    void MenuBtnWeakGuide(const std::string& ID);
    /// That game, for the two seconds in which the menu should lead on to it.
    std::optional<std::string> GetHintedLockedGame() const;

private:
    struct Hint {
        /// When it was last shown, or the player last did it.
        std::int64_t time = 0;
        bool hadTurn = false;
    };

    Hint& HintOf(WeakGuideType type) { return runList.at(static_cast<std::size_t>(type)); }
    bool IsPlayerIdleInHall() const;
    bool TryHint(WeakGuideType type);

    std::array<Hint, 4> runList;
    std::int64_t lastTriggerTime = 0;
    WeakGuideType NowGuideType = WeakGuideType::Street;
    std::int64_t MenuWeakGuideTime = 0;
    std::string weakLockGameID;
};

} // namespace quorin
