#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Callback.h"
#include "platform/account/AppUser.h"

namespace quorin {

struct CosHeadRet;
struct CosRet;

/// The title's sign-in. The first time that an account is used on a device, it also fetches that account's
/// cloud save, before the game has loaded any records of its own.
class LoginGame : public Singleton<LoginGame> {
public:
    /// Hears whether it worked, and if not, a code for the player to quote.
    using Done = Callback<bool, const std::string&>;

    /// Trouble with the cloud is not reported: a popup offers retries until one succeeds.
    void Login(AuthType type, Done callBack);

private:
    void OnAuthState(AuthState state);
    void CheckCloudData();
    void OnHead(const CosHeadRet& head);
    void OnDownloaded(const CosRet& download);
    void OnUnpacked(bool isRestored);
    void OfferRetry();
    void FinishCloudCheck();
    void ReportSuccess() const { OnCallBack(true, {}); }

    Done OnCallBack;
    /// From the first look at the cloud, through all retries, until one succeeds.
    bool m_IsCheckingCloud = false;
};

} // namespace quorin
