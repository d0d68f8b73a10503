/*
 * Measures how fast JSON is read and written, on data made up in memory so that no file access is
 * timed. Both measurements prepare their input before the clock starts, repeat the work five times
 * and divide the size of the text by the shortest time.
 */
#include "bench/JsonBench.h"

#include "core/io/JsonUtil.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

namespace quorin {
namespace {

/// Like a record that lists what the player has: ids, counts, times, flags.
std::string ManySmallObjects(std::size_t bytes) {
    std::string json = R"({"Items_": [)";
    // The size is tested before each object is added, so the text ends up a little longer than
    // asked; 0 bytes gives an empty list.
    for (int i = 0; json.size() < bytes; ++i)
        json += Format(
            R"({0}{{"id": "item{1}", "count": {2}, "time": {3}, "rate": 0.25, "seen": [true, false]}})",
            i == 0 ? "" : ", ", 1000 + i, i % 97, 1'800'000'000 + i);
    return json + R"(], "Version": 3})";
}

} // namespace

double MeasureJsonMegabytesPerSecond(std::size_t bytes) {
    constexpr int kRuns = 5;
    const std::string json = ManySmallObjects(bytes);
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const Value value = JsonUtil::Parse(json);
        // Other work on the machine can only lengthen a run, so the shortest is the steadiest
        // figure.
        fastest = std::min(fastest,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // Uses the real length, not the one asked for: 3.4 million bytes in 0.02 seconds make 170.
    return static_cast<double>(json.size()) / 1e6 / fastest;
}

double MeasureJsonWriteMegabytesPerSecond(int keys) {
    constexpr int kRuns = 5;
    Value::Map texts;
    for (int i = 0; i < keys; ++i)
        texts.emplace_back(Format("key{0}", i), Format("text {0}", i));
    const Value record(Value::Map{{"datas", std::move(texts)}});
    double fastest = std::numeric_limits<double>::max();
    std::size_t bytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        // The length is known only once the record is written.
        bytes = JsonUtil::Write(record).size();
        fastest = std::min(fastest,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return static_cast<double>(bytes) / 1e6 / fastest;
}

} // namespace quorin
