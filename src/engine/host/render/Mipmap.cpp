/*
 * Makes RGBA pictures smaller, either to the next mipmap level or by any scale below one. Halving
 * works out once per side which two texels each result samples, then blends along the rows and
 * between them; `HalvePicture` does so on a whole picture and `HalvingRows` on rows as they come,
 * with the same arithmetic. `ShrinkingRows` instead adds up weighted texels and divides by the
 * area they cover. Both row classes take rows from the top down and hand each result to their
 * callback in one reused buffer, so a receiver that keeps a row must copy it.
 */
#include "engine/host/render/Mipmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorin {
namespace {

constexpr int kChannels = 4;
/// Blend weights are counted in 256ths, and each blend is rounded, as the graphics driver's filter does.
constexpr int kWholeWeight = 256;

using Tap = HalvingRows::Tap;

// Maps the centre of each smaller texel back to the larger side. From 5 to 2 the step is 2.5: the
// centres 0.75 and 3.25 give the taps {0, 1, 192} and {3, 4, 64}. From 2 to 1 the weight is 128, a
// half.
std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps;
    taps.reserve(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int index = 0; index < to; ++index) {
        const float centre = std::max((static_cast<float>(index) + 0.5f) * step - 0.5f, 0.0f);
        const float below = std::floor(centre);
        const int first = std::min(static_cast<int>(below), from - 1);
        const auto weight = static_cast<int>(std::lround((centre - below) * kWholeWeight));
        // With a side of one texel both taps are that texel; without the limit the second would
        // lie past the end.
        taps.push_back({first, std::min(first + 1, from - 1), weight});
    }
    return taps;
}

// Rounds to the nearest: from 10 to 13 at weight 192 is (2560 + 576 + 128) / 256 = 12. For weights
// from 0 to 256 the sum stays positive even when `to` is the smaller, so the division rounds the
// same way in both directions.
int Blend(int from, int to, int weight) {
    return (from * kWholeWeight + (to - from) * weight + kWholeWeight / 2) / kWholeWeight;
}

/// The usual case, and twice as quick: every weight is a half, so each texel blends the four beneath it.
Bitmap HalveEvenPicture(std::span<const std::uint8_t> rgba, int width, int height) {
    Bitmap half{width / 2, height / 2, {}};
    half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * kChannels);
    const auto rowBytes = static_cast<std::size_t>(width) * kChannels;
    // Equals `Blend` at weight 128. The two rounds must stay separate, across and then down, to
    // match `BlendTexels`: 0, 1 over 0, 0 gives 1 and 0, then 1, while one division of all four
    // would give 0.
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

/// A texel of the smaller level from the rows `top` and `bottom` of the larger that `row` samples.
void BlendTexels(const std::uint8_t* top, const std::uint8_t* bottom, const std::vector<Tap>& columns,
                 const Tap& row, std::uint8_t* out) {
    // Blends across in each row before blending the two rows. Each step rounds, so another order
    // could change the result by one. `top` and `bottom` may be the same row, as in a picture one
    // row high.
    for (const Tap& column : columns)
        for (int channel = 0; channel < kChannels; ++channel) {
            const int upper = Blend(top[column.first * kChannels + channel],
                                    top[column.second * kChannels + channel], column.weight);
            const int lower = Blend(bottom[column.first * kChannels + channel],
                                    bottom[column.second * kChannels + channel], column.weight);
            *out++ = static_cast<std::uint8_t>(Blend(upper, lower, row.weight));
        }
}

} // namespace

HalvingRows::HalvingRows(int width, int height, Row row)
    : m_Width(width),
      m_Row(std::move(row)),
      m_Columns(TapsAlong(width, std::max(width / 2, 1))),
      m_Rows(TapsAlong(height, std::max(height / 2, 1))) {
    m_Out.resize(m_Columns.size() * kChannels);
}

// Copies the row, so the caller may reuse its buffer at once. With 5 rows halved to 2, the first
// result samples rows 0 and 1 and goes out on the second call; the other samples rows 3 and 4 and
// goes out on the fifth.
void HalvingRows::Add(std::span<const std::uint8_t> rgba) {
    m_Kept.emplace_back(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(m_Width) * kChannels);
    ++m_Read;
    while (m_Made < HalfHeight() && m_Rows[static_cast<std::size_t>(m_Made)].second < m_Read) {
        const Tap& row = m_Rows[static_cast<std::size_t>(m_Made)];
        // Taps count rows of the whole picture, while `m_Kept` starts at `m_FirstKept`.
        BlendTexels(m_Kept[static_cast<std::size_t>(row.first - m_FirstKept)].data(),
                    m_Kept[static_cast<std::size_t>(row.second - m_FirstKept)].data(), m_Columns, row,
                    m_Out.data());
        m_Row(m_Out, m_Made++);
        // The rows above the next one's first are done with.
        const int next = m_Made < HalfHeight() ? m_Rows[static_cast<std::size_t>(m_Made)].first : m_Read;
        // The next result's first row may not have come yet: of 5 rows, after rows 0 and 1 the
        // next needed is 3, but only two are held to drop. Row 2 is then kept until the last
        // result is made, and `m_FirstKept` stays in step with what was really erased.
        const int done = std::min(next - m_FirstKept, static_cast<int>(m_Kept.size()));
        m_Kept.erase(m_Kept.begin(), m_Kept.begin() + done);
        m_FirstKept += done;
    }
}

Bitmap HalvePicture(std::span<const std::uint8_t> rgba, int width, int height) {
    // Both sides must be even; one odd side gives weights other than a half and needs the taps
    // below.
    if (width % 2 == 0 && height % 2 == 0)
        return HalveEvenPicture(rgba, width, height);
    Bitmap half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * kChannels);
    const std::vector<Tap> columns = TapsAlong(width, half.width);
    const std::vector<Tap> rows = TapsAlong(height, half.height);
    const auto rowAt = [&](int y) { return &rgba[static_cast<std::size_t>(y) * width * kChannels]; };
    std::uint8_t* out = half.rgba.data();
    for (const Tap& row : rows) {
        BlendTexels(rowAt(row.first), rowAt(row.second), columns, row, out);
        out += columns.size() * kChannels;
    }
    return half;
}

// 100 texels at 0.07 come to slightly more than 7 in floating point and would round up to 8
// without the allowance. 10 texels at 0.25 are 2.5, so 3, and with a margin of 2 the side is 7.
int ShrinkingRows::Side(int side, double scale, int margin) {
    // A hair below a whole number of texels is that number, not one more.
    constexpr double kRounding = 1e-6;
    return static_cast<int>(std::ceil(side * scale - kRounding)) + 2 * margin;
}

// The callback already runs in here for the margin rows at the top, so whatever it writes to must
// be ready before construction.
ShrinkingRows::ShrinkingRows(int width, int height, double scale, int margin, Row row)
    : m_Width(width),
      m_Height(height),
      m_Scale(scale),
      m_Margin(margin),
      m_InnerWidth(Side(width, scale, 0)),
      m_InnerHeight(Side(height, scale, 0)),
      m_Row(std::move(row)) {
    m_ColumnWeights.assign(static_cast<std::size_t>(m_InnerWidth), 0);
    // Each texel of the larger picture spans less than one of the smaller: it lies in one or two.
    for (int x = 0; x < width; ++x) {
        const double from = x * scale;
        const double to = (x + 1) * scale;
        const int first = std::min(static_cast<int>(std::floor(from)), m_InnerWidth - 1);
        // At scale 0.4 the texel 2 spans 0.8 to 1.2: 0.2 of it falls in column 0 and 0.2 in column
        // 1.
        const auto firstWeight = static_cast<float>(std::min(to, first + 1.0) - from);
        const float secondWeight =
            first + 1 < m_InnerWidth ? static_cast<float>(std::max(to - (first + 1.0), 0.0)) : 0;
        m_Columns.push_back({first, firstWeight, secondWeight});
        // The total that each column receives, which `Send` divides by. Three texels at 0.5 fill
        // the first column to 1 but the second only to 0.5; dividing by the real total keeps that
        // edge from coming out darker.
        m_ColumnWeights[static_cast<std::size_t>(first)] += firstWeight;
        if (secondWeight > 0)
            m_ColumnWeights[static_cast<std::size_t>(first) + 1] += secondWeight;
    }
    m_Sums.assign(static_cast<std::size_t>(m_InnerWidth) * kChannels, 0);
    m_NextSums = m_Sums;
    m_Out.assign(static_cast<std::size_t>(m_InnerWidth + 2 * margin) * kChannels, 0);
    for (int top = 0; top < margin; ++top)
        m_Row(m_Out, top);
}

void ShrinkingRows::AddRow(const std::uint8_t* rgba, std::vector<float>& sums, float weight) {
    for (int x = 0; x < m_Width; ++x) {
        const Column& column = m_Columns[static_cast<std::size_t>(x)];
        float* first = &sums[static_cast<std::size_t>(column.first) * kChannels];
        for (int channel = 0; channel < kChannels; ++channel) {
            const float value = static_cast<float>(rgba[x * kChannels + channel]) * weight;
            first[channel] += value * column.firstWeight;
            // The last column has no second weight, so this test also keeps the write inside
            // `sums`.
            if (column.secondWeight > 0)
                first[kChannels + channel] += value * column.secondWeight;
        }
    }
}

void ShrinkingRows::Send(std::vector<float>& sums, float weight, int top) {
    for (int x = 0; x < m_InnerWidth; ++x) {
        // The area behind the sums is column weight times row weight. The lower limit avoids a
        // division by zero.
        const float whole = std::max(m_ColumnWeights[static_cast<std::size_t>(x)] * weight, 1e-6f);
        for (int channel = 0; channel < kChannels; ++channel) {
            const float mean = sums[static_cast<std::size_t>(x) * kChannels + channel] / whole;
            // Only the inner texels are written, so the margins left and right keep the zeros from
            // the constructor.
            m_Out[static_cast<std::size_t>(m_Margin + x) * kChannels + channel] =
                static_cast<std::uint8_t>(std::clamp(std::lround(mean), 0L, 255L));
        }
    }
    m_Row(m_Out, m_Margin + top);
    // The buffer is used again for a later row, and `AddRow` only adds to it.
    std::ranges::fill(sums, 0.0f);
}

// Rows may come in pieces of any number, but each piece should hold whole rows: an incomplete one
// at its end is not read. Rows beyond the height are ignored.
void ShrinkingRows::Add(std::span<const std::uint8_t> rgba) {
    const auto rowBytes = static_cast<std::size_t>(m_Width) * kChannels;
    for (std::size_t at = 0; at + rowBytes <= rgba.size() && m_Read < m_Height; at += rowBytes, ++m_Read) {
        const double from = m_Read * m_Scale;
        const double to = (m_Read + 1) * m_Scale;
        const int first = std::min(static_cast<int>(std::floor(from)), m_InnerHeight - 1);
        // The row being made is finished once a row of the larger picture begins below it.
        if (first > m_Made) {
            Send(m_Sums, m_Weight, m_Made);
            // What already fell into the next row becomes the current sums, and the cleared buffer
            // takes its place. At scale 0.4, row 3 starts at 1.2 and sends row 0 with weight 0.4 +
            // 0.4 + 0.2 = 1; the 0.2 that row 2 left below carries over. One step is enough,
            // because with a scale below one the place moves down by at most one row.
            std::swap(m_Sums, m_NextSums);
            m_Weight = m_NextWeight;
            m_NextWeight = 0;
            ++m_Made;
        }
        const auto firstWeight = static_cast<float>(std::min(to, first + 1.0) - from);
        AddRow(&rgba[at], m_Sums, firstWeight);
        m_Weight += firstWeight;
        const float secondWeight =
            first + 1 < m_InnerHeight ? static_cast<float>(std::max(to - (first + 1.0), 0.0)) : 0;
        if (secondWeight > 0) {
            AddRow(&rgba[at], m_NextSums, secondWeight);
            m_NextWeight += secondWeight;
        }
    }
}

// `Add` sends a row only when a later one begins below it, so the last is still waiting here.
void ShrinkingRows::Finish() {
    if (m_Made < m_InnerHeight) {
        Send(m_Sums, m_Weight, m_Made);
        ++m_Made;
    }
    // The last source row may reach into one more: 3 rows at 0.4 end at 1.2, so the second row has
    // only the 0.2 in `m_NextSums`.
    if (m_Made < m_InnerHeight && m_NextWeight > 0) {
        Send(m_NextSums, m_NextWeight, m_Made);
        ++m_Made;
    }
    // The buffer still holds the last row sent and must be clear for the bottom margin.
    std::ranges::fill(m_Out, std::uint8_t{0});
    for (int bottom = 0; bottom < m_Margin; ++bottom)
        m_Row(m_Out, m_Margin + m_InnerHeight + bottom);
}

} // namespace quorin
