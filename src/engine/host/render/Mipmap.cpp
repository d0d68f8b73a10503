#include "engine/host/render/Mipmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorin {
namespace {

constexpr int kChannels = 4;
/// Blend weights are counted in 256ths, and each blend is rounded, as the graphics driver's filter does.
constexpr int kWholeWeight = 256;

/// Where a texel of the smaller level samples the larger one along one side: the two texels either side
/// of the point, and the weight of the second.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps;
    taps.reserve(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int index = 0; index < to; ++index) {
        const float centre = std::max((static_cast<float>(index) + 0.5f) * step - 0.5f, 0.0f);
        const float below = std::floor(centre);
        const int first = std::min(static_cast<int>(below), from - 1);
        const auto weight = static_cast<int>(std::lround((centre - below) * kWholeWeight));
        taps.push_back({first, std::min(first + 1, from - 1), weight});
    }
    return taps;
}

int Blend(int from, int to, int weight) {
    return (from * kWholeWeight + (to - from) * weight + kWholeWeight / 2) / kWholeWeight;
}

/// The usual case, and twice as quick: every weight is a half, so each texel blends the four beneath it.
Bitmap HalveEvenPicture(std::span<const std::uint8_t> rgba, int width, int height) {
    Bitmap half{width / 2, height / 2, {}};
    half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * kChannels);
    const auto rowBytes = static_cast<std::size_t>(width) * kChannels;
    const auto mean = [](int from, int to) { return (from + to + 1) / 2; };
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = &rgba[2 * static_cast<std::size_t>(y) * rowBytes];
        const std::uint8_t* bottom = top + rowBytes;
        for (int x = 0; x < half.width; ++x, top += 2 * kChannels, bottom += 2 * kChannels)
            for (int channel = 0; channel < kChannels; ++channel)
                *out++ = static_cast<std::uint8_t>(mean(mean(top[channel], top[channel + kChannels]),
                                                        mean(bottom[channel], bottom[channel + kChannels])));
    }
    return half;
}

} // namespace

Bitmap HalvePicture(std::span<const std::uint8_t> rgba, int width, int height) {
    if (width % 2 == 0 && height % 2 == 0)
        return HalveEvenPicture(rgba, width, height);
    Bitmap half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    half.rgba.reserve(static_cast<std::size_t>(half.width) * half.height * kChannels);
    const std::vector<Tap> columns = TapsAlong(width, half.width);
    const std::vector<Tap> rows = TapsAlong(height, half.height);
    const auto at = [&](int x, int y, int channel) -> int {
        return rgba[(static_cast<std::size_t>(y) * width + x) * kChannels + channel];
    };
    for (const Tap& row : rows)
        for (const Tap& column : columns)
            for (int channel = 0; channel < kChannels; ++channel) {
                const int top = Blend(at(column.first, row.first, channel),
                                      at(column.second, row.first, channel), column.weight);
                const int bottom = Blend(at(column.first, row.second, channel),
                                         at(column.second, row.second, channel), column.weight);
                half.rgba.push_back(static_cast<std::uint8_t>(Blend(top, bottom, row.weight)));
            }
    return half;
}

} // namespace quorin
