/*
 * Plays the real-name service within the process. A request first passes CheckSender, which
 * compares the partner's ids, the signature and the time; Answer then picks the operation by
 * request type and path, and unseals the body where the operation has one. A check is stored under
 * its `ai`, and a later query reads and counts down that same entry, so a query needs an earlier
 * check with the same `ai`. Refusals travel as status 200 with an `errcode` in the JSON, while a
 * request that fits no operation gets 404.
 */
#include "standins/net/RealNameService.h"

#include "core/crypto/AesGcm.h"
#include "core/crypto/Digest.h"
#include "core/crypto/Encoding.h"
#include "core/io/JsonUtil.h"
#include "core/net/Url.h"
#include "core/text/Conversions.h"
#include "core/tools/ResidentId.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"
#include "engine/data/Settings.h"
#include "standins/net/StandInTransport.h"

namespace quorin {
namespace {

// The service's error codes.
constexpr int kNoError = 0;
constexpr int kRequestExpired = 1007;
constexpr int kUnknownPartner = 1008;
constexpr int kWrongSignature = 1011;
constexpr int kUnreadableBody = 1012;
constexpr int kNoSuchCheck = 2003;

// The numbers are sent as they stand in the reply's "status", so changing them changes what the
// client reads.
enum class CheckStatus { Verified = 0, InProgress = 1, Failed = 2 };

NetworkReply ReplyWithCode(int errcode) {
    return {.status = 200, .body = JsonUtil::Write(Value::Map{{"errcode", errcode}})};
}

// `pi` is given for a verified identity only; the other states send it as an empty string.
NetworkReply ReplyWithResult(CheckStatus status, const std::string& pi = {}) {
    const Value result = Value::Map{{"status", static_cast<int>(status)}, {"pi", pi}};
    return {.status = 200,
            .body =
                JsonUtil::Write(Value::Map{{"errcode", kNoError}, {"data", Value::Map{{"result", result}}}})};
}

} // namespace

void RealNameService::Install(StandInTransport& network) {
    // Three hosts share one handler and one instance, so a check made on one host can be queried
    // on another. The instance is fetched when a request comes, not while installing.
    for (const char* service : {"realname-check", "realname-query", "realname-test"})
        network.Serve(service,
                      [](const HttpRequest& request) { return App::Get<RealNameService>().Answer(request); });
}

RealNameService::RealNameService() {
    const Settings& settings = App::Get<Settings>();
    m_AppID = settings.Get<std::string>("standIns.realName.appID");
    m_BizId = settings.Get<std::string>("standIns.realName.bizId");
    m_SecretKey = settings.Get<std::string>("standIns.realName.secretKey");
    // With the default of 1, the check itself is answered as in progress and the first query after
    // it gives the outcome.
    m_PendingAnswers = settings.Get("standIns.realName.pendingAnswers", 1);
}

NetworkReply RealNameService::AnswerSetting() const {
    const Value entry =
        Value::Map{{"name", "universal"}, {"appID", m_AppID}, {"secretKey", m_SecretKey}, {"bizId", m_BizId}};
    return {.status = 200, .body = JsonUtil::Write(Value::Map{{"data", Value::List{entry}}})};
}

NetworkReply RealNameService::Answer(const HttpRequest& request) {
    // This comes before any decryption, so a body signed with another key is reported as a wrong
    // signature and not as unreadable.
    if (const int refusal = CheckSender(request); refusal != kNoError)
        return ReplyWithCode(refusal);

    const UrlParts url = SplitUrl(request.url);
    const auto asksFor = [&](ReqType type, std::string_view operation) {
        // The operation may stand anywhere in the path, so a longer path that contains it is
        // answered alike.
        return request.type == type && url.path.find(operation) != std::string::npos;
    };
    try {
        if (asksFor(ReqType::Post, "/authentication/check"))
            return StartCheck(Unseal(request.body));
        if (asksFor(ReqType::Get, "/authentication/query"))
            return ReportResult(FindHeader(DecodeForm(url.query), "ai"));
        if (asksFor(ReqType::Post, "/collection/loginout"))
            return ReplyWithCode(Unseal(request.body).Find("collections") ? kNoError : kUnreadableBody);
    } catch (const std::runtime_error&) {
        // A runtime_error from unsealing a body or reading its fields ends here as an error code.
        // Exceptions of other types pass on to the caller.
        return ReplyWithCode(kUnreadableBody);
    }
    return {.status = 404};
}

int RealNameService::CheckSender(const HttpRequest& request) const {
    constexpr std::int64_t kToleranceSeconds = 60;
    const auto header = [&request](std::string_view name) { return FindHeader(request.headers, name); };
    if (header("appId") != m_AppID || header("bizId") != m_BizId)
        return kUnknownPartner;

    // Every parameter is signed, in the order of their names.
    std::map<std::string, std::string> parameters;
    for (auto& [name, value] : DecodeForm(SplitUrl(request.url).query))
        parameters[name] = value;
    // Written after the query's parameters, so a header's value replaces a query parameter of the
    // same name.
    for (const char* name : {"appId", "bizId", "timestamps"})
        parameters[name] = header(name);
    // The secret comes first, then each name directly followed by its value, then the body as
    // received, still encrypted. For the query "ai=7" the text is the secret, "ai7", then appId,
    // bizId and timestamps with their values, then the body.
    std::string signedText = m_SecretKey;
    for (const auto& [name, value] : parameters)
        signedText += name + value;
    if (!Crypto::SecureEquals(header("sign"), Crypto::ToHex(Crypto::Sha256(signedText + request.body))))
        return kWrongSignature;

    // The header counts milliseconds and the clock seconds, hence the division by 1000.
    const std::int64_t age = App::Get<Clock>().UnixSeconds() - ToLong(header("timestamps")) / std::milli::den;
    // The tolerance holds both ways, for a sender's clock that is behind or ahead: a difference of
    // 60 seconds still passes, 61 does not.
    return std::abs(age) > kToleranceSeconds ? kRequestExpired : kNoError;
}

Value RealNameService::Unseal(const std::string& body) const {
    // There are two layers of JSON: the outer one holds the encrypted text under "data", and
    // decrypting that gives the inner one, which is returned.
    return JsonUtil::Parse(AesGcm::Decrypt(JsonUtil::Parse(body).At("data").AsString(), m_SecretKey));
}

NetworkReply RealNameService::StartCheck(const Value& identity) {
    const bool isVerified = !identity.At("name").AsString().empty() &&
                            ResidentId::CheckChinaIDCardNumberFormat(identity.At("idNum").AsString());
    const std::string& ai = identity.At("ai").AsString();
    // A repeated check with the same `ai` replaces the earlier one and starts its countdown again.
    m_ChecksByAi[ai] = {isVerified, m_PendingAnswers};
    // This already uses up one pending answer. With m_PendingAnswers at 2, the check and the first
    // query say in progress, and the second query gives the outcome; at 0 the check gives it at
    // once.
    return ReportResult(ai);
}

NetworkReply RealNameService::ReportResult(const std::string& ai) {
    const auto found = m_ChecksByAi.find(ai);
    if (found == m_ChecksByAi.end())
        return ReplyWithCode(kNoSuchCheck);
    // A reference, so that the countdown below changes the stored entry.
    Check& check = found->second;
    if (check.pendingAnswers > 0) {
        --check.pendingAnswers;
        return ReplyWithResult(CheckStatus::InProgress);
    }
    if (!check.isVerified)
        return ReplyWithResult(CheckStatus::Failed);
    // Derived from the `ai` and the secret key, so the same `ai` gets the same `pi` each time
    // without its being stored.
    return ReplyWithResult(CheckStatus::Verified, Crypto::ToHex(Crypto::HmacSha256(m_SecretKey, ai)));
}

} // namespace quorin
