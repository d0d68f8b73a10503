/*
 * Shows a duel's fighters, round results and titles, and passes the end of their clips back to the
 * caller. ShowBattelResult() and ShowNextRoundAnim() each store a callback and start a clip; an
 * event in that clip hides the panel and then runs the callback. Need() reports the clips and the
 * event each panel depends on, so a caller can check them against the animator. No rule of the
 * duel is decided here: the values come in as finished results.
 */
#include "subbranch/rivals/SubbranchPKStage.h"

#include "core/animation/AnimationEventCall.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "subbranch/managers/SubbranchShopManagerView.h"

#include <algorithm>
#include <array>

namespace quorin {

// The class and method names also appear in the string kAnimEnd, which Need() reports, so a rename
// has to change both.
REGISTER_COMPONENT(PKRoundResultCall)
REGISTER_ACTION(PKRoundResultCall, AnimEnd)
REGISTER_ACTION(PKRoundResultCall, AnimCallPlaySound)
REGISTER_COMPONENT(PKResultCall)
REGISTER_ACTION(PKResultCall, AnimCallPlaySoundStamps)
REGISTER_ACTION(PKResultCall, AnimCallPlaySoundWin)
REGISTER_ACTION(PKResultCall, AnimCallPlaySoundDefeat)
REGISTER_COMPONENT(PkCharacter)
REGISTER_COMPONENT(PKRoundResultAnim)
REGISTER_COMPONENT(PKNextRoundAnim)

namespace {

// In the order of the event types, shifted by one: type 1 is at index 0 and the unknown event at
// index 3.
constexpr const char* kEventIcons[] = {"event_business", "event_negotiate", "event_manage", "event_unknown"};
constexpr const char* kRoundTitles[] = {"UI_PK_Round1", "UI_PK_Round2", "UI_PK_Round3", "UI_PK_Round4",
                                        "UI_PK_Round5"};
// The clip names below are both played and reported by Need(), so each panel waits on the clips it
// really starts.
constexpr const char* kWinClip = "Subbranch_Manager_PK_Win";
constexpr const char* kLoseClip = "Subbranch_Manager_PK_Lose";
constexpr const char* kTitleClip = "Subbranch_Manager_PK_StageTitle_Enter";
constexpr const char* kMatchPointClip = "Subbranch_Manager_PK_StageTitle_Enter_MatchPoint";
constexpr const char* kRelayEvent = "EventCall";
/// The figures stand on their podiums at this scale, the player's mirrored to face the rival.
constexpr float kFigureScale = 160;
/// A bar is full at this value.
constexpr float kFullBar = 100;

} // namespace

const char* PKEventIcon(int type) {
    return type >= 1 && type <= 4 ? kEventIcons[type - 1] : kEventIcons[3];
}

// ---- clip events

void PKRoundResultCall::AnimEnd() {
    // Moved out first: the call may start the next clip, which sets a new one.
    Callback<> call = std::move(onCallBack);
    // A moved-from Callback need not be empty, so it is cleared explicitly. Clearing after the
    // call would wipe a handler that the call has just set.
    onCallBack = {};
    call();
}

void PKRoundResultCall::AnimCallPlaySound() {
    MAudioManager::Instance().PlaySound("SoundEffect_ChuChang");
}

void PKResultCall::AnimCallPlaySoundStamps() {
    MAudioManager::Instance().PlaySound("SoundEffect_Gaizhang");
}

void PKResultCall::AnimCallPlaySoundWin() {
    MAudioManager::Instance().PlaySound("SoundEffect_TrophyLift");
}

void PKResultCall::AnimCallPlaySoundDefeat() {
    MAudioManager::Instance().PlaySound("SoundEffect_MiniGames_Failure");
}

// ---- a fighter

void PkCharacter::ShowCharacter(const PKShopMemberInfo& fighter, bool isShow, bool isEnemy) {
    // Clear() may have hidden the card since it was last shown.
    GetNode().SetActive(true);
    const std::array<int, 3> values{fighter.Business, fighter.Negotiate, fighter.Management};
    // Managers are named in the colour of their rank, the rival's as the player's.
    m_UserName->SetText(isShow ? SubbranchShopManagerLooks::ColouredName(fighter.name, fighter.rank) : "???");
    // The level is passed as text, so the question marks fit the same format as a real level.
    m_Level->SetText(
        Format(ToLanguage("UI_Manager_Level_Format1"), isShow ? fighter.lv : std::string("???")));
    m_Rank_icon->SetSprite(isShow ? SubbranchShopManagerLooks::NearestRankSprite(fighter.rank) : "rank_0");
    for (std::size_t i = 0; i < m_Values.size() && i < values.size(); ++i) {
        m_Values[i]->SetText(isShow ? std::to_string(values[i]) : "???");
        // A value of 50 fills half the bar. A value of 2 is raised from 0.02 to 0.04 so a sliver
        // stays visible, and 130 is cut to a full bar. A hidden rival's bar is empty.
        if (i < m_Bars.size())
            m_Bars[i]->SetFill(isShow ? std::clamp(static_cast<float>(values[i]) / kFullBar, 0.04f, 1.f) : 0);
    }
    // Puts out the row lit in the last round, so a caller that wants one lit must call Highlight()
    // after this method.
    Highlight(0);
    m_EnemtyDefaultImg->SetActive(!isShow);
    m_Character_Slot->SetActive(isShow);
    // The figure is rebuilt only when the prefab changes. A hidden rival leaves the old figure in
    // its inactive slot.
    if (isShow && m_ShownPrefab != fighter.prefabName) {
        for (const Ref<Node>& child : m_Character_Slot->GetChildren())
            child->DestroyNow();
        // Set again only once a template is found, so after a failed lookup the next call tries
        // again instead of taking the empty slot for a finished figure.
        m_ShownPrefab.clear();
        if (const Template* look = App::Get<Assets>().FindTemplate(fighter.prefabName)) {
            look->Instantiate(m_Character_Slot);
            m_ShownPrefab = fighter.prefabName;
        }
    }
    // The rival faces left as every look does; the player's figure turns to face him.
    m_Character_Slot->SetScale(Vec2(isEnemy ? kFigureScale : -kFigureScale, kFigureScale));
    if (m_Animtor)
        m_Animtor->PlayFromStart("Subbranch_Manager_PK_Character_Enter");
}

// Row 0 belongs to type 1. A type without a row, such as an undrawn unknown event, puts them all
// out.
void PkCharacter::Highlight(int type) {
    for (std::size_t i = 0; i < m_Rows.size(); ++i)
        m_Rows[i]->SetActive(static_cast<int>(i) + 1 == type);
}

// Keeps the figure and its prefab name, so showing the same fighter again needs no new instance.
void PkCharacter::Clear() {
    GetNode().SetActive(false);
}

// ---- the round's result and the next title

void PKRoundResultAnim::ShowBattelResult(const std::string& userName, const std::string& enemyName,
                                         const PKRoundResult& result, Callback<> action) {
    GetNode().SetActive(true);
    // Set before the clip starts. The action runs outside the check on self, so the duel goes on
    // even if this panel is gone, and the panel is hidden first so that an action which shows it
    // again isn't undone.
    m_AnimEndCall->onCallBack = Callback<>::Unowned([self = Ref<PKRoundResultAnim>(this), action] {
        if (self)
            self->GetNode().SetActive(false);
        action();
    });
    // Both sides show one icon because a round compares the same attribute; for an unknown event,
    // result.type is the one already drawn.
    m_UserEventImg->SetSprite(PKEventIcon(result.type));
    m_EnemyEventImg->SetSprite(PKEventIcon(result.type));
    m_UserEventValue->SetText(std::to_string(result.userScore));
    m_EnemyEventValue->SetText(std::to_string(result.enemyScore));
    m_UserName->SetText(userName);
    m_EnemyName->SetText(enemyName);
    m_Burst->SetSprite(result.ret ? "result_win" : "result_lose");
    m_BurstText->SetText(ToLanguage(result.ret ? "UI_PK_RoundWin" : "UI_PK_RoundLose"));
    m_Animator->PlayFromStart(result.ret ? kWinClip : kLoseClip);
}

PKClipNeed PKRoundResultAnim::Need() const {
    return {m_Animator, {kWinClip, kLoseClip}, PKRoundResultCall::kAnimEnd};
}

void PKNextRoundAnim::OnBuilt() {
    GameBase::OnBuilt();
    // Attached once, when the panel is built; each title only replaces EndCall. That is a member,
    // so once the panel is gone there is no call left to run.
    eventCall->OnCall = Callback<>::Unowned([self = Ref<PKNextRoundAnim>(this)] {
        if (!self)
            return;
        self->GetNode().SetActive(false);
        // Moved out and cleared before it runs, because the call may show another title and store
        // a new EndCall.
        Callback<> call = std::move(self->EndCall);
        self->EndCall = {};
        call();
    });
}

void PKNextRoundAnim::ShowNextRoundAnim(int index, bool isMatchPoint, Callback<> endCall) {
    // Replaces a callback that hasn't run yet, so a title shown over an unfinished one drops the
    // earlier call.
    EndCall = std::move(endCall);
    GetNode().SetActive(true);
    // The index counts from 0, so 1 shows the title of round 2; the clamp keeps it inside the five
    // titles. A match point shows its own text instead of the round number.
    m_RoundText->SetText(
        ToLanguage(isMatchPoint ? "UI_PK_MatchPoint" : kRoundTitles[std::clamp(index, 0, 4)]));
    m_Animator->PlayFromStart(isMatchPoint ? kMatchPointClip : kTitleClip);
}

PKClipNeed PKNextRoundAnim::Need() const {
    return {m_Animator, {kTitleClip, kMatchPointClip}, kRelayEvent};
}

} // namespace quorin
