/*
 * Holds two tutorials on the PC upgrade screen: the first starts when the upgrades unlock, the
 * second when the chips suffice for a better CPU. Both go from screen to screen by having the
 * player click, then fetch the screen that the click should have opened and test it before
 * pointing into it. If a screen they cannot do without is missing, they call SetNext and stop. The
 * first one's last report names the step with which the second one's first report begins.
 */
#include "guide/tutorials/HardwareGuides.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/scene/Register.h"
#include "guide/manager/GuideMask.h"
#include "guide/tutorials/HudControls.h"
#include "hall/hardware/PCComponentController.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/progress/PcComponentUserData.h"
#include "screens/buttons/FuncButton_PCLevelUp.h"
#include "screens/hardware/PCComponentBoards.h"
#include "screens/hardware/PCComponentRect.h"
#include "screens/hardware/Pop_PCLevelUp.h"
#include "screens/hardware/StackPop_GetNewPcComponent.h"
#include "screens/hardware/StackPop_PcComponentInfo.h"
#include "screens/hardware/StackPop_RunScore.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/wings/WingLinks.h"

#include <memory>

namespace quorin {

REGISTER_COMPONENT(CGuide_Hardware)
REGISTER_COMPONENT(CGuide_Hardware2)

using MStatisticsEnum::Fresh;
using MStatisticsEnum::Main;

namespace {

constexpr int kChipsForTheSecondCPU = 10;

/// A screen that did not come up ends the tutorial, which would otherwise hold the player under the mask.
bool IsShown(const Ref<Pop_PCLevelUp>& upgrades) {
    // Being found is not enough: the popup must also be open, or there would be nothing on the
    // screen to click.
    return upgrades && upgrades->IsOpening();
}

} // namespace

void CGuide_Hardware::OnEnable() {
    BaseGuidePoint::OnEnable();
    PCComponentController::Instance().onUnlockFunc.Add(this, &CGuide_Hardware::OnUnlockFunc);
}

void CGuide_Hardware::OnDisable() {
    BaseGuidePoint::OnDisable();
    // The handler was added to the controller's own event, so it has to be taken off here. If it
    // stayed, a point enabled again would be registered twice.
    PCComponentController::Instance().onUnlockFunc.RemoveAllOf(this);
}

void CGuide_Hardware::OnUnlockFunc() {
    RequestGuideAt<FuncButton_PCLevelUp>(GuideGroupType::Hardware);
}

Routine CGuide_Hardware::OnStartGuide_Loop() {
    // A run cut short at the dig's step leaves its place behind.
    SetTipPlace(TipPlace::Usual);
    MStatistics::OnLevel(MStatisticsEnum::TalkingDataLevel::开始硬件引导);
    MStatistics::OnMission_Main_Complete(Main::硬件功能);
    MStatistics::OnMission_Main_Start(Main::参加县内比赛);
    MStatistics::OnMission_Fresh_Start(Fresh::开始硬件引导1);
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_PCLevelUp>(), "cguide_1201");
    co_await IMakeWayFor(PopName::Pop_PCLevelUp);

    ReportStep(Fresh::开始硬件引导1, Fresh::性能跑分);
    const auto upgrades = PopManager::Instance().GetActive<Pop_PCLevelUp>(PopName::Pop_PCLevelUp);
    if (!IsShown(upgrades)) {
        SetNext();
        co_return;
    }
    co_await IWaitUntilClickButton(upgrades->GetRunScoreButton(), "cguide_1202");

    ReportStep(Fresh::性能跑分, Fresh::淘硬件);
    const auto benchmark =
        StackPopManager::Instance().GetInstance<StackPop_RunScore>(StackPopEnum::StackPop_RunScore);
    // Unlike the upgrade screen, the benchmark may be missing without ending the tutorial: its
    // step is skipped and the dig still follows.
    if (benchmark) {
        // The flag is shared and not a plain local because the handler may outlive this coroutine.
        // If the run is cut short during the wait, the benchmark can still finish and write to a
        // flag that exists.
        const auto isComplete = std::make_shared<bool>(false);
        benchmark->onRunscoreComplete.Add(this, [isComplete] { *isComplete = true; });
        // The benchmark is worth watching unshaded.
        Mask().ToggleMaskColor(true);
        co_await WaitUntil([isComplete] { return *isComplete; });
        // Taken off once it has served, so later benchmarks on the same popup do not call it
        // again.
        benchmark->onRunscoreComplete.RemoveAllOf(this);
        Mask().ToggleMaskColor(false);
        co_await IWaitUntilClickButton(benchmark->GetCloseButton(), "cguide_1203");
    }

    // The dig game comes with the mini-games; until then the tutorial ends with the benchmark.
    // Its button lies at the panel's foot under the parts' cards, where the usual place above would stand
    // over a card, two hands' length off: the hint stands as near it as the room allows.
    if (WingLinks::Has(WingLink::HardwareGame) && upgrades) {
        SetTipPlace(TipPlace::Nearest);
        co_await IWaitUntilClickButton(upgrades->_hardwareButtonEntry(), "cguide_1204");
        SetTipPlace(TipPlace::Usual);
    }
    SetNext();
}

// With 10 chips, a CPU at level 1 and the upgrades unlocked this is true; with 9 chips or a CPU at
// level 2 it is false. A save without a CPU record gives false as well, and the test for it has to
// stand before the level is read.
bool CGuide_Hardware2::IsDue(const OnBagGoodsItemCountChangedArgs& args) {
    const PcComponentUserDataArgs* cpu =
        GameDataManager::PcComponentUserData().Find(PCComponentTypeEnum::CPU);
    return args.goodsID == GoodsIDs::kChip && args.currentCount >= kChipsForTheSecondCPU && cpu &&
           cpu->Level <= 1 && PCComponentController::Instance().IsUnlock();
}

void CGuide_Hardware2::OnEnable() {
    BaseGuidePoint::OnEnable();
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              &CGuide_Hardware2::OnBagGoodsItemCountChanged);
}

void CGuide_Hardware2::OnBagGoodsItemCountChanged(const OnBagGoodsItemCountChangedArgs& args) {
    // Nothing is remembered here: each later change of the chips asks again for as long as the
    // conditions hold.
    if (IsDue(args))
        RequestGuideAt<FuncButton_PCLevelUp>(GuideGroupType::Hardware2);
}

Routine CGuide_Hardware2::OnStartGuide_Loop() {
    constexpr float kLookSeconds = 1;
    ReportStep(Fresh::淘硬件, Fresh::开始硬件引导2);
    // The HUD button may not be there yet, and ButtonOf would then give an empty control.
    co_await WaitUntil([] { return static_cast<bool>(FuncButton_PCLevelUp::Instance()); });
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_PCLevelUp>(), "cguide_1205");
    co_await IMakeWayFor(PopName::Pop_PCLevelUp);

    ReportStep(Fresh::开始硬件引导2, Fresh::购买新硬件);
    co_await WaitSeconds(kLookSeconds);
    const auto upgrades = PopManager::Instance().GetActive<Pop_PCLevelUp>(PopName::Pop_PCLevelUp);
    if (!IsShown(upgrades)) {
        SetNext();
        co_return;
    }
    co_await IWaitUntilClickButton(upgrades->GetRect(PCComponentTypeEnum::CPU).GetOpenNewPcComponent(),
                                   "cguide_1206");

    StackPopManager& stack = StackPopManager::Instance();
    const auto models =
        stack.GetInstance<StackPop_GetNewPcComponent>(StackPopEnum::StackPop_GetNewPcComponent);
    // Takes the first model that is still to be bought: if the second and third of the shown items
    // are in that state, the second is chosen. It stays empty if the list did not open or holds no
    // such model, and the tutorial ends.
    Ref<PCComponentRect> onOffer;
    if (models)
        for (const Ref<PcComponentDyncScrollViewItem>& item : models->GetShownItems())
            if (!onOffer && item->GetRect().state == PCComponentUIStateEnum::NeedBuy)
                onOffer = item->GetRect();
    if (!onOffer) {
        SetNext();
        co_return;
    }
    co_await IWaitUntilClickButton(onOffer->GetOpenComponentInfo(), "cguide_1207");

    const auto info = stack.GetInstance<StackPop_PcComponentInfo>(StackPopEnum::StackPop_PcComponentInfo);
    if (!info) {
        SetNext();
        co_return;
    }
    co_await IWaitUntilClickButton(info->GetButtonArea().GetPurchaseButton().GetButton(), "cguide_1208");
    // The purchase gets a frame to take effect before the test below asks whether this popup is
    // still on top.
    co_await WaitFrame();
    // A refused purchase leaves the popup open, with the reason on the screen: the player takes it from here.
    if (stack.HandingStackPop() == info) {
        SetNext();
        co_return;
    }
    // The step named second here is the one that CGuide_Outside names first in its own report, so
    // the chain goes on there.
    ReportStep(Fresh::购买新硬件, Fresh::完成门面升级引导);
    co_await WaitWhile([info] { return StackPopManager::Instance().HandingStackPop() == info; });
    co_await IShowCharacterIfNeed("cguide_1209");
    SetNext();
}

} // namespace quorin
