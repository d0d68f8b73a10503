/*
 * Derives from an operation's type and owner the folder that its keys cover and the object's full
 * name in the bucket.
 */
#include "platform/cloud/CosArgs.h"

#include "core/log/Log.h"
#include "core/time/TrustedTime.h"
#include "engine/base/Format.h"

namespace quorin {

std::string CosArgs::GetAccessPath() const {
    if (type == Type::User)
        return "user";
    if (unionID.empty())
        Log::e("用户唯一标识为空");
    return unionID;
}

std::string CosArgs::MakeCosPath() const {
    // Identity files share one folder, so the owner abc gives user/abc.txt.
    if (type == Type::User)
        return Format("{0}/{1}.txt", GetAccessPath(), unionID);
    if (type == Type::CrashLog)
        return Format("{0}/logdata{1}.zip", GetAccessPath(), Tools::GetStringTime("yyyyMMddHHmmss"));
    return GetAccessPath() + "/clouddata.zip";
}

} // namespace quorin
