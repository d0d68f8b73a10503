/*
 * Collects a name and an ID number, has Authentication check them, and stores the identity once it
 * is verified. IfNeedOpen first tries the shortcuts: an identity already on the device, or one
 * already on record. After a click, OnResponse receives the answer to the check and to each later
 * query; it either asks again, reports a failure and leaves the popup open, or stores the
 * identity, closes and runs the callback.
 */
#include "platform/compliance/popups/Pop_Authentication.h"

#include "core/device/NativeLoadingDialog.h"
#include "core/language/ToLanguage.h"
#include "core/log/Log.h"
#include "core/text/Strings.h"
#include "core/tools/Tools.h"
#include "engine/controls/Button.h"
#include "engine/controls/TextField.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"
#include "platform/cloud/CosMgr.h"
#include "platform/compliance/AuthData.h"
#include "platform/compliance/Authentication_Flow.h"
#include "platform/compliance/UserData.h"
#include "platform/compliance/popups/Pop_AlreadyRegister.h"
#include "platform/compliance/realname/AuthenticationWhite.h"

namespace quorin {
namespace {

using CheckResponse = Authentication::ResponseData;

// Counts the queries that follow the check, so one click leads to at most eleven requests.
constexpr int kMaxQueries = 10;

/// Lasts as long as the process: the minors' rule asks at every resume.
struct WhiteListState {
    bool isInWhiteList = false;
};

void SettleWhiteList(const std::string& name, const std::string& idNumber) {
    // CheckIsInWhiteList takes the number first and the name second, the reverse of this function;
    // both are strings, so the compiler would not notice a swap.
    App::Get<WhiteListState>().isInWhiteList = AuthenticationWhite::Load().CheckIsInWhiteList(idNumber, name);
}

/// What to tell a player whose check has ended without success.
std::string ExplainFailure(const CheckResponse& response) {
    if (response.errcode != CheckResponse::kAccepted) {
        // The status is looked at only for an accepted request. One still in progress here has
        // used up its queries, and an unknown status is logged but shown to the player like a
        // refusal.
        Log::w(Format("实名认证请求失败 ErroCode:{0}", response.errcode));
    } else if (response.status == CheckResponse::kInProgress) {
        Log::w("超过10次查询结果仍然未成功 则默认失败 需要玩家重新发起认证请求");
        return ToLanguage("实名认证失败,请检查姓名与身份证号");
    } else if (response.status != CheckResponse::kFailed) {
        Log::w(Format("未知的认证结果类型:{0}", response.status));
    }
    const bool isOffline = response.errcode == CheckResponse::kNoReply;
    return Format(ToLanguage(isOffline ? "Authentication_NoNetwork" : "Authentication_Refused"),
                  response.errcode);
}

} // namespace

REGISTER_COMPONENT(Pop_Authentication)
REGISTER_ACTION(Pop_Authentication, Btn_TestAdult)
REGISTER_ACTION(Pop_Authentication, Btn_TestMinor)

void Pop_Authentication::IfNeedOpen(Callback<> closeAction, bool showQuickService) {
    if (Scene::Instance().Find<Pop_Authentication>())
        return;
    const bool isAuth = Authentication_Flow::isAuth();
    // The stored identity is offered before the player identifier in AuthData is even looked at.
    if (showQuickService && !isAuth && UserData::GetData().HasIdentity()) {
        Pop_AlreadyRegister::Open(std::move(closeAction));
        return;
    }
    // Called even when isAuth is already true, because the call also settles the white list.
    // Short-circuiting it would leave the flag unset after a restart.
    const bool isLegal =
        CheckAuthenticationIsLegal(AuthData::GetName(), AuthData::GetIDNumber(), AuthData::GetPi());
    if (isLegal || isAuth)
        return closeAction();

    Authentication_Flow::OpenChild("Pop_Authentication").Get<Pop_Authentication>()->closeAction =
        std::move(closeAction);
}

bool Pop_Authentication::CheckAuthenticationIsLegal(const std::string& name, const std::string& idNumber,
                                                    const std::string& pi) {
    // Returning here leaves the white-list flag as it was, which is false in a fresh process.
    if (pi.empty()) {
        Log::i("=====>Authentication:还未成功实名认证过");
        return false;
    }
    SettleWhiteList(name, idNumber);
    return true;
}

bool Pop_Authentication::IsInWhiteList() {
    return App::Get<WhiteListState>().isInWhiteList;
}

void Pop_Authentication::OnEnable() {
    Btn_IDcheck->onClick.Add(this, &Pop_Authentication::OnBtn_IDcheckClick);
}

void Pop_Authentication::OnDisable() {
    Btn_IDcheck->onClick.Remove(this, &Pop_Authentication::OnBtn_IDcheckClick);
}

void Pop_Authentication::OnCreate() {
    m_TestButtons->SetActive(Tools::IsDev());
}

void Pop_Authentication::Btn_TestAdult() {
    Inpt_Name->SetText("测试成年");
    Inpt_IDnumber->SetText("110000199001010013");
}

void Pop_Authentication::Btn_TestMinor() {
    Inpt_Name->SetText("测试未成年");
    Inpt_IDnumber->SetText("110000202006010017");
}

void Pop_Authentication::OnBtn_IDcheckClick() {
    // Tests and sets the lock in one step, so further clicks are ignored while a check is running.
    if (std::exchange(m_IsChecking, true))
        return;
    name = Trim(Inpt_Name->GetText());
    idNumber = Trim(Inpt_IDnumber->GetText());
    SettleWhiteList(name, idNumber);
    requestCount = 0;
    // The MD5 of the number identifies this check; QueryAgain must derive the same value to ask
    // about it.
    Authentication::Instance().GetIdCard(name, idNumber, Tools::md5(idNumber),
                                         {this, &Pop_Authentication::OnResponse});
}

void Pop_Authentication::OnResponse(const CheckResponse& response) {
    const bool isAccepted = response.errcode == CheckResponse::kAccepted;
    // The first answer arrives with a count of 0 and the tenth query is sent at 9, so an answer at
    // 10 falls through as a failure. The early return keeps both the lock and the loading dialog
    // through all the waits.
    if (isAccepted && response.status == CheckResponse::kInProgress && requestCount < kMaxQueries) {
        Log::w(Format("第{0}次查询认证结果", requestCount));
        StartRoutine(QueryAgain());
        return;
    }
    m_IsChecking = false;
    NativeLoadingDialog::HideLoading();
    if (!isAccepted || response.status != CheckResponse::kVerified)
        return Authentication_Flow::ShowMsg(ExplainFailure(response));
    StoreIdentity(response.pi);
    Closed();
}

Routine Pop_Authentication::QueryAgain() {
    constexpr float kQueryDelay = 0.5f;
    // Each query waits half a second, so ten of them spread over at least five seconds.
    co_await WaitSeconds(kQueryDelay);
    ++requestCount;
    Authentication::Instance().QueryIdCard(Tools::md5(idNumber), {this, &Pop_Authentication::OnResponse});
}

void Pop_Authentication::StoreIdentity(const std::string& pi) const {
    AuthData::SaveAuthentication(name, idNumber);
    AuthData::SavePi(pi);
    UserData& record = UserData::GetData();
    // Each setter writes the file and waits for it, so PutUser runs when the record is complete.
    record.SetTkId(Tools::GetTkID());
    record.SetIDName(name);
    record.SetIDNumber(idNumber);
    CosMgr::Instance().PutUser();
}

void Pop_Authentication::Closed() {
    Authentication_Flow::RmoveChild(GetNode());
    closeAction();
}

} // namespace quorin
