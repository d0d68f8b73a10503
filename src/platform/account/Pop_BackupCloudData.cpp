/*
 * Shows the latest backup stamp and uploads a new archive of the save. A backup runs from the
 * button through OnPacked to OnUploaded, and a failing step ends in OnBackupFailed, which puts the
 * earlier stamp back. UpdateUI closes both paths and decides anew whether the button is offered.
 */
#include "platform/account/Pop_BackupCloudData.h"

#include "core/language/ToLanguage.h"
#include "core/time/GetServerTime.h"
#include "core/tools/Tools.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/account/AccountLabel.h"
#include "platform/account/AppAuth.h"
#include "platform/account/BackupStamp.h"
#include "platform/cloud/CosMgr.h"
#include "platform/cloud/CosZipUtil.h"
#include "save/GameDataManager.h"
#include "save/files/SLTools.h"
#include "save/records/profile/UserDataModel.h"
#include "save/records/progress/InBagItemUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

namespace quorin {
namespace {

/// Written at once, so that the archive holds it, and the member count that it quotes.
void StoreBeginStamp(std::string stamp) {
    GameDataManager::UserDataModel().beginBackupInfo = std::move(stamp);
    SLTools::Save(GameDataManager::InBagItemUserData());
    SLTools::Save(GameDataManager::UserDataModel());
}

} // namespace

REGISTER_COMPONENT(Pop_BackupCloudData)
REGISTER_ACTION(Pop_BackupCloudData, Btn_BackupCloudData)
REGISTER_ACTION(Pop_BackupCloudData, Btn_CopyID)

Ref<Pop_BackupCloudData> Pop_BackupCloudData::Open() {
    return PopManager::Instance().Open<Pop_BackupCloudData>(PopName::Pop_BackupCloudData);
}

void Pop_BackupCloudData::Opened() {
    m_DevBtn->SetActive(Tools::IsDev());
    UpdateUI();
}

void Pop_BackupCloudData::UpdateUI() {
    ShowAccountId(*m_UserID);
    const UserDataModel& player = GameDataManager::UserDataModel();
    const auto stamp = BackupStamp::Latest(player.beginBackupInfo, player.sucBackupInfo);
    // Shifted to local time for both the date shown and the day compared below: with an offset of
    // 28800, a stamp of 1700000000 becomes 1700028800.
    const std::int64_t localTime = stamp ? stamp->time + GetServerTime::UTC_Offset() : 0;

    m_BackTime->SetText(
        stamp ? Tools::GetDateTime(localTime, false).ToString(DataTimeExtensionConst::DateTimeFormatString)
              : ToLanguage("还未备份"));
    m_BackVip->SetText(stamp ? std::to_string(stamp->members) : std::string());
    m_VipIcon->SetActive(stamp.has_value());
    m_NotBackTxt->SetActive(!stamp);

    // Compares day numbers and not elapsed hours, so a backup late one evening does not block one
    // the next morning.
    const bool mayBackUp = !stamp || Tools::GetTotalDay(true) > Tools::GetDayFormTimeStamp(localTime);
    m_BackBtn->SetActive(mayBackUp);
    m_TipText->SetActive(!mayBackUp);
}

void Pop_BackupCloudData::Btn_BackupCloudData() {
    // Test for presence, not for empty text: a running backup may have had no earlier stamp to
    // keep.
    if (m_StampBefore)
        return;
    m_StampBefore = GameDataManager::UserDataModel().beginBackupInfo;
    StoreBeginStamp(
        BackupStamp{GameDataManager::NowTimeStamp(), GoodsBagUtility::VIP().GetGoodsCount()}.ToString());
    m_BackBtn->SetActive(false);
    if (CosMgr::Instance().IsInit())
        CosZipUtil::ZipData({this, &Pop_BackupCloudData::OnPacked});
    else
        OnBackupFailed();
}

void Pop_BackupCloudData::OnPacked(bool isPacked) {
    if (isPacked)
        CosMgr::Instance().PutData(AppAuth::Instance().UnionID(), {this, &Pop_BackupCloudData::OnUploaded});
    else
        OnBackupFailed();
}

void Pop_BackupCloudData::OnUploaded(const CosRet& upload) {
    if (!upload.IsSuc()) {
        LogWarning("=={}", upload.msg);
        return OnBackupFailed();
    }
    m_StampBefore.reset();
    // The cloud now holds this device's own save, so LoginGame need not fetch it at the next
    // sign-in.
    GameDataManager::MarkCloudDataChecked();
    UserDataModel& player = GameDataManager::UserDataModel();
    // Copied rather than stamped anew, so both stamps carry the time at which the backup began.
    player.sucBackupInfo = player.beginBackupInfo;
    player.SaveData();
    UpdateUI();
}

void Pop_BackupCloudData::OnBackupFailed() {
    // The exchange ends the run and hands over the old stamp in one step. If the new stamp stayed,
    // the failed attempt would count as today's backup and UpdateUI would hide the button.
    StoreBeginStamp(std::exchange(m_StampBefore, std::nullopt).value_or(""));
    UIManager::ShowMessageCenter("存档备份失败!");
    UpdateUI();
}

void Pop_BackupCloudData::Btn_CopyID() {
    CopyAccountId(*m_UserID);
}

} // namespace quorin
