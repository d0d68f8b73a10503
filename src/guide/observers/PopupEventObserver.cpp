/*
 * Turns reached milestones into posters, shown one after another. `Init` pairs each configured row
 * with its saved record and starts a listener for each unfinished one. A listener that meets its
 * goal saves, detaches itself and hands its ID to `OnComp`, which queues it. A single coroutine
 * drains that queue whenever the hall is calm.
 */
#include "guide/observers/PopupEventObserver.h"

#include "core/text/Conversions.h"
#include "core/timers/CoroutineManager.h"
#include "engine/scene/Wait.h"
#include "guide/manager/GuideManager.h"
#include "guide/missions/BaseActionConditionObsever.h"
#include "save/GameDataManager.h"
#include "save/records/progress/PopupEventUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/UIManager.h"
#include "ui/views/GameViewManager.h"

namespace quorin {

namespace {

bool IsHallCalm() {
    const Ref<GameViewBase> hall = GameViewManager::Instance().GetActive(GameViewName::GameView_Main);
    const Ref<GuideManager> guide = GuideManager::Find();
    return hall && hall->IsOpen() && !PopManager::Instance().HasPopOpenning() &&
           StackPopManager::Instance().IsCloseAll() && guide && guide->HasGuide(GuideGroupType::FirstHall) &&
           !guide->IsGuiding();
}

} // namespace

class PopupEventObserver::MObsever final
    : public BaseActionConditionObsever<PopupEventUserDataArgs, PopupEventActionCondition> {
public:
    MObsever(const PopupEventCfg& row, Callback<const std::string&> onComplete)
        : BaseActionConditionObsever(ActionCondition(row)), onComplete(std::move(onComplete)) {}

    PopupEventUserDataArgs* GetLocalData() const override {
        return GameDataManager::PopupEventUserData().Find(ObserveID());
    }
    bool CheckProgress() const override { return GetLocalData()->IsComplete(); }
    void AdProgress(std::int64_t ad) override { SetProgress(GetLocalData()->Current + ad); }

    // `onComplete` doubles as the mark of an unfinished listener: once it is empty, further
    // progress leaves the record untouched.
    void SetProgress(std::int64_t count) override {
        // A goal that was met during `Init` still gets its listener afterwards.
        if (!onComplete)
            return;
        GetLocalData()->Current = count;
        GameDataManager::PopupEventUserData().SaveData();
        if (!CheckProgress())
            return;
        DisInit();
        // The exchange empties `onComplete` before the callback runs, so a milestone is reported
        // once even if progress comes in again during the call.
        std::exchange(onComplete, {})(ObserveID());
    }

private:
    Callback<const std::string&> onComplete;
};

void PopupEventObserver::Init() {
    PopupEventUserData& saved = GameDataManager::PopupEventUserData();
    const Callback<const std::string&> onComplete{this, &PopupEventObserver::OnComp};
    for (const PopupEventCfg& row : GameDataManager::PopupEventCfgs().DesList()) {
        const PopupEventUserDataArgs* progress = saved.Find(row.ID);
        // `Value2` is read only for a row without a record; an existing record is used as it
        // stands.
        if (!progress)
            progress = &saved.Add(row.ID, ToLong(row.Value2));
        // The listener is stored before its `Init`, which may meet the goal at once and call
        // `OnComp` from inside this loop. `OnComp` must therefore leave this list alone.
        if (!progress->IsComplete())
            m_AllEventsLisener.emplace_back(std::make_shared<MObsever>(row, onComplete))->Init();
    }
}

void PopupEventObserver::Clear() {
    CoroutineManager::Instance().RemoveCoroutine(m_Routine);
    // With the queue emptied as well, the next completion counts as the first again and starts a
    // new coroutine.
    m_AllEventsLisener.clear();
    m_Waiting.clear();
}

void PopupEventObserver::OnComp(const std::string& configID) {
    m_Waiting.push_back(configID);
    // An ID leaves the queue only after its poster is requested, so a size of 1 means that no loop
    // is running. A second ID makes it 2 and joins the running loop.
    if (m_Waiting.size() == 1)
        CoroutineManager::Instance().AddCoroutine(m_Routine, IRequestOpenPopup());
}

Routine PopupEventObserver::IRequestOpenPopup() {
    constexpr float kCheckInterval = 0.5f;
    while (!m_Waiting.empty()) {
        // Waiting comes first, so every poster, the first included, has a fresh check of the hall
        // at least half a second after the last step.
        co_await WaitSeconds(kCheckInterval);
        if (!IsHallCalm())
            continue;
        UIManager::ShowPopupEvent(m_Waiting.front());
        m_Waiting.pop_front();
    }
}

} // namespace quorin
