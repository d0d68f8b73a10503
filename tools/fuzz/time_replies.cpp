// Replies of the time sources come from servers that may be down, or answer with anything. Every reader
// gives Unix seconds or 0, and never a time before 1970.
#include "core/time/TimeReplies.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorin::TimeReplies;
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    for (const auto parse :
         {Taobao_Parse, QQVideo_Parse, Suning_Parse, Morvane_Parse, Akamai_Parse, Google_Parse, Ntp_Parse})
        if (parse(reply) < 0)
            std::abort();
    return 0;
}
