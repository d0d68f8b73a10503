/*
 * Opens a popup that keeps the caller's retry callback, and lets its buttons run that callback or
 * copy the account id.
 */
#include "platform/account/Pop_GetCloudDataFail.h"

#include "core/assets/AssetBundleNames.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/account/AccountLabel.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(Pop_GetCloudDataFail)
REGISTER_ACTION(Pop_GetCloudDataFail, Btn_ReTry)
REGISTER_ACTION(Pop_GetCloudDataFail, Btn_CopyID)

Ref<Pop_GetCloudDataFail> Pop_GetCloudDataFail::Open(Callback<> onReTry) {
    // It can be needed on the title, before the common bundles are loaded.
    const auto pop = PopManager::Instance().Open<Pop_GetCloudDataFail>(
        PopName::Pop_GetCloudDataFail, EnumName(MMCustomResManifest::firstscene));
    // Stored only once Open has returned, so code that runs during the opening cannot rely on it.
    pop->OnReTry = std::move(onReTry);
    return pop;
}

void Pop_GetCloudDataFail::Opened() {
    m_CopyBtn->SetActive(ShowAccountId(*m_UserID));
}

void Pop_GetCloudDataFail::Btn_ReTry() {
    // The popup closes before the callback runs, so this call cannot close anything the retry
    // opens.
    Close();
    OnReTry();
}

void Pop_GetCloudDataFail::Btn_CopyID() {
    CopyAccountId(*m_UserID);
}

} // namespace quorin
