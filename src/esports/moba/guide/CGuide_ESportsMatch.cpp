/*
 * Runs the tutorial of the first tournament from the moment the tournament choice opens. A popup
 * event either starts the guide or, for a player who is already past it, marks it complete and
 * saves. The routine then leads through two clicks, hides the mask while the match is played, and
 * returns with a line that depends on the result. The tournament's id comes from the config row in
 * kConfig, both for the check and for finding the page.
 */
#include "esports/moba/guide/CGuide_ESportsMatch.h"

#include "core/events/MEventCentre.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/popups/Pop_ESportsInMatch.h"
#include "esports/moba/popups/Pop_ESportsSelectMatch.h"
#include "guide/manager/GuideDataModel.h"
#include "guide/manager/GuideManager.h"
#include "guide/manager/GuideMask.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopBase.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(CGuide_ESportsMatch)

using MStatisticsEnum::Fresh;

namespace {

constexpr const char* kConfig = "cguide_1401";
constexpr float kWatchSeconds = 3;
constexpr float kAfterMatchSeconds = 1;

} // namespace

void CGuide_ESportsMatch::OnEnable() {
    BaseGuidePoint::OnEnable();
    MEventCentre::AddListener(MEventType::OnPopStateChanged, this, &CGuide_ESportsMatch::OnPopStateChanged);
}

void CGuide_ESportsMatch::OnDisable() {
    MEventCentre::RemoveListener(this);
    BaseGuidePoint::OnDisable();
}

void CGuide_ESportsMatch::OnPopStateChanged(const OnPopStateChangedArgs& args) {
    if (args.changeState != OnPopStateChangedArgs::ChangeState::Open || !args.popInstance ||
        args.popInstance->GetPopName() != PopName::Pop_ESportsSelectMatch)
        return;
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    const std::string firstMatch = ValueOf(kConfig);
    // A player with this tournament in the history, or with a match under way, is past the lesson,
    // so the group is marked complete instead of started. Without a guide model nothing is marked,
    // and the next opening of the popup runs the same check again.
    if (record.FindHistory(firstMatch) || record.IsMatching()) {
        if (GuideDataModel* model = GuideManager::Instance().GetModel()) {
            model->SetGuideComplete(EnumName(GuideGroupType::ESportsMatch));
            GuideManager::Instance().SaveData();
        }
        return;
    }
    GuideManager::Instance().StartGuide(GuideGroupType::ESportsMatch);
}

Routine CGuide_ESportsMatch::OnStartGuide_Loop() {
    co_await WaitFrame();
    MStatistics::OnMission_Fresh_Start(Fresh::开始比赛引导);
    const auto select = OpenPop(PopName::Pop_ESportsSelectMatch).As<Pop_ESportsSelectMatch>();
    const Ref<ESportsSelectMatch_PagePrefab> page = select ? select->Find(ValueOf(kConfig)) : nullptr;
    if (page) {
        // A negative focus index is replaced by the first entry, while an index such as 2 is
        // selected as it is. This comes before the click step, which points at the page's button.
        select->Select(select->focusIndex() < 0 ? 0 : select->focusIndex());
        co_await IWaitUntilClickButton(Ref<UIButton>(&page->GetButton()->GetButton()), kConfig, 0);
    }
    co_await IMakeWayFor(PopName::Pop_ESportsInMatch);
    if (const auto inMatch = OpenPop(PopName::Pop_ESportsInMatch).As<Pop_ESportsInMatch>())
        co_await IWaitUntilClickButton(Ref<UIButton>(&inMatch->GetButton()->GetButton()), kConfig, 1, false);

    ReportStep(Fresh::开始比赛引导, Fresh::完成比赛);
    // The match is played without the mask; the tutorial only waits for its end.
    Mask().ToggleMaskColor(true);
    // The start is awaited before the end. Just after the click the match may not be playing yet,
    // and a wait for the end alone would then pass at once.
    co_await WaitUntil([] { return MOBAController::Instance().IsPlaying(); });
    Mask().ToggleMaskVisible(false);
    co_await WaitSeconds(kWatchSeconds);
    // If the match is already over when the pause above ends, this wait lets the routine straight
    // through.
    co_await WaitUntil([] { return !MOBAController::Instance().IsPlaying(); });
    MStatistics::OnMission_Fresh_Complete(Fresh::完成比赛);
    co_await WaitSeconds(kAfterMatchSeconds);
    // Both mask settings changed for the match are put back before the character speaks.
    Mask().ToggleMaskColor(false);
    Mask().ToggleMaskVisible(true);
    // After a defeat the guide says what lost it rather than cheer the match.
    co_await IShowCharacterIfNeed(
        MOBAController::Instance().model().GetIfBlueProgressBigger() ? "cguide_1404" : "cguide_1407");
    SetNext();
}

} // namespace quorin
