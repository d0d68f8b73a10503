/*
 * Runs the object storage requests as a chain of callbacks. Head, GetData and PutObject first ask
 * CosToken for keys; the granted arguments then go to Send, which signs the request and starts
 * Exchange as a routine, and the reply is read into a CosRet or CosHeadRet for the caller. Without
 * keys the chain ends early with a failure answer. The wait indicator is shown here but not
 * hidden; CosMgr does that in the callback it passes in.
 */
#include "platform/cloud/CosStorage.h"

#include <pugixml.hpp>

#include "core/io/FileUtil.h"
#include "core/log/Log.h"
#include "core/net/RequestSignature.h"
#include "core/net/ServiceUrl.h"
#include "core/text/Conversions.h"
#include "core/timers/DelayCallAction.h"
#include "engine/base/Format.h"
#include "platform/cloud/CosTips.h"
#include "platform/cloud/CosToken.h"
#include "platform/cloud/CosZipUtil.h"
#include "platform/compliance/UserData.h"

namespace quorin::CosStorage {
namespace {

using Replied = Callback<const NetworkReply&>;

constexpr std::chrono::seconds kTimeout{45};
constexpr int kNotFound = 404;
constexpr char kNoKeys[] = "GetToken fail";
/// A backup packs into at most `CosZipUtil::kMaxArchiveBytes`; four times that is room for any archive of
/// ours, and a bigger one is refused before it fills the memory or the disk.
constexpr std::size_t kMaxDownloadBytes = 4 * CosZipUtil::kMaxArchiveBytes;

/// Not through `HttpClient`, which logs the address and drops the body of a refusal.
Routine Exchange(HttpRequest request, Replied onReply) {
    // The routine outlives the call that starts it, so it takes its parameters by value and owns
    // the exchange until the reply is in.
    const std::unique_ptr<NetworkExchange> exchange = App::Get<NetworkTransport>().Send(std::move(request));
    std::optional<NetworkReply> reply;
    while (!reply) {
        // Waiting comes before the first poll, so even a reply that is ready at once is not handed
        // over straight away.
        co_await WaitFrame();
        reply = exchange->Poll();
    }
    onReply(*reply);
}

// Needs the arguments that CosToken granted, since keys and cosPath are unset before that. Signing
// comes after the request is filled in and before it is moved into the routine.
void Send(const CosArgs& args, ReqType type, std::string body, Replied onReply) {
    CosTips::ShowLoading(CosTips::Step::Storage, args.showLoading);
    HttpRequest request{.type = type,
                        .url = ServiceUrl("storage", Format("/{0}/{1}", args.bucket, args.cosPath)),
                        .body = std::move(body),
                        .timeout = kTimeout,
                        .maxReplyBytes = kMaxDownloadBytes};
    // Dated by the key service's clock, since the device's may be wrong.
    RequestSignature::Sign(request, {args.keys.secretid, args.keys.secretkey, args.keys.token}, args.region,
                           args.keys.start_time);
    DelayCallAction::Instance().StartRoutine(Exchange(std::move(request), std::move(onReply)));
}

bool Succeeded(const NetworkReply& reply) {
    return reply.status >= 200 && reply.status <= 299;
}

/// Reports a failed request under `operation`, and makes the caller's answer of it.
CosRet ReportFailure(const std::string& operation, const NetworkReply& reply) {
    pugi::xml_document document;
    document.load_string(reply.body.c_str());
    // A refusal is read as XML with an Error element that holds Code and Message. If the body has
    // none, pugixml gives an empty node, whose child values are empty text.
    const pugi::xml_node refusal = document.child("Error");

    // The transport's own error text wins over the service's message. Status 0 becomes kFailed,
    // because a code of 0 would read as success in IsSuc.
    const CosRet result{reply.status == 0 ? CosRet::kFailed : reply.status,
                        reply.error.empty() ? refusal.child_value("Message") : reply.error};
    const std::string code = refusal ? refusal.child_value("Code") : std::to_string(result.code);
    CosAnalytics::CosExc(operation, Format("code:{0}  msg:{1}", code, result.msg));
    return result;
}

CosHeadRet ReadHead(const NetworkReply& reply) {
    using enum CosHeadRet::HeadRetType;
    if (Succeeded(reply)) {
        // A HEAD reply has no body, so the size comes from the header. A missing or unreadable
        // length still counts as HasData, and so does one exactly at the limit.
        const std::optional<std::int64_t> length = TryToLong(FindHeader(reply.headers, "Content-Length"));
        if (length && *length > static_cast<std::int64_t>(kMaxDownloadBytes)) {
            CosAnalytics::CosExc("CosHead", Format("the object holds {0} bytes", *length));
            return {TooLarge, reply.status};
        }
        Log::i("Async HeadObject OK");
        return {HasData};
    }
    // Handled before the error path, so an account without a save is not reported as a failure.
    if (reply.status == kNotFound) {
        Log::i("未查询到数据");
        return {NoData, reply.status};
    }
    Log::i("查询数据失败");
    ReportFailure("CosHead", reply);
    return {Error, reply.status, reply.status == 0 ? CosRet::kFailed : 0};
}

CosRet StoreDownload(const CosArgs& args, const NetworkReply& reply) {
    if (!Succeeded(reply)) {
        Log::i("未发现有可下载数据");
        return ReportFailure("CosGet", reply);
    }
    // A write that is still under way would land on top of the download.
    if (args.type == CosArgs::Type::User)
        UserData::Flush();
    // A failed write is turned into a failed reply, so that it is reported and answered like a
    // failed request.
    if (!FileUtil::WriteFileToByte(args.filePath, reply.body))
        return ReportFailure("CosGet", NetworkReply::Failure("The download cannot be stored"));
    Log::i("下载数据成功");
    return {};
}

CosRet ReadUploadResult(const NetworkReply& reply) {
    Log::i(Succeeded(reply) ? "上传数据成功" : "上传数据失败!");
    return Succeeded(reply) ? CosRet() : ReportFailure("CosPut", reply);
}

void Upload(const CosArgs& args, const Callback<const CosRet&>& putAction) {
    constexpr char kNoFile[] = "CosPutData Data is NULL";
    // The file is read only now that the keys are granted, so it must stay in place until then,
    // and changes made in the meantime are uploaded too.
    std::optional<std::string> bytes = FileUtil::ReadFileByPathToByte(args.filePath);
    if (!bytes) {
        Log::e(kNoFile);
        return putAction({CosRet::kFailed, kNoFile});
    }
    Log::i("开始上传数据:" + args.bucket);
    Send(args, ReqType::Put, std::move(*bytes),
         Replied::Unowned([putAction](const NetworkReply& reply) { putAction(ReadUploadResult(reply)); }));
}

} // namespace

void Head(CosArgs args, Callback<const CosHeadRet&> headAction) {
    // The callback is captured by value at both levels, since the keys and the reply may come
    // after this function has returned.
    const auto onKeys = [headAction](const std::optional<CosArgs>& granted) {
        if (!granted)
            return headAction({.errorCode = CosRet::kFailed});
        Log::i("开始查询数据");
        Send(*granted, ReqType::Head, {},
             Replied::Unowned([headAction](const NetworkReply& reply) { headAction(ReadHead(reply)); }));
    };
    CosToken::GetToken(std::move(args), CosToken::Access::Get, CosToken::Done::Unowned(onKeys));
}

void GetData(CosArgs args, Callback<const CosRet&> getAction) {
    const auto onKeys = [getAction](const std::optional<CosArgs>& granted) {
        if (!granted)
            return getAction({CosRet::kFailed, kNoKeys});
        Log::i("开始下载数据:" + granted->bucket);
        // granted is copied into the lambda, because StoreDownload needs its type and filePath
        // when the reply comes, and the reference may be gone by then.
        Send(*granted, ReqType::Get, {}, Replied::Unowned([granted, getAction](const NetworkReply& reply) {
            getAction(StoreDownload(*granted, reply));
        }));
    };
    CosToken::GetToken(std::move(args), CosToken::Access::Get, CosToken::Done::Unowned(onKeys));
}

void PutObject(CosArgs args, Callback<const CosRet&> putAction) {
    const auto onKeys = [putAction](const std::optional<CosArgs>& granted) {
        if (!granted)
            return putAction({CosRet::kFailed, kNoKeys});
        Upload(*granted, putAction);
    };
    // Uploading asks for Put access, while Head and GetData ask for Get.
    CosToken::GetToken(std::move(args), CosToken::Access::Put, CosToken::Done::Unowned(onKeys));
}

} // namespace quorin::CosStorage
