/*
 * Passes every draw to the one `Random` held in `App`, so the order of calls decides what a seeded
 * run gives. The text versions read their cells as whole numbers and share one helper, while the
 * 64-bit version draws a float and casts it back.
 */
#include "core/math/RandomPicks.h"

#include "core/log/LLog.h"
#include "core/log/Log.h"
#include "core/text/Conversions.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"

namespace quorin {
namespace {

// One cell is its own result and no cell gives 0. Cells "7" and "3" are sorted first, so the draw
// gives 3 to 6.
int DrawBetweenCells(std::span<const std::string> bounds) {
    if (bounds.size() < 2)
        return bounds.empty() ? 0 : ToInt(bounds[0]);
    const int first = ToInt(bounds[0]);
    const int second = ToInt(bounds[1]);
    return RandomRange(std::min(first, second), std::max(first, second));
}

} // namespace

int RandomRange(int min, int max) {
    return App::Get<Random>().Range(min, max);
}

float RandomRange(float min, float max) {
    return App::Get<Random>().Range(min, max);
}

float RandomUnit() {
    return RandomRange(0.0f, 1.0f);
}

std::size_t RandomIndex(std::size_t count) {
    return static_cast<std::size_t>(RandomRange(0, static_cast<int>(count)));
}

// A wrong count is logged but does not stop the draw: of three cells, the first two are used.
int RandStr2Int(std::span<const std::string> bounds) {
    if (bounds.size() != 2)
        LLog::e("", std::to_string(bounds.size()));
    return DrawBetweenCells(bounds);
}

float RandStr2Float(std::span<const std::string> bounds) {
    if (bounds.size() != 2)
        LLog::e("", Format("RandStr2Float 遇到长度不为2的数组 {0}", bounds.size()));
    return static_cast<float>(DrawBetweenCells(bounds));
}

std::int64_t ToRandomValue(std::span<const std::int64_t> bounds) {
    if (bounds.size() != 2) {
        Log::e("==数组长度不够或者为空");
        return 0;
    }
    // The added 1 gives the second bound a full unit of its own: bounds 3 and 5 draw from 3 to 6.
    const float drawn = RandomRange(static_cast<float>(bounds[0]), static_cast<float>(bounds[1]) + 1);
    return SaturatingCast<std::int64_t>(drawn);
}

std::int64_t ToRandomValue(std::span<const std::string> bounds) {
    return ToRandomValue(Select(bounds, [](const std::string& cell) { return ToLong(cell); }));
}

} // namespace quorin
