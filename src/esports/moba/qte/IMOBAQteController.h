#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "engine/base/Callback.h"
#include "esports/moba/model/MOBALadderPersonModel.h"

namespace quorin {

class Node;

/// What a quick-time game is started with. A copy belongs to the game.
struct MOBAQTEInitArgs {
    MOBAQTEInitArgs() = default;
    MOBAQTEInitArgs(float releaseDegree01, bool isLadder, MOBARuneEnum runeType, MOBALadderPerson player,
                    MOBALadderPerson enemy)
        : releaseDegree01(releaseDegree01),
          isLadder(isLadder),
          runeType(runeType),
          player(std::move(player)),
          enemy(std::move(enemy)) {}

    /// 0 is the hardest game and 1 the easiest; each game scales its tuning by it.
    float releaseDegree01 = 0;
    /// Shows both sides' rune values on the game's strip.
    bool isLadder = false;
    MOBARuneEnum runeType = MOBARuneEnum::coordination;
    /// Either may be null outside the ladder.
    MOBALadderPerson player;
    MOBALadderPerson enemy;
};

/// One quick-time game of a match, as the match controller drives it: open, then start after the intro,
/// then it reports its result once, through `MOBAController::ShowQTEEventResult` and the `onComplete` given
/// to `OpenView`.
class IMOBAQteController {
public:
    virtual ~IMOBAQteController() = default;

    virtual MOBARuneEnum RuneTyoe() const = 0;
    /// The root of the view that `OpenView` made; empty before and after.
    virtual Ref<Node> GetRoot() const = 0;
    /// Builds the view under `viewParent` and readies the game; it does not run yet.
    virtual void OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args, Callback<bool> onComplete) = 0;
    /// From the next tick the game counts time and takes input.
    virtual void StartGame() = 0;
    /// The result's banner has come up over the game: what the game said of its end gives way to it.
    virtual void OnResultBannerShown() {}
};

} // namespace quorin
