#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace quorin {

/// The next smaller level of a texture's mipmaps, from `width` by `height` premultiplied RGBA texels: half as
/// wide and as high, rounded down but at least one texel, each texel the filtered sample that the graphics
/// card's own halving takes (the mean of four where both sides are even).
Bitmap HalvePicture(std::span<const std::uint8_t> rgba, int width, int height);

/// `HalvePicture` a row at a time as the rows come, to the texel the same: each row of the smaller level
/// goes to `row` with its place as soon as the two rows it samples are in, and only those are kept, so
/// that a large sprite wanted at a smaller level is never held whole at its full size.
class HalvingRows {
public:
    using Row = std::function<void(std::span<const std::uint8_t> rgba, int top)>;
    /// Where a texel of the smaller level samples the larger one along one side: the two texels either
    /// side of the point, and the weight of the second in 256ths.
    struct Tap {
        int first = 0;
        int second = 0;
        int weight = 0;
    };

    HalvingRows(int width, int height, Row row);
    /// The next row of the larger picture, `width` texels.
    void Add(std::span<const std::uint8_t> rgba);

    int HalfWidth() const { return static_cast<int>(m_Columns.size()); }
    int HalfHeight() const { return static_cast<int>(m_Rows.size()); }
    /// The rows of the larger picture kept to sample from.
    int KeptRows() const { return static_cast<int>(m_Kept.size()); }

private:
    int m_Width;
    Row m_Row;
    std::vector<Tap> m_Columns;
    std::vector<Tap> m_Rows;
    /// The rows of the larger picture from `m_FirstKept` on.
    std::vector<std::vector<std::uint8_t>> m_Kept;
    int m_FirstKept = 0;
    int m_Read = 0;
    int m_Made = 0;
    std::vector<std::uint8_t> m_Out;
};

/// A picture of premultiplied RGBA texels made smaller by a `scale` below one, a few rows at a time as they
/// come: each texel of the smaller picture is the mean of what it covers of the larger, `ceil(side * scale)`
/// texels a side, with `margin` clear texels around them. Each finished row goes to `row` with its place.
class ShrinkingRows {
public:
    using Row = std::function<void(std::span<const std::uint8_t> rgba, int top)>;

    ShrinkingRows(int width, int height, double scale, int margin, Row row);
    /// The next rows of the larger picture, `width` texels each.
    void Add(std::span<const std::uint8_t> rgba);
    /// After the last row of the larger picture.
    void Finish();

    /// The sides of the smaller picture with its margins.
    static int Side(int side, double scale, int margin);

private:
    struct Column {
        int first = 0;
        float firstWeight = 0;
        float secondWeight = 0;
    };

    void AddRow(const std::uint8_t* rgba, std::vector<float>& sums, float weight);
    void Send(std::vector<float>& sums, float weight, int top);

    int m_Width;
    int m_Height;
    double m_Scale;
    int m_Margin;
    int m_InnerWidth;
    int m_InnerHeight;
    Row m_Row;
    std::vector<Column> m_Columns;
    std::vector<float> m_ColumnWeights;
    /// The sums of the row being made and of the one after it, and the weights of the rows in each.
    std::vector<float> m_Sums;
    std::vector<float> m_NextSums;
    float m_Weight = 0;
    float m_NextWeight = 0;
    int m_Made = 0;
    int m_Read = 0;
    std::vector<std::uint8_t> m_Out;
};

} // namespace quorin
