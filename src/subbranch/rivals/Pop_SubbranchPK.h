#pragma once

#include "core/base/GameBase.h"
#include "subbranch/rivals/SubbranchPKDuel.h"
#include "ui/popups/PopBase.h"

#include <memory>
#include <string>
#include <vector>

namespace quorin {

class Animator;
class AnimationEventCall;
class Image;
class RecyclingList;
class Text;
class UIButton;

/// A clip event that the duel waits for: without it in the graph the duel would only go on at its deadline.
struct PKClipNeed {
    Ref<Animator> animator;
    std::vector<std::string> states;
    std::string event;
};

/// The event of a round's result clip, which moves the duel on.
class PKRoundResultCall : public Component {
public:
    static constexpr const char* kAnimEnd = "PKRoundResultCall.AnimEnd";

    void AnimEnd();
    void AnimCallPlaySound();
    Callback<> onCallBack;
};

/// The sounds of the result panel's clips.
class PKResultCall : public Component {
public:
    void AnimCallPlaySoundStamps();
    void AnimCallPlaySoundWin();
    void AnimCallPlaySoundDefeat();
};

/// A fighter's card and figure: name, level, rank and the three attributes with their bars, the one
/// compared lit; a rival not yet revealed shows question marks.
class PkCharacter : public GameBase {
public:
    void ShowCharacter(const PKShopMemberInfo& fighter, bool isShow, bool isEnemy);
    /// Lights the row of the attribute compared; 0 lights none.
    void Highlight(int type);
    void Clear();

private:
    FIELDS(m_UserName, m_Level, m_Rank_icon, m_Values, m_Bars, m_Rows, m_Character_Slot, m_EnemtyDefaultImg,
           m_Animtor)

    Ref<Text> m_UserName;
    Ref<Text> m_Level;
    Ref<Image> m_Rank_icon;
    /// Business, negotiation and management, in that order.
    std::vector<Ref<Text>> m_Values;
    std::vector<Ref<Image>> m_Bars;
    std::vector<Ref<Node>> m_Rows;
    Ref<Node> m_Character_Slot;
    Ref<Node> m_EnemtyDefaultImg;
    Ref<Animator> m_Animtor;
    std::string m_ShownPrefab;
};

/// The result of a round between the two banners: both stores, the attribute fought and the two values,
/// and the burst; its clip's end moves the duel on.
class PKRoundResultAnim : public GameBase {
public:
    void ShowBattelResult(const std::string& userName, const std::string& enemyName,
                          const PKRoundResult& result, Callback<> action);
    PKClipNeed Need() const;

private:
    FIELDS(m_Animator, m_AnimEndCall, m_UserEventImg, m_UserEventValue, m_UserName, m_EnemyEventImg,
           m_EnemyEventValue, m_EnemyName, m_Burst, m_BurstText)

    Ref<Animator> m_Animator;
    Ref<PKRoundResultCall> m_AnimEndCall;
    Ref<Image> m_UserEventImg;
    Ref<Text> m_UserEventValue;
    Ref<Text> m_UserName;
    Ref<Image> m_EnemyEventImg;
    Ref<Text> m_EnemyEventValue;
    Ref<Text> m_EnemyName;
    Ref<Image> m_Burst;
    Ref<Text> m_BurstText;
};

/// The title of the next round, or match point; its relay event starts the round.
class PKNextRoundAnim : public GameBase {
public:
    void ShowNextRoundAnim(int index, bool isMatchPoint, Callback<> endCall);
    PKClipNeed Need() const;

private:
    FIELDS(m_Animator, eventCall, m_RoundText)

    void OnBuilt() override;

    Ref<Animator> m_Animator;
    Ref<AnimationEventCall> eventCall;
    Ref<Text> m_RoundText;
    Callback<> EndCall;
};

/// A duel played out as a short show: both line-ups and the round events, the two fighters on their
/// podiums with their cards, the round's title and its result, and the duel's. The popup holds the duel;
/// the clips' events move it on, each with a deadline, and the duel's end call runs once the popup has
/// closed.
class Pop_SubbranchPK : public PopBase {
public:
    static void OpenFor(std::shared_ptr<SubbranchPKDuel> duel);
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
           m_EndAnimator, m_ClaimButton, m_RetryButton, m_LeaveButton, m_StrengthenButton, canTouchObj,
           m_TeamList, scrollView, m_SortButton, m_SortText, m_LineUpCount, m_PickHint)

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
