/*
 * Answers two paths of the service "web": the real-name credentials, taken from the same
 * RealNameService that later checks them, and a list of holidays for the current year. The request
 * type is not looked at, and other paths get 404.
 */
#include "standins/net/WebService.h"

#include "core/dates/DateTimeExtension.h"
#include "core/io/JsonUtil.h"
#include "core/net/Url.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"
#include "standins/net/RealNameService.h"
#include "standins/net/StandInTransport.h"

namespace quorin::WebService {
namespace {

/// This year's holidays that have a fixed date. Those of the lunar calendar are announced year by year.
NetworkReply AnswerCalendar() {
    // Taken in local time, so around New Year it can differ from the UTC year.
    const std::string year =
        ToDateTime(App::Get<Clock>().UnixSeconds(), /*localTime=*/true).value().ToString("yyyy");
    Value::List holidays;
    // Month and day, appended to the year: in 2025, "0501" becomes "20250501".
    for (const char* day : {"0101", "0501", "0502", "1001", "1002", "1003"})
        holidays.emplace_back(year + day);
    return {.status = 200,
            .body = JsonUtil::Write(Value::Map{{"holiday", holidays}, {"notrestday", Value::List()}})};
}

} // namespace

void Install(StandInTransport& network) {
    network.Serve("web", &Answer);
}

NetworkReply Answer(const HttpRequest& request) {
    const std::string path = SplitUrl(request.url).path;
    if (path == "/api/get_authentication_setting.php")
        return App::Get<RealNameService>().AnswerSetting();
    if (path == "/api/getHolidayDate.php")
        return AnswerCalendar();
    return {.status = 404};
}

} // namespace quorin::WebService
