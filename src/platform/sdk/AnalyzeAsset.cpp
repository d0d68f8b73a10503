#include "platform/sdk/AnalyzeAsset.h"

#include "core/device/Platform.h"
#include "core/tools/Tools.h"
#include "platform/sdk/SdkAsset.h"

namespace quorin {
namespace {

template <class T>
struct FoundRecord {
    std::optional<T> m_config;
};

template <class T>
T* FindRecord(const std::string& name, const std::string& iosFolder) {
    std::optional<T>& record = App::Get<FoundRecord<T>>().m_config;
    if (!record && !Tools::ChannelName().empty()) {
        if (Platform::IsAndroid())
            record = SdkAsset::Load<T>(SdkAsset::ChannelPath(name));
        else
            record = SdkAsset::Load<T>(Platform::IsiOS() ? Format("MSDK/{0}/{1}", iosFolder, name) : name);
    }
    return record ? &*record : nullptr;
}

bool WarnIf(bool isConfigured, const std::string& message) {
    if (isConfigured)
        SdkAsset::WarnBuilder(message);
    return !isConfigured;
}

} // namespace

const AnalyzeAsset* AnalyzeAsset::GetConfig() {
    return FindRecord<AnalyzeAsset>("AnalyzeAsset", Tools::ChannelName());
}

bool AnalyzeAsset::CheckUmeng(const AnalyzeAsset* record) {
    return WarnIf(record && !record->UmengAppKey.empty(), "你配置了友盟统计ID,但是你没有使用宏定义");
}

bool AnalyzeAsset::CheckGDTAction(const AnalyzeAsset* record) {
    return WarnIf(record && !(record->GDTActionAppID.empty() && record->GDTActionSecretKey.empty()),
                  "你配置 [广点通] 归因ID,但是你没有使用[宏定义]");
}

bool AnalyzeAsset::CheckBDAction(const AnalyzeAsset* record) {
    return WarnIf(record && !(record->BDActionAppID.empty() && record->BDActionAppName.empty()),
                  "你配置 [数说] 归因[ID],但是你没有使用[宏定义]");
}

BeaconAsset* BeaconAsset::GetConfig() {
    return FindRecord<BeaconAsset>("BeaconAsset", Tools::GetPlatformName());
}

bool BeaconAsset::CheckBeacon(const BeaconAsset* record) {
    return WarnIf(record && !record->AppKey.empty(), "你配置了[腾讯灯塔]ID,但是你没有使用宏定义");
}

} // namespace quorin
