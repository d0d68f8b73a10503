#include "platform/promotion/SelfADRequest.h"

#include "core/device/AndroidJavaClassMgr.h"
#include "core/io/JsonUtil.h"
#include "core/net/HttpClient.h"
#include "core/net/ServiceUrl.h"
#include "core/text/Strings.h"
#include "platform/compliance/Authentication_Flow.h"
#include "platform/promotion/Pop_SelfAD.h"

namespace quorin::SelfADRequest {
namespace {

void OnReply(const HttpRet& reply) {
    const std::optional<Value> promotion = JsonUtil::TryParse(reply.text);
    if (!promotion || !promotion->IsMap())
        return;
    const auto read = [&promotion](std::string_view key) {
        const Value* text = promotion->Find(key);
        return text && text->IsString() ? text->AsString() : std::string();
    };
    const std::string ownPackage = AndroidJavaClassMgr::Instance().GetPackageName();
    if (ownPackage.empty() || std::ranges::count(Split(read("packageName"), ','), ownPackage) == 0)
        Pop_SelfAD::OpenSelfAD({read("AppName"), read("ImageUrl"), read("DownUrl")});
}

const char* ServiceName() {
    return Authentication_Flow::IsEn() ? "promotionOverseas" : "promotion";
}

} // namespace

void Init() {
    HttpClient::Get(ServiceUrl(ServiceName(), "/api/app_ad.php"), HttpClient::kSmallReplyBytes, &OnReply);
}

void InitIfServed() {
    if (!ConfiguredHost(ServiceName()).empty())
        Init();
}

} // namespace quorin::SelfADRequest
