#pragma once

#include "core/base/GameBase.h"
#include "subbranch/rivals/SubbranchPKDuel.h"

#include <string>
#include <vector>

namespace quorin {

class Animator;
class AnimationEventCall;
class Image;
class Text;

/// The icon of the attribute that a round compares: 1 business, 2 negotiation, 3 management, else unknown.
const char* PKEventIcon(int type);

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

} // namespace quorin
