#pragma once

#include <string>

#include "core/base/Singleton.h"
#include "engine/base/Callback.h"
#include "engine/base/NamedEnum.h"
#include "platform/cloud/CosArgs.h"
#include "platform/cloud/CosRet.h"

namespace quorin {

NAMED_ENUM(CosRegionType, CN = 0, EN = 1)
NAMED_ENUM(CosProjectName, quorin = 0, other = 3)

/// The cloud's object storage: an account's save, its crash logs, and this device's identity file.
///
/// The game holds no storage keys; every operation fetches temporary ones first. Answers come on the
/// main thread, on a later frame. Before `Init` the operations do nothing and give no answer.
class CosMgr : public Singleton<CosMgr> {
public:
    using Done = Callback<const CosRet&>;
    using HeadDone = Callback<const CosHeadRet&>;

    /// Only the first call counts.
    void Init(CosProjectName projectName, std::string dataPath, CosRegionType regionType);
    bool IsInit() const { return isInit; }
    const CosArgsConfig& Config() const { return cosArgsConfig; }

    /// Asks whether the account has a cloud save.
    void HeadData(const std::string& unionID, HeadDone headAction);
    /// Downloads the account's save, for `CosZipUtil::UnZipData` to restore.
    void GetData(const std::string& unionID, Done getAction);
    /// Uploads what `CosZipUtil::ZipData` has packed.
    void PutData(const std::string& unionID, Done putAction);
    void PutLogData(const std::string& unionID, Done putAction);

    /// The only operation that answers before `Init`, with an error.
    void HeadUser(HeadDone headAction);
    /// Downloads this device's identity file over the local one.
    void GetUser(Done getAction);
    void PutUser();

private:
    bool CheckInit() const;

    /// Wraps an operation's answer so that the wait indicator goes first, or after a time limit.
    template <class Result>
    Callback<const Result&> WithLoading(Callback<const Result&> answer);
    void AddTimerHideLoading();
    void RemoveHideLoading();
    void HideLoading();

    CosArgsConfig cosArgsConfig;
    bool isInit = false;
    /// Operations whose answer has not come yet.
    int m_OpenWaits = 0;
};

} // namespace quorin
