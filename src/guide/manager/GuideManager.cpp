/*
 * Queues tutorials and plays them one at a time. StartGuide appends a request, OnUpdate takes the
 * next when none is running, and RunGroup loads the character bundle, plays the group's points in
 * order and ends in OnFinishGuide. m_Outcome carries the result through these routines: anything
 * but Abandoned is recorded as complete. Init supplies the model of finished tutorials; without
 * one, none counts as finished.
 */
#include "guide/manager/GuideManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "guide/manager/BaseGuidePoint.h"
#include "guide/manager/GuideMask.h"
#include "guide/tips/AnimCharacterTips.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "save/GameDataManager.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(GuideManager)

namespace {

template <class T>
Ref<T> CreateTips(const std::string& bundle, const std::string& name, Node& parent, Activity activity) {
    const auto* source = AssetBundleManager::Instance().LoadAsset<Template>(bundle, name);
    return source ? source->Instantiate(parent, activity).Get<T>() : Ref<T>();
}

void DestroyTips(const Ref<Component>& tips) {
    if (tips)
        tips->GetNode().Destroy();
}

} // namespace

Ref<GuideManager> GuideManager::Find() {
    return UIManager::Find() ? Ref(Instance()) : nullptr;
}

void GuideManager::Init(GuideDataModel model) {
    Clear();
    Model_ = std::move(model);
    MEventCentre::AddListener(MEventType::OnGameInited_NoArgs, this, &GuideManager::CreateHand);
}

void GuideManager::Clear() {
    // Stopping the routines cuts RunGroup off before its own cleanup, so bundle and mask are put
    // away here. The exit callback is not run and nothing is marked complete.
    if (IsGuiding()) {
        StopAllRoutines();
        UnloadBundle();
        m_Mask->ToggleMaskVisible(false);
    }
    MEventCentre::RemoveListener(this);
    DestroyTips(std::exchange(m_HandTips, {}));
    CurrentGuideID_ = GuideGroupType::Null;
    GuideLoop_.clear();
    Model_.reset();
}

void GuideManager::CreateHand() {
    m_HandTips = CreateTips<GuideHandTips>(EnumName(AssetBundleNames::prefabs), "HandTips", *HandTipsParent_,
                                           Activity::Active);
}

bool GuideManager::HasGuide(GuideGroupType guideType) const {
    return Model_ && Model_->HasGuide(EnumName(guideType));
}

// True means queued, not started. A tutorial can be queued twice, as only finished ones are
// refused here.
bool GuideManager::StartGuide(GuideGroupType guideType, Callback<BaseGuidePoint&> onStepComplete,
                              Callback<> onExitGuide) {
    if (HasGuide(guideType) || GameLifecycle::isTapTapCheck())
        return false;
    GuideLoop_.push_back({guideType, std::move(onStepComplete), std::move(onExitGuide)});
    return true;
}

void GuideManager::PassGuide() {
    // Set before Next, so that RunPoint and RunPoints find the outcome when they resume.
    m_Outcome = Outcome::Passed;
    Next();
}

void GuideManager::AbandonGuide() {
    m_Outcome = Outcome::Abandoned;
    Next();
}

void GuideManager::SaveData() {
    GameDataManager::GuideUserData().SaveData();
}

void GuideManager::OnUpdate() {
    if (!IsGuiding()) {
        TakeRequest();
        return;
    }
    // These two open by themselves, and would lie out of reach under the mask.
    for (const PopName name : {PopName::Pop_NewCusEnter, PopName::Pop_OpenNotification})
        if (PopManager::Instance().IsOpening(name))
            PopManager::Instance().Close(name);
}

void GuideManager::TakeRequest() {
    if (GuideLoop_.empty() || GameLifecycle::isTapTapCheck())
        return;
    GuideRequest request = std::move(GuideLoop_.front());
    GuideLoop_.pop_front();
    // Checked again, because it may have been finished while this request waited. Of two requests
    // for one tutorial, the second is dropped once the first completes, and its callbacks do not
    // run.
    if (HasGuide(request.GuideType_))
        return;
    CurrentGuideID_ = request.GuideType_;
    StartRoutine(RunGroup(std::move(request)));
}

Routine GuideManager::RunGroup(GuideRequest request) {
    const std::vector<Ref<BaseGuidePoint>> targets =
        BaseGuidePoint::FindEnabledGuideGroup(request.GuideType_);
    // A group without enabled points loads nothing and counts as abandoned. Its exit callback
    // still runs, and it can be requested again.
    m_Outcome = targets.empty() ? Outcome::Abandoned : Outcome::Running;
    if (!targets.empty()) {
        co_await LoadBundle();
        co_await RunPoints(targets, request.OnStepCompleteCallBack_);
        UnloadBundle();
    }
    OnFinishGuide(request, m_Outcome != Outcome::Abandoned);
}

Routine GuideManager::RunPoints(std::vector<Ref<BaseGuidePoint>> targets,
                                Callback<BaseGuidePoint&> onStepComplete) {
    // An idle hint may still be pointing somewhere.
    m_HandTips->HideHandTipClick();
    m_Mask->ToggleMaskVisible(true);

    // Loading the bundle took time in which points may have been destroyed, and the sort
    // dereferences each one.
    std::erase(targets, nullptr);
    // Stable, so points of equal order keep the order in which they were enabled: orders 2, 1, 1
    // play both 1s as enabled, then the 2.
    std::ranges::stable_sort(targets, {}, [](const Ref<BaseGuidePoint>& point) { return point->GetOrder(); });
    for (const Ref<BaseGuidePoint>& point : targets) {
        if (point)
            co_await RunPoint(point);
        // A point destroyed during its step gets no callback and ends the tutorial as abandoned.
        if (point)
            onStepComplete(*point);
        else
            m_Outcome = Outcome::Abandoned;
        if (m_Outcome != Outcome::Running) {
            m_CharacterTips->ForceComplete();
            break;
        }
    }
}

Routine GuideManager::RunPoint(Ref<BaseGuidePoint> point) {
    // Cleared before the point starts, so that a step finished within OnStartGuide is still
    // noticed below.
    NextGuideFlag_ = false;
    CurrentGuide_ = point;
    m_Mask->SetTarget(*point);
    point->OnStartGuide();
    do
        co_await WaitFrame();
    while (point && !NextGuideFlag_);
    if (!point) {
        m_HandTips->HideHandTipClick();
        co_return;
    }

    point->OnLeaveForNextGuide();
    // After an abandoned step the node stays active, so that a later attempt finds the point
    // again.
    if (m_Outcome != Outcome::Abandoned)
        point->GetNode().SetActive(false);
    do
        co_await WaitFrame();
    while (m_Mask->isFading);
}

void GuideManager::OnFinishGuide(const GuideRequest& request, bool isComplete) {
    // Runs before completion is recorded, so HasGuide is still false for this tutorial inside the
    // callback.
    Guarded("the end of a tutorial", request.OnExitGuideCallBack_);
    if (isComplete && Model_)
        Model_->SetGuideComplete(EnumName(request.GuideType_));
    CurrentGuideID_ = GuideGroupType::Null;
    m_Mask->ToggleMaskVisible(false);
    SaveData();
}

Routine GuideManager::LoadBundle() {
    const std::string bundle = EnumName(MMCustomResManifest::guidecharacter);
    // Reset before the request, so that a load that reports back at once is not missed.
    m_IsBundleLoaded = false;
    AssetBundleManager::Instance().LoadAssetbundleAsync(bundle, {this, [this] { m_IsBundleLoaded = true; }});
    co_await WaitUntil([this] { return m_IsBundleLoaded; });

    m_TextTips = CreateTips<GuideTextTips>(bundle, "GuideTextTips", *TextTipsParent_, Activity::Inactive);
    m_CharacterTips = CreateTips<AnimCharacterTips>(bundle, "AnimCharacterTips", *AnimCharacterTipsParent_,
                                                    Activity::Inactive);
}

void GuideManager::UnloadBundle() {
    // The tips go before the bundle that they were made from. The exchange empties the fields, so
    // a second call finds nothing to destroy.
    DestroyTips(std::exchange(m_TextTips, {}));
    DestroyTips(std::exchange(m_CharacterTips, {}));
    AssetBundleManager::Instance().Unload(EnumName(MMCustomResManifest::guidecharacter), true);
}

} // namespace quorin
