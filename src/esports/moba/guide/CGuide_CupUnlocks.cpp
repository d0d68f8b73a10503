#include "esports/moba/guide/CGuide_CupUnlocks.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "esports/moba/popups/Pop_ESportsSelectMatch.h"
#include "guide/manager/GuideManager.h"
#include "guide/tutorials/HudControls.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "screens/buttons/WingButtons.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(CGuide_CityOpen)

namespace {

constexpr float kCityOpenStepSeconds = 0.5f;

/// The first cup is won and the City Open not yet begun: the moment is still owed.
bool CityOpenIsNew() {
    const ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    return record.MatchIsWin(CGuide_CityOpen::kFirstCup) && !record.MatchIsWin(CGuide_CityOpen::kCityOpen) &&
           record.ExcutingMatcheID_ != CGuide_CityOpen::kCityOpen;
}

void RequestCityOpen() {
    if (CityOpenIsNew() && !GuideManager::Instance().HasGuide(GuideGroupType::ESportsCityOpen))
        RequestGuideAt<FuncButton_Match>(GuideGroupType::ESportsCityOpen);
}

} // namespace

void CGuide_CityOpen::OnEnable() {
    BaseGuidePoint::OnEnable();
    // Every time: a match closes the hall, which disables the point and drops its listeners, and the final
    // is won while it is so. The hall's return, or the next start, asks for the moment if it is owed.
    MEventCentre::AddListener(MEventType::OnESportsMatchComplete, this, &CGuide_CityOpen::OnMatchComplete);
    RequestCityOpen();
}

void CGuide_CityOpen::OnMatchComplete(const OnESportsMatchCompleteArgs& args) {
    if (args.IsCompleteAll && args.MatchID == kFirstCup)
        RequestCityOpen();
}

Routine CGuide_CityOpen::OnStartGuide_Loop() {
    co_await WaitUntil([] { return static_cast<bool>(ButtonOf<FuncButton_Match>()); });
    co_await IWaitUntilClickButton(ButtonOf<FuncButton_Match>(), "cguide_1405");
    co_await WaitSeconds(kCityOpenStepSeconds);
    co_await IMakeWayFor(PopName::Pop_ESportsSelectMatch);
    // The choice opens at the first tournament not yet won, which is the City Open now.
    const auto select = OpenPop(PopName::Pop_ESportsSelectMatch).As<Pop_ESportsSelectMatch>();
    const Ref<ESportsSelectMatch_PagePrefab> page = select ? select->Find(kCityOpen) : nullptr;
    if (page && CityOpenIsNew())
        co_await IWaitUntilClickButton(Ref<UIButton>(&page->GetButton()->GetButton()), "cguide_1406");
    SetNext();
}

} // namespace quorin
