/*
 * Loads the welcome prefab, plays it for a fixed time and tells the caller when it is over.
 * `CreateWelCome` owns the loading and the clean-up, while `PlayWelcome` fills the two day labels
 * and starts the timer. The opening routine of the cafe waits for the callback, so it has to be
 * reached on failure too.
 */
#include "screens/cafe/WelcomeAnim.h"

#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "ui/tools/GameResources.h"

namespace quorin {

REGISTER_COMPONENT(WelcomeAnim)

void WelcomeAnim::PlayWelcome(int loginOrder, const Callback<>& onComplete) {
    const std::string leaf = ToLanguage("营业\n第{0}天");
    // On login day 5 the two leaves show 4 and 5.
    Yestoday_->SetText(Format(leaf, loginOrder - 1));
    Today_->SetText(Format(leaf, loginOrder));
    GetNode().SetActive(true);
    Anim_->PlayFromStart("Start");

    DailyUserData& daily = GameDataManager::DailyUserData();
    // Saved at the start of the animation, so leaving the game halfway does not bring the welcome
    // back the same day.
    daily.DailyHall_.hasShowWelcomeToday = true;
    daily.SaveData();

    TimerManager::Instance().AddTimer("WelcomeAnim_DelayCall", Duration_, {this, [this, onComplete] {
                                                                               GetNode().SetActive(false);
                                                                               onComplete();
                                                                           }});
}

void OtherFactory::CreateWelCome(const Ref<Node>& parent, int order, const Callback<>& onShowComplete) {
    constexpr MMCustomResManifest kBundle = MMCustomResManifest::welcome;
    // Captures by value, because the bundle loads asynchronously and this function's arguments are
    // gone by the time it runs.
    const auto play = [=] {
        const auto welcome = GameResources::CreateSceneObject<WelcomeAnim>("WelcomeAnim", parent, kBundle);
        if (!welcome) {
            LLog::e("欢迎动画", "预制体加载失败");
            // Without this call the waiting routine would never enter the hall.
            return onShowComplete();
        }
        welcome->PlayWelcome(order, {welcome, [=] {
                                         welcome->GetNode().Destroy();
                                         onShowComplete();
                                     }});
    };
    AssetBundleManager::Instance().LoadAssetbundleAsync(EnumName(kBundle), {parent, play});
}

} // namespace quorin
