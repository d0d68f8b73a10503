/*
 * Leads the player through consent and identity, and manages the popups of both steps.
 * ShowPrivacyPop and ShowAuthenticationPop work alike: they record what the build or channel
 * already settles, finish at once if nothing is left to ask, and otherwise raise the overlay and
 * open a popup. Both wrap the caller's endCall in Finishing, which clears the overlay first.
 * Answers are kept in AuthData, while FlowState only tells whether the flow has begun.
 */
#include "platform/compliance/Authentication_Flow.h"

#include <algorithm>
#include <array>

#include "core/device/MSDK.h"
#include "core/device/Platform.h"
#include "core/text/Strings.h"
#include "core/tools/Tools.h"
#include "engine/assets/Assets.h"
#include "engine/data/Settings.h"
#include "engine/scene/Template.h"
#include "platform/cloud/CosMgr.h"
#include "platform/compliance/AuthData.h"
#include "platform/compliance/AuthenticationRoot.h"
#include "platform/compliance/NonageChecker.h"
#include "platform/compliance/TapTap.h"
#include "platform/compliance/UserData.h"
#include "platform/compliance/popups/AuthenticationToast.h"
#include "platform/compliance/popups/Pop_AgeTip.h"
#include "platform/compliance/popups/Pop_Authentication.h"
#include "platform/permissions/Pop_PermissionsRequest.h"

namespace quorin::Authentication_Flow {
namespace {

struct FlowState {
    bool isInit = false;
};

/// After a reinstallation, the cloud may still know who plays on this device.
void RestoreIdentityOnce() {
    // With TapTap installed the cloud is not asked, and otherwise only until one request has been
    // answered.
    if (isTapTapInstalled() || AuthData::IsGetCosUser())
        return;
    CosMgr::Instance().GetUser([](const CosRet&) {
        if (const std::optional<UserData> stored = UserData::ParseData())
            UserData::GetData().FillFrom(*stored);
        // Set after any reply, a failed one too, so the next start does not ask again.
        AuthData::SaveGetCosUserState();
    });
}

bool ChannelVerifiesPlayers() {
    constexpr std::array kChannels = {"M233", "Oppo", "MMY", "Vivo", "HuaWei", "Xiaomi"};
    return std::ranges::count(kChannels, MSDK::ChannelName()) > 0;
}

/// The end of a step: the overlay goes, and whoever waited goes on.
Callback<> Finishing(Callback<> endCall) {
    return Callback<>::Unowned([endCall] {
        // The overlay goes before endCall runs: if endCall opens the next step, that step gets an
        // overlay of its own, which this call does not destroy.
        AuthenticationRoot::DestroyRoot();
        endCall();
    });
}

} // namespace

void Init(bool isReqPermissions, const std::string& taptapClientID) {
    App::Get<FlowState>().isInit = true;
    // Must precede RestoreIdentityOnce, whose isTapTapInstalled is false until TapTap is
    // initialised.
    TapTap::Instance().TapTapInit(taptapClientID);
    RestoreIdentityOnce();
    if (isReqPermissions && !AuthData::IsAgreement())
        Tools::RequestPermissions(Tools::GetPermisions());
}

bool CheckInit() {
    return App::Get<FlowState>().isInit;
}

void ShowPrivacyPop(Callback<> endCall) {
    App::Get<FlowState>().isInit = true;
    if (IsEn())
        AuthData::SaveAuthentication();
    else if (Platform::IsAndroid())
        AuthData::SaveAgreement("1");

    const Callback<> finish = Finishing(std::move(endCall));
    if (AuthData::IsAgreement())
        return finish();
    AuthenticationRoot::Show().SetBgColorBack();
    Pop_PermissionsRequest::IfNeedOpen(Split(Tools::GetPermisions(), ','), finish);
}

void ShowAuthenticationPop(Callback<> endCall, bool showQuickService) {
    App::Get<FlowState>().isInit = true;
    // Recorded before the isAuth check below, so that these players already count as verified
    // there.
    if (IsEn() || ChannelVerifiesPlayers())
        AuthData::SaveAuthentication();

    const Callback<> finish = Finishing(std::move(endCall));
    // A verified minor does not finish here: he goes on to the check of playing hours.
    if (isAuth() && !isNonage())
        return finish();
    AuthenticationRoot::Show().SetBgColorHalfBack();
    if (isTapTapInstalled())
        return TapTap::Instance().TapTapAnti(finish);
    // Closing the identity popup is not enough to get in. Admit still decides by age and hour, and
    // runs finish only for a player who may play.
    Pop_Authentication::IfNeedOpen(Callback<>::Unowned([finish] { NonageChecker::Instance().Admit(finish); }),
                                   showQuickService);
}

void OpenAgeTip(const std::string& text) {
    Pop_AgeTip::Open(text);
}

void ShowMsg(const std::string& text) {
    if (CheckInit())
        AuthenticationToast::Show(text);
}

void AddChild(Node& popup) {
    AuthenticationRoot::Show().Add(popup);
}

void RmoveChild(Node& popup) {
    // Find, not Show: removing a popup must not build an overlay.
    if (const Ref<AuthenticationRoot> root = AuthenticationRoot::Find())
        root->Remove(popup);
    popup.SetActive(false);
    popup.Destroy();
    // Works only because Remove has taken the popup off the list by now; the overlay stays if
    // another popup is still on it.
    AuthenticationRoot::DestroyIfEmpty();
}

Node& OpenChild(const std::string& templateName) {
    Node& popup = App::Get<Assets>().GetTemplate(templateName).Instantiate();
    AddChild(popup);
    return popup;
}

bool IsInUse() {
    return MSDK::ChannelName() != "MMY";
}

bool isAuth() {
    return AuthData::IsAuthenticated();
}

bool isNonage() {
    return NonageChecker::IsMinor(AuthData::GetIDNumber());
}

bool IsEn() {
    return App::Get<Settings>().Get("kits.overseasMediation", false);
}

bool isTapTapInstalled() {
    // IsInit comes first, so the answer is false before TapTapInit even on a device that has the
    // app.
    return TapTap::Instance().IsInit() && Tools::isAppInstalled("com.taptap");
}

} // namespace quorin::Authentication_Flow
