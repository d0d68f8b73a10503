#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class Text;
struct CosRet;

/// Shows the account's last backup, and makes a new one at most once a day.
class Pop_BackupCloudData : public PopBase {
public:
    static Ref<Pop_BackupCloudData> Open();

    void Btn_BackupCloudData();
    void Btn_CopyID();

private:
    FIELDS(m_UserID, m_BackTime, m_BackVip, m_VipIcon, m_NotBackTxt, m_BackBtn, m_TipText, m_DevBtn)

    void Opened() override;
    void UpdateUI();
    void OnPacked(bool isPacked);
    void OnUploaded(const CosRet& upload);
    void OnBackupFailed();

    Ref<Text> m_UserID;
    Ref<Text> m_BackTime;
    Ref<Text> m_BackVip;
    Ref<Node> m_VipIcon;
    Ref<Node> m_NotBackTxt;
    Ref<Node> m_BackBtn;
    Ref<Node> m_TipText;
    /// Backs up whatever the day.
    Ref<Node> m_DevBtn;

    /// While a backup runs: the stamp to put back if it fails.
    std::optional<std::string> m_StampBefore;
};

} // namespace quorin
