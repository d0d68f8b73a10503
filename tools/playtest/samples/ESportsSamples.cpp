/*
 * Defines samples for the esports wing's popups: building an area, training, choosing a member,
 * the team, one member and a new sponsor. They all begin with OpenWing, which opens the wing in
 * the save and starts one training, and then adjust balances where a popup depends on them. Popups
 * that lie on top of another are opened after the lower one has appeared.
 */
#include "economy/goods/GoodsBagUtility.h"
#include "esports/operations/ESportsTrainOperations.h"
#include "esports/popups/Pop_ESports_AreaAndTeamMember.h"
#include "esports/popups/Pop_ESports_Train.h"
#include "esports/popups/Pop_NewSponsor.h"
#include "esports/popups/StackPop_ESports_AreaBuild.h"
#include "esports/popups/StackPop_ESports_MemberInfo.h"
#include "esports/popups/StackPop_ESports_Train_SelectMember.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsUserData.h"

namespace quorin {
namespace {

/// An open wing with its replay corner built and a member training in it.
void OpenWing() {
    ESportsUserData& wing = GameDataManager::ESportsUserData();
    wing.SetIsUnlock(true);
    wing.ReplaceArea("area_Replay_1");
    GoodsBagUtility::GetGoods("item1001").Set(3, MathOperator::SetValue);
    // Member 1002 trains in the replay area, so the area and the three pieces of item1001 are in
    // place before the training starts.
    SetESportsMemberTrainOperation("esports_teamMember_1002", ESportsAreaTypeEnum::ReplayArea).StartTrain();
}

const ScreenSample kAreaBuildSample("StackPop_ESports_AreaBuild", [](GameDriver&) {
    OpenWing();
    // Short of coins by so little that the advert is offered beside the price.
    GoodsBagUtility::VIP().Set(700, MathOperator::SetValue);
    // SetValue makes the balance exact, which the narrow shortfall needs; an added amount would
    // depend on what the save held.
    GoodsBagUtility::Coin().Set(7000, MathOperator::SetValue);
    StackPop_ESports_AreaBuild::Open(ESportsAreaTypeEnum::TacticArea);
});

const ScreenSample kTrainSample("Pop_ESports_Train", [](GameDriver&) {
    OpenWing();
    // The replay area is the one where OpenWing has put a member to work, so the popup meets a
    // training under way.
    Pop_ESports_Train::Open(ESportsAreaTypeEnum::ReplayArea);
});

const ScreenSample kSelectMemberSample("StackPop_ESports_Train_SelectMember", [](GameDriver& game) {
    OpenWing();
    // OpenWing starts no training in the tactic area, so this one is used for choosing a member.
    Pop_ESports_Train::Open(ESportsAreaTypeEnum::TacticArea);
    // The list of members goes on top of the training popup, so it waits until that popup is on
    // the screen.
    game.Until("Pop_ESports_Train");
    StackPop_ESports_Train_SelectMember::Open(ESportsAreaTypeEnum::TacticArea);
});

const ScreenSample kTeamSample("Pop_ESports_AreaAndTeamMember", [](GameDriver&) {
    OpenWing();
    Pop_ESports_AreaAndTeamMember::Open(Pop_ESports_AreaAndTeamMember::Page::Members);
});

const ScreenSample kMemberSample("StackPop_ESports_MemberInfo", [](GameDriver& game) {
    OpenWing();
    Pop_ESports_AreaAndTeamMember::Open(Pop_ESports_AreaAndTeamMember::Page::Members);
    game.Until("Pop_ESports_AreaAndTeamMember");
    // Set before the member's popup opens, so that it finds 35 there from the start.
    GoodsBagUtility::Exp().Set(35, MathOperator::SetValue);
    // This is not the member in training, who is 1002.
    StackPop_ESports_MemberInfo::Open("esports_teamMember_1001");
});

const ScreenSample kSponsorSample("Pop_NewSponsor", [](GameDriver&) {
    OpenWing();
    Pop_NewSponsor::Open();
});

} // namespace
} // namespace quorin
