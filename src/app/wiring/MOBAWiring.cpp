/*
 * Connects the esports matches and their ladder to the popup queue, the wing links, the tutorial
 * jumps and the mission counters. Popups ask through PopQueueHold whether a match holds the hall,
 * and other code asks through MobaMatchState whether one is being played. The ladder's link, its
 * two jumps and its two mission counts all go by the model's lock and the ladder's completion
 * event.
 */
#include "app/wiring/Wiring.h"
#include "core/events/EventArgs.h"
#include "core/text/Conversions.h"
#include "engine/base/App.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/ladder/MOBALadderController.h"
#include "esports/moba/ladder/Pop_MOBALadder.h"
#include "esports/moba/model/MOBAModel.h"
#include "guide/hints/TutorialHelper.h"
#include "guide/missions/ActionCounting.h"
#include "hall/floor/DropAwardNode.h"
#include "save/GameDataManager.h"
#include "save/records/esports/MOBAUserData.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/PopQueueHold.h"
#include "ui/wings/WingLinks.h"

#include <memory>

namespace quorin {
namespace {

class MatchOnScreen final : public MobaMatchState {
    bool IsPlaying() const override { return MOBAController::Instance().IsPlaying(); }
};

// Asks a different question from MatchOnScreen: whether the hall is held, not whether a match is
// being played.
bool MatchFillsTheScreen() {
    return MOBAController::Instance().HoldsTheHall();
}

void OpenLadder() {
    MOBALadderController::Instance().OpenLadderSelectPop();
}

/// The ladder's missions lead to its popup and point at the first challenge.
void JumpToLadder(const TutorialMissionCfg&) {
    // While the ladder is locked the jump neither opens the popup nor points at anything.
    if (!MOBAModel::IsUnlock())
        return;
    OpenLadder();
    TutorialHelper::PointSoonAt([] {
        const auto ladder = PopManager::Instance().GetActive<Pop_MOBALadder>(PopName::Pop_MOBALadder);
        // An empty Ref while the popup is not active or has no challenge button yet.
        const Ref<UIButton> button = ladder ? ladder->LadderChoose()->GetFirstChallengeButton() : nullptr;
        return button ? Ref<Node>(&button->GetNode()) : Ref<Node>();
    });
}

REGISTER_MISSION_COUNT(Competition, [](const ActionCounting& count) {
    count.CountEach<OnESportsMatchCompleteArgs>(MEventType::OnESportsMatchComplete);
})
REGISTER_MISSION_COUNT(GetChampion, [](const ActionCounting& count) {
    // Counts a match only if it completed the whole tournament and that tournament is the one the
    // target names. The id is copied into the filter, which outlives this call.
    count.CountEachIf<OnESportsMatchCompleteArgs>(
        MEventType::OnESportsMatchComplete,
        [id = count.Target()](const auto& match) { return match.IsCompleteAll && match.MatchID == id; });
})
REGISTER_MISSION_COUNT(LadderComplete_Any, [](const ActionCounting& count) {
    count.CountEach(MEventType::OnMOBALadderComplete_NoArgs);
})
REGISTER_MISSION_COUNT(LadderRankGreater, [](const ActionCounting& count) {
    // Compares the best ranking, where a smaller number is better: with a target of 10, a best of
    // 10 or 3 passes and 11 does not. The target is converted once, when the condition is built.
    count.CountWhileTrue(MEventType::OnMOBALadderComplete_NoArgs, [rank = ToInt(count.Target())] {
        return GameDataManager::MOBAUserData().bestRanking <= rank;
    });
})

// The hall's match button leads to the tournaments; the ladder's button opens with its tournament.
void WireMOBAMatches() {
    App::Provide<MobaMatchState>(std::make_shared<MatchOnScreen>());
    // Added without a name filter, unlike the esports wing's hold, which passes one.
    PopQueueHold::Instance().Add(&MatchFillsTheScreen);
    WingLinks::Register(WingLink::ESportsMatch,
                        {.open = Callback<>::Unowned([] { MOBAController::Instance().OpenSelectPop(); })});
    // A ladder link that is already registered is kept, so this one is only the fallback.
    if (!WingLinks::Has(WingLink::MOBALadder))
        WingLinks::Register(WingLink::MOBALadder, {.open = Callback<>::Unowned([] { OpenLadder(); }),
                                                   .isUnlocked = [] { return MOBAModel::IsUnlock(); }});
    TutorialHelper::AddJump(ActionConditionTypeEnum::LadderComplete_Any, JumpToLadder);
    TutorialHelper::AddJump(ActionConditionTypeEnum::LadderRankGreater, JumpToLadder);
}

} // namespace

REGISTER_WIRING(Ports, WireMOBAMatches)

} // namespace quorin
