#pragma once

#include "subbranch/rivals/SubbranchPKDuel.h"
#include "subbranch/rivals/SubbranchPKStage.h"
#include "ui/popups/PopBase.h"

#include <memory>
#include <string>
#include <vector>

namespace quorin {

class Animator;
class GoodsItemsGroup;
class Image;
class PreinstallButton;
class RecyclingList;
class Text;
class UIButton;

/// A duel played out as a short show: both line-ups and the round events, the two fighters on their
/// podiums with their cards, the round's title and its result, and the duel's. The popup holds the duel;
/// the clips' events move it on, each with a deadline, and the duel's end call runs once the popup has
/// closed.
class Pop_SubbranchPK : public PopBase {
public:
    static Ref<Pop_SubbranchPK> Open(std::shared_ptr<SubbranchPKDuel> duel);
    const std::shared_ptr<SubbranchPKDuel>& Duel() const { return m_Duel; }
    /// The frame has entered and takes touches.
    bool StartAnimEnd() const { return m_StartAnimEnd; }
    /// The line-up slot of a round's fighter: one round uses the middle one, three the middle three.
    static int SlotOf(int rounds, int lineUpIndex);
    /// The first candidate's tap area in the list, while the line-up is chosen.
    Ref<Node> FirstCandidate() const;
    /// The attribute that the list is sorted by: 1 business, 2 negotiation, 0 management.
    int SortOrder() const { return ScorllViewDataSort; }

    void Btn_Sort();
    void Btn_PreparePK();
    void Btn_StartPK();
    void Btn_SkipSelectShopManager();

private:
    FIELDS(m_StartEnemyName, m_StartEnemyWins, m_StartSelfName, m_StartSelfCity, m_StartSelfWins, m_EnemyIcon,
           m_SelfIcon, m_Events, m_Lights, m_RivalSlots, m_UserSlots, m_Enemy, m_Self, m_RoundResultAnim,
           m_NextRoundAnim, m_AutoButton, m_PreparePKBtn, m_StartButton, m_EndPanel, m_EndTitle, m_EndStamp,
           m_EndAnimator, m_ClaimButton, m_RetryButton, m_RetryPrice, m_EndPrize, m_LeaveButton,
           m_StrengthenButton, canTouchObj, m_TeamList, scrollView, m_SortButton, m_SortText, m_LineUpCount,
           m_PickHint)

    void OnEnable() override;
    void OnDisable() override;
    void Closed() override;
    void SetScorllViewData(int sort);
    void RevSelectShopMember(const PKFighter& fighter);
    void ShowLines();
    void ShowFighters(bool reveal);
    void OnTopItemClick(int slot);
    void Prepare();
    void AskForAFighter();
    void StartRound();
    void OnRoundShown(int round);
    void OnTitleShown(int round);
    void OnPKEnd();
    void Finish(PKResultClickBtn button);

    Ref<Text> m_StartEnemyName;
    Ref<Text> m_StartEnemyWins;
    Ref<Text> m_StartSelfName;
    Ref<Text> m_StartSelfCity;
    Ref<Text> m_StartSelfWins;
    Ref<Image> m_EnemyIcon;
    Ref<Image> m_SelfIcon;
    /// One per round, with a light below each, and a line-up slot per round on each side.
    std::vector<Ref<Image>> m_Events;
    std::vector<Ref<Image>> m_Lights;
    std::vector<Ref<Image>> m_RivalSlots;
    std::vector<Ref<Image>> m_UserSlots;
    Ref<PkCharacter> m_Enemy;
    Ref<PkCharacter> m_Self;
    Ref<PKRoundResultAnim> m_RoundResultAnim;
    Ref<PKNextRoundAnim> m_NextRoundAnim;
    Ref<UIButton> m_AutoButton;
    Ref<UIButton> m_PreparePKBtn;
    Ref<UIButton> m_StartButton;
    Ref<Node> m_EndPanel;
    Ref<Text> m_EndTitle;
    Ref<Image> m_EndStamp;
    Ref<Animator> m_EndAnimator;
    Ref<UIButton> m_ClaimButton;
    Ref<UIButton> m_RetryButton;
    Ref<PreinstallButton> m_RetryPrice;
    /// The prize of a won challenge, above its claim.
    Ref<GoodsItemsGroup> m_EndPrize;
    Ref<UIButton> m_LeaveButton;
    Ref<UIButton> m_StrengthenButton;
    Ref<Node> canTouchObj;
    /// The choice of the line-up: the player's managers in rows of two, sorted by one attribute.
    Ref<Node> m_TeamList;
    Ref<RecyclingList> scrollView;
    Ref<UIButton> m_SortButton;
    Ref<Text> m_SortText;
    Ref<Text> m_LineUpCount;
    /// Asks for a fighter in the band between the two cards, where the round's result will stand.
    Ref<Node> m_PickHint;
    std::vector<SubbranchPKViewModel::ShopMembers> m_Rows;
    int ScorllViewDataSort = 1;
    std::shared_ptr<SubbranchPKDuel> m_Duel;
    bool m_StartAnimEnd = false;
};

} // namespace quorin
