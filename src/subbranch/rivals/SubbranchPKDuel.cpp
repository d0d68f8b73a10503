/*
 * Runs a duel as a state machine: each step checks the current phase and returns without effect
 * when called out of turn. The line-up is filled first, then each round goes through Prepared(), a
 * slot choice, StartPK() and RoundShown(), with TitleShown() leading into the next round. Results
 * gather in m_Results, and the score computed from them decides whether another round follows or
 * the result waits for Finish().
 */
#include "subbranch/rivals/SubbranchPKDuel.h"

#include "core/device/Platform.h"
#include "core/language/ToLanguage.h"
#include "platform/analytics/MStatisticsHelper.h"

#include <algorithm>

namespace quorin {

SubbranchPKDuel::SubbranchPKDuel(SubbranchPKViewModel model) : m_Model(std::move(model)) {
    debugWinOrLose = 0;
    m_Types = m_Model.RoundTypes();
    // Rounds() counts this cut list, while m_Model.Rounds() still counts all the configured cells.
    if (std::ssize(m_Types) > PKRules::kMaxRounds)
        m_Types.resize(PKRules::kMaxRounds);
}

bool SubbranchPKDuel::IsUsed(int lineUpSlot) const {
    return lineUpSlot >= 0 && lineUpSlot < std::ssize(m_Used) && m_Used[static_cast<std::size_t>(lineUpSlot)];
}

bool SubbranchPKDuel::IsWin() const {
    if (debugWinOrLose != 0 && Platform::IsDebug())
        return debugWinOrLose > 0;
    return PKRules::IsWin(m_Results);
}

std::optional<std::string> SubbranchPKDuel::Select(const PKFighter& fighter) {
    if (m_Phase != Phase::Choosing || !fighter)
        return std::nullopt;
    // Compares pointers, which works because the model hands out the same object for a manager
    // each time. It comes before the full check, so tapping a fighter already chosen gives no
    // message.
    if (std::ranges::find(m_LineUp, fighter) != m_LineUp.end())
        return std::nullopt;
    if (std::ssize(m_LineUp) >= Rounds())
        return ToLanguage("上阵队员已经选择够了");
    fighter->isSlect = true;
    m_LineUp.push_back(fighter);
    return std::nullopt;
}

void SubbranchPKDuel::UnSelect(const PKFighter& fighter) {
    if (m_Phase != Phase::Choosing || !fighter)
        return;
    const auto same =
        std::ranges::find_if(m_LineUp, [&](const PKFighter& each) { return each->ID == fighter->ID; });
    if (same == m_LineUp.end())
        return;
    (*same)->isSlect = false;
    m_LineUp.erase(same);
}

std::optional<std::string> SubbranchPKDuel::PreparePK() {
    if (m_Phase != Phase::Choosing)
        return std::nullopt;
    if (Rounds() == 0 || std::ssize(m_LineUp) < Rounds())
        return ToLanguage("PK人员还不足");
    // One flag per line-up slot; the line-up can't change after this phase, so the indices stay
    // valid.
    m_Used.assign(m_LineUp.size(), false);
    m_Results.clear();
    m_Phase = Phase::Preparing;
    return std::nullopt;
}

void SubbranchPKDuel::Prepared() {
    if (m_Phase != Phase::Preparing)
        return;
    m_Phase = Phase::AwaitingChoice;
    if (m_Auto)
        SkipSelectShopManager();
}

std::optional<std::string> SubbranchPKDuel::ChooseSlot(int lineUpSlot) {
    if (m_Phase != Phase::AwaitingChoice || lineUpSlot < 0 || lineUpSlot >= std::ssize(m_LineUp) ||
        IsUsed(lineUpSlot))
        return std::nullopt;
    m_Chosen = lineUpSlot;
    return std::nullopt;
}

std::optional<std::string> SubbranchPKDuel::StartPK() {
    if (m_Phase != Phase::AwaitingChoice)
        return std::nullopt;
    if (!m_Chosen)
        return ToLanguage("请选择一名店长出战");
    const auto slot = static_cast<std::size_t>(*m_Chosen);
    m_Used[slot] = true;
    m_LastFighter = m_Chosen;
    m_Chosen.reset();
    // A rival list shorter than the rounds gives a blank rival with 0 in each attribute.
    const PKFighter rival = m_Index < std::ssize(m_Model.enemyShopMemberList)
                                ? m_Model.enemyShopMemberList[static_cast<std::size_t>(m_Index)]
                                : std::make_shared<PKShopMemberInfo>();
    m_Results.push_back(
        PKRules::EventResult(m_Types[static_cast<std::size_t>(m_Index)], *m_LineUp[slot], *rival));
    m_Phase = Phase::Fighting;
    return std::nullopt;
}

void SubbranchPKDuel::SkipSelectShopManager() {
    // Stays set, so Prepared() calls this again in later rounds. During AwaitingChoice it starts
    // the round at once and replaces a slot tapped but not yet started.
    m_Auto = true;
    if (m_Phase != Phase::AwaitingChoice)
        return;
    for (int slot = 0; slot < std::ssize(m_LineUp); ++slot) {
        if (IsUsed(slot))
            continue;
        m_Chosen = slot;
        StartPK();
        return;
    }
}

bool SubbranchPKDuel::RoundShown(int round) {
    if (m_Phase != Phase::Fighting || round != m_Index)
        return false;
    // From here m_Index names the next round: after RoundShown(0) the matching title call is
    // TitleShown(1).
    ++m_Index;
    m_Phase = Score().Continues() ? Phase::BetweenRounds : Phase::Result;
    return true;
}

bool SubbranchPKDuel::TitleShown(int round) {
    if (m_Phase != Phase::BetweenRounds || round != m_Index || m_TitleShownFor == round)
        return false;
    m_TitleShownFor = round;
    m_Phase = Phase::Preparing;
    Prepared();
    return true;
}

void SubbranchPKDuel::Finish(PKResultClickBtn button) {
    if (m_Phase != Phase::Result)
        return;
    // Closed before the handler runs, so a second press, even from inside the handler, stops at
    // the check above.
    m_Phase = Phase::Closed;
    // A won debris duel goes straight to its cards, without a result to press.
    if (!(m_Model.isDebris && IsWin()))
        MStatisticsHelper::TD_Event("分店难度",
                                    std::string(EnumName(m_Model.city)) + "_" + m_Model.branchPkCfg.ID,
                                    button == PKResultClickBtn::Succ ? "胜" : "败");
    Callback<PKResultClickBtn> endCall = std::move(m_EndCall);
    m_EndCall = {};
    endCall(button);
}

} // namespace quorin
