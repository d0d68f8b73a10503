/*
 * Joins id, random number and suffix: 42 with "x" may give "421234x". Without a suffix, a second
 * random number takes its place.
 */
#include "ui/widgets/small/HashKey.h"

#include "core/math/RandomPicks.h"
#include "engine/base/Format.h"

namespace quorin {

std::string HashKey::Create(int instanceId, std::string_view keyAppend) {
    const auto fourDigits = [] { return std::to_string(RandomRange(1000, 10000)); };
    const std::string suffix = keyAppend.empty() ? fourDigits() : std::string(keyAppend);
    return Format("{0}{1}{2}", instanceId, fourDigits(), suffix);
}

} // namespace quorin
