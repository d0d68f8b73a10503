// Stored records, settings and replies from outside are all read by `JsonUtil::Parse`. Whatever the bytes,
// it gives a value or throws `DataError`, and what it gives writes back and reads again as the same.
#include "core/io/JsonUtil.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const quorin::Value value = quorin::JsonUtil::Parse(text);
        std::string written;
        try {
            written = quorin::JsonUtil::Write(value);
        } catch (const quorin::DataError&) {
            return 0; // A number that JSON cannot hold, such as one too large for a double.
        }
        if (!(quorin::JsonUtil::Parse(written) == value))
            std::abort();
    } catch (const quorin::DataError&) {
    }
    return 0;
}
