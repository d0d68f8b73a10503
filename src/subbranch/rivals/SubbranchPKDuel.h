#pragma once

#include "economy/goods/Goods.h"
#include "engine/base/Callback.h"
#include "subbranch/rivals/SubbranchPKModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

/// One duel from the choice of the line-up to the result button. The duel's screen and the handlers of its
/// clips and buttons hold it, so that nothing they do depends on the screen still being open, and every
/// step happens once however many times its clip event or its deadline comes.
class SubbranchPKDuel {
public:
    enum class Phase { Choosing, Preparing, AwaitingChoice, Fighting, BetweenRounds, Result, Closed };

    /// How long a clip that the flow waits for may take before the duel goes on without its event.
    static constexpr float kClipDeadlineSeconds = 6.0f;

    explicit SubbranchPKDuel(SubbranchPKViewModel model);

    const SubbranchPKViewModel& Model() const { return m_Model; }
    SubbranchPKViewModel& Model() { return m_Model; }
    Phase CurrentPhase() const { return m_Phase; }
    int Rounds() const { return static_cast<int>(m_Types.size()); }
    const std::vector<int>& RoundTypes() const { return m_Types; }
    const std::vector<PKFighter>& LineUp() const { return m_LineUp; }
    const std::vector<PKRoundResult>& Results() const { return m_Results; }
    int RoundIndex() const { return m_Index; }
    /// The line-up slot chosen for the round, or none.
    std::optional<int> Chosen() const { return m_Chosen; }
    /// The line-up slot of the round fought last, or none before the first.
    std::optional<int> LastFighter() const { return m_LastFighter; }
    bool IsUsed(int lineUpSlot) const;
    PKScore Score() const { return PKScore::Of(Rounds(), m_Results); }
    bool IsWin() const;
    /// The developer's verdict on the duel under way: 0 none, 1 a win, -1 a loss. A new duel clears it,
    /// and only a developer build heeds it.
    static inline int debugWinOrLose = 0;

    /// Each gives the message that refuses the tap, or nothing.
    std::optional<std::string> Select(const PKFighter& fighter);
    void UnSelect(const PKFighter& fighter);
    std::optional<std::string> PreparePK();
    /// The preparation's delay is over: the player picks a slot, or automatic choice does.
    void Prepared();
    std::optional<std::string> ChooseSlot(int lineUpSlot);
    std::optional<std::string> StartPK();
    /// Chooses for every round from now on, the first free slot in order.
    void SkipSelectShopManager();
    bool IsAuto() const { return m_Auto; }

    /// The round's result clip ended, by its event or its deadline; true if this moved the duel on.
    bool RoundShown(int round);
    /// The next round's title ended, likewise.
    bool TitleShown(int round);
    /// The next round's title: its index and whether it is a match point.
    bool NextIsMatchPoint() const { return Score().NextIsMatchPoint(); }

    /// The result's button: the duel closes and the caller's handler runs, once.
    void Finish(PKResultClickBtn button);
    void SetEndCall(Callback<PKResultClickBtn> endCall) { m_EndCall = std::move(endCall); }

    /// What the caller stakes, for the result to show: the prize that a win's claim gives, and the stamina
    /// that a retry pays again (0 when it pays none).
    void SetStakes(std::vector<DefaultGoods> prize, int retryStamina) {
        m_Prize = std::move(prize);
        m_RetryStamina = retryStamina;
    }
    const std::vector<DefaultGoods>& Prize() const { return m_Prize; }
    int RetryStamina() const { return m_RetryStamina; }

private:
    SubbranchPKViewModel m_Model;
    std::vector<int> m_Types;
    std::vector<PKFighter> m_LineUp;
    std::vector<bool> m_Used;
    std::vector<PKRoundResult> m_Results;
    std::optional<int> m_Chosen;
    std::optional<int> m_LastFighter;
    int m_Index = 0;
    int m_TitleShownFor = -1;
    bool m_Auto = false;
    Phase m_Phase = Phase::Choosing;
    Callback<PKResultClickBtn> m_EndCall;
    std::vector<DefaultGoods> m_Prize;
    int m_RetryStamina = 0;
};

} // namespace quorin
