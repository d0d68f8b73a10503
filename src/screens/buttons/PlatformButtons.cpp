/*
 * Passes taps on to shared services for audio, popups, notifications and rating, or to the share
 * component on the same node. None of these buttons stores a setting: the audio button asks the
 * manager again whenever it is enabled or tapped. The cloud button may also switch its own node
 * off once, at start.
 */
#include "screens/buttons/PlatformButtons.h"

#include "core/audio/MAudioManager.h"
#include "core/device/MSDK.h"
#include "core/device/Platform.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/log/LLog.h"
#include "engine/scene/Register.h"
#include "guide/notifications/MLocalNotificationManager.h"
#include "platform/account/AppAuth.h"
#include "platform/popups/RateUsController.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "screens/buttons/ShareButton.h"
#include "ui/popups/PopManager.h"
#include "ui/tools/DisplayObjectGroup.h"

namespace quorin {

REGISTER_COMPONENT(FuncButton_Audio)
REGISTER_COMPONENT(FuncButton_CloudData)
REGISTER_COMPONENT(FuncButton_LocalNotification)
REGISTER_COMPONENT(FuncButton_MoreGame)
REGISTER_COMPONENT(FuncButton_RateUs)
REGISTER_COMPONENT(FuncButton_Share)

void FuncButton_Audio::OnClickButton() {
    MAudioManager& audio = MAudioManager::Instance();
    audio.SetSoundIsOpen(!audio.SoundIsOpen());
    Refresh();
}

// A change made elsewhere while the button was disabled does not reach its display, so the look is
// read again on enabling.
void FuncButton_Audio::OnEnable() {
    FuncButton::OnEnable();
    Refresh();
}

void FuncButton_Audio::Refresh() const {
    UIDisplay_->Display(MAudioManager::Instance().SoundIsOpen() ? "IsOn" : "IsOff");
}

void FuncButton_CloudData::OnClickButton() {
    const auto& user = AppAuth::Instance().GetCurrentUser();
    // The null test comes first, so a missing user and a user without an account both end at the
    // login popup.
    PopManager::Instance().Open(user && user->HasAccount() ? PopName::Pop_BackupCloudData
                                                           : PopName::Pop_Login);
}

void FuncButton_CloudData::OnStart() {
    constexpr std::string_view kChannelWithoutCloud = "MMY";
    FuncButton::OnStart();
    // Off Android the channel and the flag are not consulted, and the button stays.
    if (Platform::IsAndroid() &&
        (MSDK::ChannelName() == kChannelWithoutCloud || GameLifecycle::isTapTapCheck()))
        GetNode().SetActive(false);
}

void FuncButton_LocalNotification::OnClickButton() {
    LLog::d("==点击按钮打开通知弹框");
    MLocalNotificationManager::OpenNotificationPop2();
}

void FuncButton_MoreGame::OnClickButton() {
    PopManager::Instance().ClearProcess(true);
    PopManager::Instance().Open(PopName::Pop_MoreGame);
}

void FuncButton_RateUs::OnClickButton() {
    RateUsController::OpenRateUsView();
    PopManager::Instance().Close(PopName::Pop_Settings);
}

void FuncButton_Share::OnClickButton() {
    const Ref<ShareButton> share = GetNode().Get<ShareButton>();
    if (!share)
        return;
    // Must come before `Btn_Share`, which builds its sentence at once from the text stored here.
    // With `loginDays` at 12 that text is "12".
    share->SetShareInfo(std::to_string(GameDataManager::DailyUserData().DailyHall_.loginDays));
    share->Btn_Share();
}

} // namespace quorin
