/*
 * Defines samples for the computer parts' popups and for the repair popup. The part samples share
 * UpgradeSomeParts, which raises some levels in the save, refreshes the score and clears the
 * notifications before a popup opens. The repair sample prepares the staff record instead. Popups
 * that show one part or one type of part are opened first and told which one afterwards.
 */
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"

#include "core/base/ISetData.h"
#include "economy/goods/GoodsBagUtility.h"
#include "hall/hardware/PCRunScoreController.h"
#include "save/GameDataManager.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "screens/hardware/StackPop_GetNewPcComponent.h"
#include "screens/hardware/StackPop_HasGetNewComponentPanel.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/messages/UINotification.h"

namespace quorin {
namespace {

/// A cafe of some size whose parts are of mixed ages, after a benchmark.
void UpgradeSomeParts() {
    // Added and not set, so the cafe has 300 members more than the save held.
    GoodsBagUtility::VIP().Add(300);
    PcComponentUserData& parts = GameDataManager::PcComponentUserData();
    // The levels are written straight into the records, without a purchase. Parts not named here
    // keep the level they had, which gives the mixture.
    parts.Find(PCComponentTypeEnum::CPU)->Level = 3;
    parts.Find(PCComponentTypeEnum::GPU)->Level = 2;
    parts.Find(PCComponentTypeEnum::Disk)->Level = 2;
    // The benchmark comes after the levels so that it counts the new ones.
    PCRunScoreController::Instance().UpdateScore();
    // The members bring news of games, which would cover the screen.
    UIManager::Instance().GetNotification()->ClearnAll(true);
}

const ScreenSample kUpgradesSample("Pop_PCLevelUp", [](GameDriver&) {
    UpgradeSomeParts();
    PopManager::Instance().Open(PopName::Pop_PCLevelUp);
});

const ScreenSample kModelsSample("StackPop_GetNewPcComponent", [](GameDriver&) {
    UpgradeSomeParts();
    const auto models = StackPopManager::Instance().Open<StackPop_GetNewPcComponent>(
        StackPopEnum::StackPop_GetNewPcComponent);
    models->SetData(PCComponentTypeEnum::CPU);
});

const ScreenSample kModelInfoSample("StackPop_PcComponentInfo", [](GameDriver&) {
    UpgradeSomeParts();
    // Short of coins by so little that the advert is offered too.
    GoodsBagUtility::Coin().Set(1000, MathOperator::SetValue);
    // Chips and pieces are added to what is there, while coins are set to an exact amount, because
    // the advert depends on a narrow shortfall of coins.
    GoodsBagUtility::Chip().Add(20);
    GoodsBagUtility::GetGoods("item2001").Add(1);
    // The popup is reached through ISetData, so its own type isn't needed here. The helper leaves
    // the CPU at level 3, and the model shown has the next number, 4.
    StackPopManager::Instance()
        .Open<ISetData>(StackPopEnum::StackPop_PcComponentInfo)
        ->SetID("component_CPU_4");
});

const ScreenSample kNewPartSample("StackPop_HasGetNewComponentPanel", [](GameDriver&) {
    UpgradeSomeParts();
    // The model's number, 3, agrees with the CPU level that the helper sets.
    StackPopManager::Instance()
        .Open<StackPop_HasGetNewComponentPanel>(StackPopEnum::StackPop_HasGetNewComponentPanel)
        ->Show("component_CPU_3");
});

const ScreenSample kRankingSample("StackPop_RankingList", [](GameDriver&) {
    UpgradeSomeParts();
    StackPopManager::Instance().Open(StackPopEnum::StackPop_RankingList);
});

/// The repairman is hired, and has one repair left of three.
const ScreenSample kRepairSample("Pop_ReparePC", [](GameDriver&) {
    StaffUserData& staff = GameDataManager::StaffUserData();
    // Without a record for the repairman the hiring is skipped, but the repairs are still set and
    // the popup still opens.
    if (StaffUserDataArgs* repairman = staff.Find(StaffModel::kRepairmanID))
        repairman->IsPurchased = true;
    staff.xiuligong.SetCurrentValue(1);
    PopManager::Instance().Open(PopName::Pop_ReparePC);
});

} // namespace
} // namespace quorin
