/*
 * Two guide points teach the ladder in sequence. The first leads to the first challenge once the
 * ladder's cup is in the history, and can be asked for by the end of the match, by the wing
 * gaining focus or by its own enabling. The second waits for a match view to close after the first
 * guide is held, then leads to a rune's level-up. They share the analytics missions: the first
 * starts one that the second completes.
 */
#include "esports/moba/ladder/CGuide_MOBALadder.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/ladder/MOBALadderController.h"
#include "esports/moba/ladder/MOBALadderStackPops.h"
#include "esports/moba/ladder/Pop_MOBALadder.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/wing/ESportsSceneNode.h"
#include "guide/manager/GuideManager.h"
#include "guide/tutorials/HudControls.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "screens/buttons/WingButtons.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(CGuide_MOBALadder)
REGISTER_COMPONENT(CGuide_MOBADebris)

using MStatisticsEnum::Main;

namespace {

constexpr float kStepSeconds = 0.5f;

} // namespace

void CGuide_MOBALadder::OnEnable() {
    BaseGuidePoint::OnEnable();
    // Every time: a match closes the hall and so disables the point, which drops its listeners, and the
    // cup's final is won while it is disabled. So the hall's return asks too, once the cup is won.
    MEventCentre::AddListener(MEventType::OnESportsMatchComplete, this, &CGuide_MOBALadder::OnMatchComplete);
    // Without a wing there is no focus hook from this enabling, but the event listener above and
    // the check below still work.
    if (const Ref<ESportsSceneNode> wing = ESportsSceneNode::GetInstance())
        wing->onFocus = {this, &CGuide_MOBALadder::OnWingFocus};
    if (!GuideManager::Instance().HasGuide(GuideGroupType::MOBA_Ladder) &&
        GameDataManager::ESportsMatchUserData().FindHistory(MOBAModel::kLadderTournament))
        RequestGuideAt<FuncButton_MOBALadder>(GuideGroupType::MOBA_Ladder);
}

void CGuide_MOBALadder::OnMatchComplete(const OnESportsMatchCompleteArgs& args) {
    // Both conditions are needed: a part of the cup, or the whole of another tournament, asks for
    // nothing.
    if (args.IsCompleteAll && args.MatchID == MOBAModel::kLadderTournament)
        RequestGuideAt<FuncButton_MOBALadder>(GuideGroupType::MOBA_Ladder);
}

// Repeats the check of OnEnable at the wing's focus, for a cup won while this point could not hear
// of it. HasGuide keeps a guide that is already held from being asked for again.
void CGuide_MOBALadder::OnWingFocus() {
    if (!GuideManager::Instance().HasGuide(GuideGroupType::MOBA_Ladder) &&
        GameDataManager::ESportsMatchUserData().FindHistory(MOBAModel::kLadderTournament))
        CGuideHelper::CheckAndReadyToGuide(GuideGroupType::MOBA_Ladder, true);
}

Routine CGuide_MOBALadder::OnStartGuide_Loop() {
    // The day's record is reset before the ladder model is initialised, so the initialisation runs
    // after the reset and not on the counts from before it.
    GameDataManager::DailyUserData().DailyESportsMatch_.ResetMobaUserData();
    MOBAController::Instance().Ladder().MInitModel();
    MStatistics::OnMission_Main_Start(Main::天梯赛引导1);
    // ButtonOf gives an empty reference while the button is not there, and the click step needs a
    // real one, so the routine waits for it first.
    co_await WaitUntil([] { return static_cast<bool>(ButtonOf<FuncButton_MOBALadder>()); });
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_MOBALadder>(), "cguide_2201");
    co_await WaitSeconds(kStepSeconds);
    co_await IMakeWayFor(PopName::Pop_MOBALadder);
    // When the popup does not open, the challenge step is left out and the guide still goes on to
    // SetNext.
    if (const Ref<Pop_MOBALadder> ladder = OpenPop(PopName::Pop_MOBALadder).As<Pop_MOBALadder>()) {
        ladder->LadderChoose()->Focus();
        co_await IWaitUntilClickButton(ladder->LadderChoose()->GetFirstChallengeButton(), "cguide_2202");
    }
    co_await WaitSeconds(kStepSeconds);
    SetNext();
}

void CGuide_MOBADebris::OnEnable() {
    BaseGuidePoint::OnEnable();
    // std::exchange sets the flag and returns its old value: the first enabling reads false and
    // subscribes, later ones read true and leave. One point therefore adds itself to
    // onCloseGameView once, however often it is enabled.
    if (std::exchange(m_Subscribed, true))
        return;
    MOBAController::Instance().onCloseGameView.Add(this, &CGuide_MOBADebris::OnGameViewClosed);
}

void CGuide_MOBADebris::OnGameViewClosed() {
    // The rune lesson needs the ladder unlocked and the challenge lesson already held, which keeps
    // the two guides in order.
    if (MOBAModel::IsUnlock() && GuideManager::Instance().HasGuide(GuideGroupType::MOBA_Ladder))
        CGuideHelper::CheckAndReadyToGuide(GuideGroupType::MOBA_Debrise, true);
}

Routine CGuide_MOBADebris::OnStartGuide_Loop() {
    // Completes the mission that CGuide_MOBALadder started, so that mission spans the first guide
    // and the match after it.
    MStatistics::OnMission_Main_Complete(Main::天梯赛引导1);
    MStatistics::OnMission_Main_Start(Main::天梯赛引导2);
    co_await WaitUntil([] { return static_cast<bool>(ButtonOf<FuncButton_MOBALadder>()); });
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_MOBALadder>(), "cguide_2301");
    co_await WaitSeconds(kStepSeconds);
    co_await IMakeWayFor(PopName::Pop_MOBALadder);
    const Ref<Pop_MOBALadder> ladder = OpenPop(PopName::Pop_MOBALadder).As<Pop_MOBALadder>();
    // Without the popup the rune steps are left out, but the closing line and the analytics below
    // still run, so the chain of missions is not broken.
    if (ladder) {
        co_await IWaitUntilClickToggle(ladder->RuneTag(), "cguide_2302");
        co_await WaitSeconds(kStepSeconds);
        const Ref<MOBARuneView> runes = ladder->MOBARuneView();
        // A missing rune view becomes an empty button reference here, as calling Operation() on it
        // would dereference null.
        co_await IWaitUntilClickButton(runes ? runes->Operation()->Button() : Ref<UIButton>(), "cguide_2303");
        co_await WaitSeconds(kStepSeconds);
        // Only a level-up that the bag can pay is asked for; otherwise she says where the dust comes from.
        if (const auto rune =
                StackPopManager::Instance().GetInstance<StackPop_MOBARune>(StackPopEnum::StackPop_MOBARune)) {
            // The check names operation because that is the rune whose card was tapped just above.
            if (MOBALadderController::CanLevelUpRune(MOBARuneEnum::operation))
                co_await IWaitUntilClickButton(Ref<UIButton>(&rune->PurchaseButton()->GetButton()),
                                               "cguide_2304");
            else
                co_await IWaitUntilMakeSure(Ref<Node>(rune->PurchaseButton()->GetNode()), "cguide_2306");
        }
        co_await WaitSeconds(kStepSeconds);
    }
    co_await IShowCharacterIfNeed("cguide_2305");
    MStatistics::OnMission_Main_Complete(Main::天梯赛引导2);
    MStatistics::OnMission_Main_Start(Main::天梯赛排名进入前40000);
    SetNext();
}

} // namespace quorin
