/*
 * Handles the buttons that lead into the wings, mostly by following a `WingLink`. What they show
 * is worked out from the save and the settings, then redrawn when a match or play-count event
 * arrives. The match and ladder buttons listen only while enabled, whereas the branch and VIP game
 * buttons subscribe once at start. Locks are judged afresh on each tap, so a stale icon cannot
 * decide where a tap leads.
 */
#include "screens/buttons/WingButtons.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

#include <algorithm>
#include <array>

namespace quorin {

REGISTER_COMPONENT(FuncButton_ESportsTeamManagement)
REGISTER_COMPONENT(FuncButton_Sponsor)
REGISTER_COMPONENT(FuncButton_VipRanking)
REGISTER_COMPONENT(FuncButton_Match)
REGISTER_COMPONENT(FuncButton_MOBALadder)
REGISTER_COMPONENT(FuncButton_Subbranch)
REGISTER_COMPONENT(FuncButton_VipChallengeGame)

void FuncButton_Match::OnEnable() {
    FuncButton::OnEnable();
    // The countdown gets a function rather than a number, so it can ask the save for the time that
    // remains.
    m_CDInfo->Init([] {
        return static_cast<float>(GameDataManager::ESportsMatchUserData().NextMatchCD_.GetCDTimeRemain());
    });
    // Events sent while the button was disabled were not heard, so the text is brought up to date
    // here.
    Refresh();
    MEventCentre::AddListener(MEventType::OnESportsMatchEnroll, this,
                              [this](const OnESportsMatchEnrollArgs&) { Refresh(); });
    MEventCentre::AddListener(MEventType::OnESportsMatchComplete, this,
                              [this](const OnESportsMatchCompleteArgs&) { Refresh(); });
}

void FuncButton_Match::OnDisable() {
    FuncButton::OnDisable();
    MEventCentre::RemoveListener(this);
}

void FuncButton_Match::Refresh() const {
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    const ESportsMatchCfg* match = GameDataManager::ESportsMatchCfgs().FindConfig(record.ExcutingMatcheID_);
    // An id without a table entry means no tournament is under way, and the button invites the
    // player to enroll.
    if (!match)
        return BtnText_->SetTextId(TextId("UI_FuncBtn_Match_Enroll"));
    // The stage is formatted first and then placed in the translated sentence: order 2 of 5
    // matches puts "2/5" there.
    const std::string stage = Format("{0}/{1}", record.GetOrderTimes(), match->MatchesCount());
    BtnText_->SetText(Format(ToLanguage("UI_FuncBtn_Match_Next"), stage));
}

void FuncButton_MOBALadder::OnClickButton() {
    if (WingLinks::IsUnlocked(WingLink::MOBALadder))
        WingLinks::Follow(WingLink::MOBALadder);
    else
        UIManager::ShowMessageCenter("Msg_CantUnlockMOBALadder");
}

void FuncButton_MOBALadder::OnEnable() {
    FuncButton::OnEnable();
    Refresh();
    // A completed match can change the ladder's lock, so the icon is checked again after each one.
    MEventCentre::AddListener(MEventType::OnESportsMatchComplete, this,
                              [this](const OnESportsMatchCompleteArgs&) { Refresh(); });
}

void FuncButton_MOBALadder::OnDisable() {
    FuncButton::OnDisable();
    MEventCentre::RemoveListener(this);
}

void FuncButton_MOBALadder::Refresh() const {
    m_ShowIfLocked->SetActive(!WingLinks::IsUnlocked(WingLink::MOBALadder));
}

void FuncButton_Subbranch::OnClickButton() {
    const std::string& matchID = GameDataManager::GameSetting().UnlockBranchCondition;
    // An unlocked branch leads on. Otherwise the message names the tournament to win, and if the
    // table has no such tournament the tap does nothing.
    if (IsUnlocked())
        WingLinks::Follow(WingLink::ChainStores);
    else if (const ESportsMatchCfg* match = GameDataManager::ESportsMatchCfgs().FindConfig(matchID))
        UIManager::ShowMessageCenter(
            Format(ToLanguage("UI_ButtonUnlockBranchStore"), ToLanguage(match->NameID)));
}

void FuncButton_Subbranch::OnStart() {
    FuncButton::OnStart();
    // Returning here also skips the listener below, so a hidden button does not follow the unlock
    // link later.
    if (GameLifecycle::isTapTapCheck())
        return GetNode().SetActive(false);

    m_LockImg->SetActive(!IsUnlocked());
    // For the rest of its life, since the button may be hidden when the tournament is won.
    MEventCentre::AddListener(
        MEventType::OnESportsMatchComplete, this, [this](const OnESportsMatchCompleteArgs& args) {
            // Both conditions count: a single stage of the right tournament is ignored, and so is
            // the full completion of another one.
            if (!args.IsCompleteAll || args.MatchID != GameDataManager::GameSetting().UnlockBranchCondition)
                return;
            WingLinks::Follow(WingLink::ChainStoresUnlocked);
            // Asks the save again instead of assuming the win, so the icon agrees with what
            // `OnClickButton` will decide.
            m_LockImg->SetActive(!IsUnlocked());
        });
}

// The one test behind the tap, the lock icon and the event handler.
bool FuncButton_Subbranch::IsUnlocked() {
    return GameDataManager::ESportsMatchUserData().MatchIsWin(
        GameDataManager::GameSetting().UnlockBranchCondition);
}

void FuncButton_VipChallengeGame::OnClickButton() {
    // With no plays left the tap leads to the way of adding plays instead of the game.
    const bool hasPlays = GameDataManager::VipRoomUserData().SurplusPlayGameNum > 0;
    WingLinks::Follow(hasPlays ? WingLink::VipGame : WingLink::VipGameAddPlays);
}

void FuncButton_VipChallengeGame::OnStart() {
    FuncButton::OnStart();
    // First: the countdown's first reading adds the plays that came due while the cafe was closed.
    EventCenter::AddEvent(this, VipRoomUserData::kPlaysChanged, &FuncButton_VipChallengeGame::Refresh);
    // Draws the count at once, since the event fires only on a change.
    Refresh();
    m_TimerTraceInfo->InitById(
        [] { return static_cast<float>(GameDataManager::VipRoomUserData().RecoverTimeRemain()); },
        "UI_PopHardwareAddGameTimes_CD_Format1");
}

void FuncButton_VipChallengeGame::OnDestroy() {
    // Pairs with `OnStart`, not with disabling, so the count stays current while the button is
    // hidden.
    EventCenter::RemoveEvent(this);
    FuncButton::OnDestroy();
}

void FuncButton_VipChallengeGame::Refresh() const {
    constexpr std::array kBarsThatAddAPlay{"VIPDec_Bar_1001", "VIPDec_Bar_1003", "VIPDec_Bar_1005",
                                           "VIPDec_Bar_1007"};
    // Each listed bar that the record has raises the maximum by one. With `VIPdefault` at 3 and
    // two of these bars, the maximum is 5, and four remaining plays show as "4/5".
    const auto bars = std::ranges::count_if(kBarsThatAddAPlay, [](const char* id) {
        return GameDataManager::HallDecorationUserData().HasDecoration(id);
    });
    m_ChallengeTimeText->SetText(Format("{0}/{1}", GameDataManager::VipRoomUserData().SurplusPlayGameNum,
                                        GameDataManager::GameSetting().VIPdefault + bars));
}

} // namespace quorin
