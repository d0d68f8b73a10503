#pragma once

#include "subbranch/rivals/SubbranchPKDuel.h"
#include "ui/popups/PopBase.h"

#include <memory>
#include <vector>

namespace quorin {

class Image;
class Text;
class UIButton;

/// A duel played out as a short show: the round's title, the two managers and the attribute compared,
/// the round's result, and at the end the duel's. The popup holds the duel; the duel's end call is the
/// caller's, and runs once the popup has closed.
class Pop_SubbranchPK : public PopBase {
public:
    /// How long a round's title and its result stay up.
    static constexpr float kTitleSeconds = 0.9f;
    static constexpr float kResultSeconds = 1.4f;

    static void OpenFor(std::shared_ptr<SubbranchPKDuel> duel);
    const std::shared_ptr<SubbranchPKDuel>& Duel() const { return m_Duel; }

private:
    FIELDS(m_StoreNames, m_RoundTitle, m_Score, m_UserName, m_UserLevel, m_UserValue, m_UserIcon, m_EnemyName,
           m_EnemyLevel, m_EnemyValue, m_EnemyIcon, m_EventIcon, m_ResultBurst, m_Events, m_RivalSlots,
           m_UserSlots, m_RoundResult, m_FightButton, m_EndPanel, m_EndTitle, m_ClaimButton, m_RetryButton,
           m_LeaveButton)

    void OnEnable() override;
    void OnDisable() override;
    void ChooseLineUp();
    void ShowFighters(bool reveal);
    void ShowLines();
    void OnFight();
    void Finish(PKResultClickBtn button);
    Routine PlayRounds();

    Ref<Text> m_StoreNames;
    Ref<Text> m_RoundTitle;
    Ref<Text> m_Score;
    Ref<Text> m_UserName;
    Ref<Text> m_UserLevel;
    Ref<Text> m_UserValue;
    Ref<Image> m_UserIcon;
    Ref<Text> m_EnemyName;
    Ref<Text> m_EnemyLevel;
    Ref<Text> m_EnemyValue;
    Ref<Image> m_EnemyIcon;
    Ref<Image> m_EventIcon;
    Ref<Image> m_ResultBurst;
    /// One per round, and a line-up slot per round on each side.
    std::vector<Ref<Image>> m_Events;
    std::vector<Ref<Image>> m_RivalSlots;
    std::vector<Ref<Image>> m_UserSlots;
    Ref<Text> m_RoundResult;
    Ref<UIButton> m_FightButton;
    Ref<Node> m_EndPanel;
    Ref<Text> m_EndTitle;
    Ref<UIButton> m_ClaimButton;
    Ref<UIButton> m_RetryButton;
    Ref<UIButton> m_LeaveButton;
    std::shared_ptr<SubbranchPKDuel> m_Duel;
};

} // namespace quorin
