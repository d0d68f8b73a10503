/*
 * Gets temporary storage keys in two steps: first the time, then a POST with a credential made
 * from it. GetToken finds the time and passes it to PostMsg, whose reply goes through ReadKeys.
 * Success and failure both end in onAction, with completed args or with nothing. The loading
 * dialog is raised here but not taken down.
 */
#include "platform/cloud/CosToken.h"

#include "core/io/JsonUtil.h"
#include "core/log/Log.h"
#include "core/net/HttpClient.h"
#include "core/time/TrustedTime.h"
#include "core/tools/Tools.h"
#include "engine/data/Settings.h"
#include "platform/cloud/CosTime.h"
#include "platform/cloud/CosTips.h"

namespace quorin::CosToken {
namespace {

struct COSPostData {
    FIELDS(action, credential)

    std::string action;
    std::string credential;
};

// With prefix p, time 1000 and path a/b, the text to encipher is p:1000:a/b.
std::string MakeCredential(std::int64_t time, const std::string& accessPath) {
    const Settings& settings = App::Get<Settings>();
    return Tools::AesEncrypt(
        Format("{0}:{1}:{2}", settings.Get<std::string>("cloud.credentialPrefix"), time, accessPath),
        settings.Get<std::string>("cloud.credentialKey"));
}

std::optional<CosArgs> ReadKeys(CosArgs args, const HttpRet& reply) {
    if (!reply.isOk()) {
        Log::w("CosToken", "tmpkey fail");
        Log::i("换取临时密钥失败! error:" + reply.msg);
        CosAnalytics::CosExc("CosPostToken", reply.msg);
        return std::nullopt;
    }
    // A reply that cannot be parsed becomes a default CosKeys, so the check below deals with it as
    // well as with a refusal.
    const CosKeys keys = JsonUtil::FromJson<CosKeys>(reply.text).value_or(CosKeys());
    if (keys.err_code > 0 || keys.secretkey.empty()) {
        Log::i(Format("换取临时密钥失败! error:{0}", keys.err_code));
        return std::nullopt;
    }
    Log::i("换取临时密钥成功!");
    args.keys = keys;
    args.cosPath = args.MakeCosPath();
    return args;
}

void PostMsg(const CosArgs& args, Access access, std::int64_t time, const Done& onAction) {
    // 0 is how GetTime says that no source had the time; no credential is built from it.
    if (time <= 0) {
        Log::i("服务器时间获取失败!");
        return onAction(std::nullopt);
    }
    CosTips::ShowLoading(CosTips::Step::Keys, args.showLoading);
    Log::i("开始换取临时密钥");
    const COSPostData body{access == Access::Put ? "put" : "get", MakeCredential(time, args.GetAccessPath())};
    HttpClient::Post(args.url, JsonUtil::ToJson(body),
                     HttpClient::Done::Unowned(
                         [args, onAction](const HttpRet& reply) { onAction(ReadKeys(args, reply)); }));
}

} // namespace

void GetToken(CosArgs args, Access access, Done onAction) {
    CosTips::ShowLoading(CosTips::Step::Time, args.showLoading);
    Log::i("开始获取服务器时间");
    // The User type makes do with a server time that is already known; other types ask for a new
    // one.
    if (args.type == CosArgs::Type::User && Tools::IsGetServerTime())
        return PostMsg(args, access, Tools::GetServerTime(), onAction);
    // Captured by value, since the reply may come after this function has returned.
    CosTime::GetTime(args.region, Callback<std::int64_t>::Unowned(
                                      [=](std::int64_t time) { PostMsg(args, access, time, onAction); }));
}

} // namespace quorin::CosToken
