/*
 * Offers two ways to mend a broken PC. The repairman's way checks that he is hired and has a point
 * left, marks the seat, sends him off and closes the popup. The rest happens in his callbacks,
 * which find the seat through HallPCController and not through m_Site. The advert's way mends the
 * seat directly, saves and closes. SetSite has to come before either button is used, since neither
 * can repair without a site.
 */
#include "screens/hardware/Pop_ReparePC.h"

#include "core/language/ToLanguage.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "hall/seats/Hall_PC_Site.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/models/StaffModel.h"
#include "save/records/hall/HallPCDamagedUserData.h"
#include "save/records/people/StaffUserData.h"
#include "screens/hardware/RepairmanDispatch.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

namespace quorin {

namespace {

StaffUserData_Xiuligong& RepairPoints() {
    // Returned by reference, so renewing or spending points changes the record itself and not a
    // copy.
    return GameDataManager::StaffUserData().xiuligong;
}

} // namespace

REGISTER_COMPONENT(Pop_ReparePC)

void Pop_ReparePC::SetSite(Hall_PC_Site& site) {
    m_Site = site;
}

void Pop_ReparePC::OnEnable() {
    PopBase::OnEnable();
    Button_->onClick.Add(this, &Pop_ReparePC::OnClickButton);
    ButtonAds_->onClick.Add(this, &Pop_ReparePC::OnClickButtonAds);
}

void Pop_ReparePC::OnDisable() {
    PopBase::OnDisable();
    Button_->onClick.RemoveAllOf(this);
    ButtonAds_->onClick.RemoveAllOf(this);
}

void Pop_ReparePC::Opened() {
    // Comes first because the countdown test and ShowTime below read the points without renewing
    // them.
    RepairPoints().UpdateInfo();
    ButtonAds_->SetRewardText("UI_Pop_ReparePC_AdsButton");
    // Without the staff in the game nobody can be sent.
    const bool canSend = App::Find<RepairmanDispatch>() != nullptr;
    Button_->GetNode().SetActive(canSend);
    if (RepairmanArea_)
        RepairmanArea_->SetActive(canSend);
    // With all points in hand there is nothing to count down to. At 2 of 3 the timer starts, at 3
    // of 3 it does not.
    if (RepairPoints().GetCurrentValue() != RepairPoints().GetRecoverMax())
        m_CDTimer->Init([this] { return SecondsToNextPoint(); },
                        ToLanguage("UI_PopHardwareAddGameTimes_CD_Format1"));
    ShowTime();
}

// The countdown takes its seconds from here. When they run out, the label is rewritten too, so the
// count does not stay at its old value.
float Pop_ReparePC::SecondsToNextPoint() const {
    const auto seconds = static_cast<float>(RepairPoints().RecoverTimeRemain());
    if (seconds <= 0)
        ShowTime();
    return seconds;
}

void Pop_ReparePC::ShowTime() const {
    m_RemainTimesText->SetText(
        Format(ToLanguage("UI_Pop_ReparePC_RemainTimesText_Format1"),
               Format("{0}/{1}", RepairPoints().GetCurrentValue(), RepairPoints().GetRecoverMax())));
    // Passing false keeps a mere redraw from opening the staff popup.
    const bool isHired = CheckIfStaffUnlock(false);
    m_CDTimer->GetNode().SetActive(isHired);
    m_RemainTimesText->GetNode().SetActive(isHired);
}

bool Pop_ReparePC::CheckIfStaffUnlock(bool openPop) {
    const StaffUserDataArgs* repairman = GameDataManager::StaffUserData().Find(StaffModel::kRepairmanID);
    // A record alone is not enough: he counts as hired only once it is marked as purchased.
    if (repairman && repairman->IsPurchased)
        return true;
    if (openPop)
        if (const auto info = StackPopManager::Instance().Open<ISetData>(StackPopEnum::StackPop_StaffInfo))
            info->SetID(StaffModel::kRepairmanID);
    return false;
}

void Pop_ReparePC::OnClickButton() {
    if (!CheckIfStaffUnlock(true))
        return Close();
    // This only asks whether a point is there. It is spent in OnRepairDone, when the work is
    // finished.
    if (!RepairPoints().CanReleasePoint(1)) {
        UIManager::ShowMessageCenter("Msg_Repare_NoTimes");
        return;
    }
    RepairmanDispatch* dispatch = App::Find<RepairmanDispatch>();
    if (!m_Site || !dispatch)
        return Close();
    Hall_PC_Site_Damaged& marker = m_Site->GetRepareDamage();
    marker.SetRepareSelected();
    HallPCController& pcs = HallPCController::Instance();
    // The returned staff node is kept in the controller, since this popup closes before he has
    // finished.
    pcs.ReparingStaff =
        dispatch->Send(Vec2(marker.GetNode().GetPosition()), {this, &Pop_ReparePC::OnRepairmanArrived},
                       {this, &Pop_ReparePC::OnRepairDone});
    Close();
}

void Pop_ReparePC::OnRepairmanArrived() const {
    // The popup has closed by now. If no PC is under repair any more, there is no effect to switch
    // on.
    if (const Ref<Hall_PC_Site_Damaged> marker = HallPCController::Instance().ReparingPC)
        marker->ToggleReparingEffect(true);
}

void Pop_ReparePC::OnRepairDone() const {
    UIManager::ShowMessageCenter("Msg_Repare_Start");
    RepairPoints().ReleasePoint(1);
    if (const Ref<Hall_PC_Site_Damaged> marker = HallPCController::Instance().ReparingPC) {
        const HallPCDamagedInfo& seat = marker->GetDamagedInfo();
        HallPCController::Instance().SetRepare(seat.type, seat.orientation);
    }
}

void Pop_ReparePC::OnClickButtonAds() {
    // Runs after the advert, so the site is checked at that point and not at the tap. This way
    // needs neither the repairman nor a point.
    const auto repair = [this] {
        if (!m_Site)
            return Close();
        HallPCController::Instance().SetRepare(m_Site->GetPC().cultivateType, m_Site->GetOrientation());
        // Saved after SetRepare, so that the repair is part of what is written.
        SaveData();
        Close();
    };
    AdsPlayManager::Reward().Play({this, repair}, "Ads_Reward_ReparePC");
}

void Pop_ReparePC::SaveData() const {
    GameDataManager::HallPCDamagedUserData().SaveData();
}

} // namespace quorin
