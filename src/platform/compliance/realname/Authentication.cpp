/*
 * Talks to the real-name service: it checks an identity, queries a pending check and reports
 * logins and logouts. Each of these calls InitConfig first, which settles the credentials and the
 * test mode that UrlOf, Seal and SignedHeaders then read. Posted bodies are encrypted and then
 * signed, and replies pass through Answering and GetResult to the caller's callback.
 * FetchRemoteSetting can supply credentials beforehand; without them those of the local asset
 * serve.
 */
#include "platform/compliance/realname/Authentication.h"

#include "core/crypto/AesGcm.h"
#include "core/crypto/Digest.h"
#include "core/crypto/Encoding.h"
#include "core/device/NativeLoadingDialog.h"
#include "core/io/JsonUtil.h"
#include "core/log/Log.h"
#include "core/net/HttpClient.h"
#include "core/net/ServiceUrl.h"
#include "core/text/Conversions.h"
#include "core/time/TrustedTime.h"
#include "core/timers/DelayCallAction.h"
#include "core/tools/ResidentId.h"
#include "core/tools/Tools.h"
#include "engine/base/Clock.h"
#include "platform/compliance/AuthData.h"
#include "platform/compliance/Authentication_Flow.h"
#include "platform/compliance/realname/AuthenticationAsset.h"

namespace quorin {

struct Authentication::Endpoint {
    std::string_view service;
    std::string_view path;
    /// On the test host, before the test code.
    std::string_view testPath;
};

namespace {

constexpr char kRequestFailed[] = "实名认证接口 请求错误";

/// The remote setting: the credentials of all our games.
struct AuthenticationCfg {
    struct DataItem {
        FIELDS(name, appID, secretKey, bizId)

        std::string name;
        std::string appID;
        std::string secretKey;
        std::string bizId;
    };

    // The universal tag looks for the entry named "universal"; any other tag takes the first
    // entry, whatever its name. An empty list gives null either way.
    const DataItem* FindFor(int gameTag) const {
        const auto found = gameTag == AuthenticationAsset::kUniversalTag
                               ? std::ranges::find(data, "universal", &DataItem::name)
                               : data.begin();
        return found == data.end() ? nullptr : &*found;
    }

    FIELDS(data)

    std::vector<DataItem> data;
};

void LogClient(std::string_view text) {
    Log::i(Format("[实名认证]==={0}", text));
}

// The handler outlives the call that made it, so it holds its own copy of the callback. The
// failure line is kept only as a pointer and must be a string that lasts, such as a literal.
HttpClient::Done Answering(Authentication::Done callAction, const char* failureLine) {
    return HttpClient::Done::Unowned([callAction, failureLine](const HttpRet& reply) {
        if (!reply.isOk()) {
            LogClient(failureLine);
            return callAction({.errmsg = kRequestFailed});
        }
        const Authentication::ResponseData result = Authentication::GetResult(reply.text);
        LogClient(Format("errcode:{0} status:{1}", result.errcode, result.status));
        callAction(result);
    });
}

// Accepts 7 as well as "7". A missing member or one of another type leaves the number as it was,
// so the caller's default stands.
void ReadNumber(const Value& object, std::string_view key, int& number) {
    if (const Value* member = object.Find(key); member && (member->IsNumber() || member->IsString()))
        number = ToInt(member->ToText(), number);
}

} // namespace

Authentication::ResponseData Authentication::GetResult(const std::string& reply) {
    // The whole raw reply is kept as the message, even on success.
    ResponseData response{.errmsg = reply};
    const Value json = JsonUtil::TryParse(reply).value_or(Value());
    ReadNumber(json, "errcode", response.errcode);

    const Value* data = json.Find("data");
    const Value* result = data ? data->Find("result") : nullptr;
    // Status and identifier are read only from an accepted reply with a result. For
    // {"errcode":"7"} the response has errcode 7 and the default status.
    if (response.errcode != ResponseData::kAccepted || !result)
        return response;
    ReadNumber(*result, "status", response.status);
    if (const Value* pi = result->Find("pi"); pi && pi->IsString())
        response.pi = pi->AsString();
    return response;
}

void Authentication::FetchRemoteSetting() {
    const bool needsCheck =
        !AuthData::IsAuthenticated() && AuthData::GetPi().empty() && !Authentication_Flow::IsEn();
    // ApplySetting dereferences the asset without a check, so no request may start without one.
    if (needsCheck && AuthenticationAsset::GetConfig())
        RequestSetting(false);
}

// The first failure is retried at once. The second waits three seconds and goes back through
// FetchRemoteSetting, which tests its conditions again, so the retries end once the player has
// been authenticated.
void Authentication::RequestSetting(bool isSecondTry) {
    const auto onReply = [this, isSecondTry](const HttpRet& reply) {
        constexpr float kRetrySeconds = 3;
        if (reply.isOk())
            ApplySetting(reply.text);
        else if (!isSecondTry)
            RequestSetting(true);
        else
            DelayCallAction::Instance().DelayStart(kRetrySeconds,
                                                   {this, &Authentication::FetchRemoteSetting});
    };
    HttpClient::Get(ServiceUrl("web", "/api/get_authentication_setting.php"), HttpClient::kSmallReplyBytes,
                    {this, onReply});
}

void Authentication::ApplySetting(const std::string& reply) {
    // An unreadable reply becomes an empty list and leaves the credentials untouched.
    const AuthenticationCfg setting =
        JsonUtil::FromJson<AuthenticationCfg>(reply).value_or(AuthenticationCfg());
    if (const auto* entry = setting.FindFor(AuthenticationAsset::GetConfig()->netCfg)) {
        appID = entry->appID;
        secretKey = entry->secretKey;
        bizId = entry->bizId;
    }
}

bool Authentication::InitConfig() {
    const AuthenticationAsset* asset = AuthenticationAsset::GetConfig();
    if (!asset)
        return false;
    isTest = asset->isTest;
    // The test credentials overwrite those fetched remotely, so test mode wins whichever came
    // first.
    if (isTest) {
        LogClient("当前为测试模式, 请在AuthenticationAsset中取消选择测试");
        appID = asset->appID_test;
        secretKey = asset->secretKey_test;
        bizId = asset->bizId_test;
    } else if (secretKey.empty() || appID.empty() || bizId.empty()) {
        appID = asset->appID;
        secretKey = asset->secretKey;
        bizId = asset->bizId;
    }
    return true;
}

void Authentication::GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai,
                               Done callAction, const std::string& testCode) {
    constexpr Endpoint kCheck{"realname-check", "/idcard/authentication/check",
                              "/test/authentication/check/"};
    // Such input is answered within the call itself, before any request is sent or the loading
    // dialog appears. The size is in bytes, which equals characters for an ID number.
    if (name.empty() || cardID.size() != ResidentId::kLength)
        return callAction({.errcode = ResponseData::kRejectedLocally, .errmsg = "姓名或身份证号不正确"});
    if (!InitConfig())
        return;

    const std::string body = Seal(JsonUtil::Write(Value::Map{{"name", name}, {"idNum", cardID}, {"ai", ai}}));
    // Not hidden in this class: Pop_Authentication hides it when the final answer is in, so it
    // also covers the queries in between.
    NativeLoadingDialog::ShowLoading();
    // The same sealed string is sent and signed. Sealing again for the signature could give
    // different text and a mismatch.
    HttpClient::Post(UrlOf(kCheck, testCode), body, Answering(std::move(callAction), kRequestFailed),
                     SignedHeaders({}, body));
}

void Authentication::QueryIdCard(const std::string& ai, Done callAction, const std::string& testCode) {
    constexpr Endpoint kQuery{"realname-query", "/idcard/authentication/query",
                              "/test/authentication/query/"};
    if (!InitConfig())
        return;

    // Used twice: encoded in the address, and with its raw values in the signature.
    const FormFields query{{"ai", ai}};
    const std::string url = UrlOf(kQuery, testCode);
    LogClient("Get:" + url);
    HttpClient::Get(url + "?" + EncodeForm(query), HttpClient::kSmallReplyBytes,
                    Answering(std::move(callAction), "实名认证结果查询接口 请求错误"),
                    SignedHeaders(query, {}));
}

void Authentication::Loginout(const std::string& ai, const std::string& pi, Behaviour bt,
                              const std::string& testCode) {
    constexpr Endpoint kReport{"realname-query", "/behavior/collection/loginout",
                               "/test/collection/loginout/"};
    constexpr int kVerifiedPlayer = 0;
    constexpr int kGuestDevice = 2;
    if (!InitConfig())
        return;

    Value record = Value::Map{{"no", 1},
                              {"si", Tools::md5("quorin" + ai)},
                              {"bt", static_cast<int>(bt)},
                              {"ot", App::Get<Clock>().UnixSeconds()}};
    // A test record goes out as a guest device with a fixed "di"; otherwise it is a verified
    // player's and has no "di".
    if (isTest)
        record.Set("di", Tools::md5("test-device"));
    record.Set("ct", isTest ? kGuestDevice : kVerifiedPlayer);
    record.Set("pi", pi);

    const std::string body = Seal(JsonUtil::Write(Value::Map{{"collections", Value::List{record}}}));
    const std::string url = UrlOf(kReport, testCode);
    LogClient("Post:" + url);
    HttpClient::Post(url, body, Answering({}, kRequestFailed), SignedHeaders({}, body));
}

std::string Authentication::UrlOf(const Endpoint& endpoint, const std::string& testCode) const {
    // The test host needs both test mode and a code. The test paths end in a slash, so the code
    // "ab12" gives ".../check/ab12".
    if (isTest && !testCode.empty())
        return ServiceUrl("realname-test", endpoint.testPath) + UrlEncode(testCode);
    return ServiceUrl(endpoint.service, endpoint.path);
}

std::string Authentication::Seal(std::string_view plainBody) const {
    // The same secretKey that encrypts here also begins the signed text in SignedHeaders.
    return JsonUtil::Write(Value::Map{{"data", AesGcm::Encrypt(plainBody, secretKey)}});
}

HttpHeaders Authentication::SignedHeaders(const FormFields& query, std::string_view body) const {
    // The service reads milliseconds, and trusted time has only seconds.
    HttpHeaders headers{
        {"appId", appID}, {"bizId", bizId}, {"timestamps", Format("{0}123", Tools::GetNowTimeStamp())}};
    // Joins the key, each name with its value, and the body, without separators. With key K, ai x,
    // appId 1, bizId 2, timestamps 3 and no body, the text is "KaixappId1bizId2timestamps3".
    // Nothing is sorted here: the names are already listed alphabetically, and a new one must be
    // placed to match.
    std::string signedText = secretKey;
    for (const FormFields& parameters : {query, headers})
        for (const auto& [name, value] : parameters)
            signedText += name + value;
    signedText += body;

    // Added after the loop, since neither the content type nor the signature itself is part of the
    // signed text.
    headers.emplace(headers.begin(), "Content-Type", "application/json;charset=utf-8");
    headers.emplace_back("sign", Crypto::ToHex(Crypto::Sha256(signedText)));
    return headers;
}

} // namespace quorin
