/*
 * Collects the latest answer of each source and passes a time to `GetServerTime` as soon as two
 * different sources agree.
 */
#include "core/time/ServerTimeUtil.h"

#include "core/time/GetServerTime.h"
#include "engine/base/App.h"
#include "engine/base/OrderedMap.h"

#include <cstdlib>

namespace quorin::ServerTimeUtil {
namespace {

constexpr std::int64_t kAgreementSeconds = 100;

struct TimeReports {
    OrderedMap<std::string, std::int64_t> timeDic;
};

} // namespace

void AddTime(const std::string& source, std::int64_t seconds) {
    if (GetServerTime::IsGetServerTime()) {
        return;
    }
    auto& timeDic = App::Get<TimeReports>().timeDic;
    // A repeated answer replaces the old one, so a source cannot become its own partner.
    timeDic[source] = seconds;
    for (const auto& [name, time] : timeDic) {
        for (const auto& [partnerName, partnerTime] : timeDic) {
            // The limit is exclusive: 99 seconds apart agree, 100 do not.
            if (partnerName != name && std::abs(time - partnerTime) < kAgreementSeconds) {
                GetServerTime::SetGetTime(time);
                return;
            }
        }
    }
}

} // namespace quorin::ServerTimeUtil
