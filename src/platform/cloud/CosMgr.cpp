/*
 * Offers the cloud operations to the game and turns each into a CosArgs for CosStorage, which gets
 * the keys and does the transfer. Init picks the site once, and CheckInit guards the operations
 * after it. Those on an account's save or logs wrap their answer in WithLoading, which counts the
 * open waits and limits how long the wait indicator stays. Those on the identity file run without
 * an indicator and pass the caller's callback on as it is.
 */
#include "platform/cloud/CosMgr.h"

#include "core/io/FileUtil.h"
#include "core/log/Log.h"
#include "core/net/ServiceUrl.h"
#include "core/timers/TimerManager.h"
#include "core/tools/Tools.h"
#include "engine/data/Settings.h"
#include "platform/cloud/CosConst.h"
#include "platform/cloud/CosStorage.h"
#include "platform/cloud/CosTime.h"
#include "platform/cloud/CosTips.h"
#include "platform/compliance/UserData.h"

namespace quorin {
namespace {

const std::string kHideLoadingTimer = "CosMgr.HideLoading";

/// A site, "mainland", "overseas" or "shared", has a bucket and a key service.
CosArgsConfig ConfigOfSite(std::string_view site, std::string_view region) {
    return {.region = std::string(region),
            .bucket = App::Get<Settings>().Get<std::string>(Format("cloud.buckets.{0}", site)),
            .url = ServiceUrl(Format("keys-{0}", site), "/cos/tmpkey")};
}

CosArgs ArgsFor(const CosArgsConfig& config, CosArgs::Type type, std::string owner,
                const std::filesystem::path& file = {}) {
    return {.type = type,
            .region = config.region,
            .bucket = config.bucket,
            .url = config.url,
            .unionID = std::move(owner),
            .filePath = file,
            .showLoading = type != CosArgs::Type::User};
}

/// The identity files of all regions lie at the shared site.
CosArgs IdentityFileArgs() {
    return ArgsFor(ConfigOfSite("shared", CosTime::kMainlandRegion), CosArgs::Type::User, Tools::GetTkID(),
                   UserData::FilePath());
}

} // namespace

void CosMgr::Init(CosProjectName projectName, std::string dataPath, CosRegionType regionType) {
    if (isInit)
        return;
    // The region is decided first: EN takes the overseas site whatever the project, and only
    // otherwise does the project choose between mainland and shared.
    if (regionType == CosRegionType::EN)
        cosArgsConfig = ConfigOfSite("overseas", CosTime::kOverseasRegion);
    else
        cosArgsConfig = ConfigOfSite(projectName == CosProjectName::quorin ? "mainland" : "shared",
                                     CosTime::kMainlandRegion);
    cosArgsConfig.projectName = EnumName(projectName);
    cosArgsConfig.dataPath = std::move(dataPath);
    isInit = true;
}

bool CosMgr::CheckInit() const {
    if (!isInit)
        Log::w("Cos 还未 初始化!");
    return isInit;
}

// The count and the timer start while the operation's arguments are being built, so they are in
// place before it can answer. The indicator is hidden before the caller's code runs, so that code
// may put up something of its own.
template <class Result>
Callback<const Result&> CosMgr::WithLoading(Callback<const Result&> answer) {
    AddTimerHideLoading();
    return {this, [this, answer](const Result& result) {
                RemoveHideLoading();
                answer(result);
            }};
}

void CosMgr::AddTimerHideLoading() {
    // Reaching the limit only hides the indicator. The request goes on, and since CosStorage
    // allows an exchange 45 seconds, an answer may still arrive later and is delivered as usual.
    constexpr float kLoadingLimitSeconds = 20;
    ++m_OpenWaits;
    // A limit outlives the answers that came in the frame of its start, which cannot remove it yet.
    TimerManager::Instance().AddTimer(kHideLoadingTimer, kLoadingLimitSeconds,
                                      {this,
                                       [this] {
                                           if (m_OpenWaits > 0)
                                               HideLoading();
                                       }},
                                      TimerClock::FrameSteps);
}

// Each answer hides the indicator, but the timer goes only with the last one. With two operations
// open, the first answer takes the count from 2 to 1 and leaves the timer; the second takes it to
// 0 and destroys it.
void CosMgr::RemoveHideLoading() {
    HideLoading();
    if (m_OpenWaits > 0 && --m_OpenWaits == 0)
        TimerManager::Instance().Destroy(kHideLoadingTimer);
}

void CosMgr::HideLoading() {
    CosTips::HideLoading();
}

void CosMgr::HeadData(const std::string& unionID, HeadDone headAction) {
    if (CheckInit())
        CosStorage::Head(ArgsFor(cosArgsConfig, CosArgs::Type::Data, unionID),
                         WithLoading(std::move(headAction)));
}

void CosMgr::GetData(const std::string& unionID, Done getAction) {
    if (CheckInit())
        CosStorage::GetData(
            ArgsFor(cosArgsConfig, CosArgs::Type::Data, unionID, CosConst::DownloadedArchive()),
            WithLoading(std::move(getAction)));
}

void CosMgr::PutData(const std::string& unionID, Done putAction) {
    if (CheckInit())
        CosStorage::PutObject(ArgsFor(cosArgsConfig, CosArgs::Type::Data, unionID, CosConst::SaveArchive()),
                              WithLoading(std::move(putAction)));
}

void CosMgr::PutLogData(const std::string& unionID, Done putAction) {
    if (CheckInit())
        CosStorage::PutObject(
            ArgsFor(cosArgsConfig, CosArgs::Type::CrashLog, unionID, CosConst::LogArchive()),
            WithLoading(std::move(putAction)));
}

void CosMgr::HeadUser(HeadDone headAction) {
    // Without Init the answer comes inside this call, not on a later frame. Type keeps its
    // default, Error.
    if (!CheckInit())
        return headAction({.statusCode = CosRet::kFailed, .errorCode = CosRet::kFailed});
    CosStorage::Head(ArgsFor(cosArgsConfig, CosArgs::Type::User, Tools::GetTkID()), std::move(headAction));
}

void CosMgr::GetUser(Done getAction) {
    if (CheckInit())
        CosStorage::GetData(IdentityFileArgs(), std::move(getAction));
}

void CosMgr::PutUser() {
    if (!CheckInit())
        return;
    // The upload reads this file once its keys have come, and ends without a storage request if it
    // cannot; hence the id is set beforehand when the file is missing.
    if (!FileUtil::FileExists(UserData::FilePath()))
        UserData::GetData().SetTkId(Tools::GetTkID());
    CosStorage::PutObject(IdentityFileArgs(), {});
}

} // namespace quorin
