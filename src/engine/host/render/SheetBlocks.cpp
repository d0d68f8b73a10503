#include "engine/host/render/SheetBlocks.h"

#include <algorithm>
#include <cstring>

namespace quorin::texture_cache {
namespace {

constexpr std::size_t kTexelBytes = 4;

} // namespace

BlockRows::BlockRows(int width, Upload upload)
    : m_Width(width),
      m_BlockWidth(ToSteps(width, kBlockTexels)),
      m_Upload(std::move(upload)),
      m_Band(static_cast<std::size_t>(m_BlockWidth) * kBlockTexels * kTexelBytes) {}

void BlockRows::Add(std::span<const std::uint8_t> rgba) {
    const std::size_t rowBytes = static_cast<std::size_t>(m_Width) * kTexelBytes;
    const std::size_t blockRowBytes = static_cast<std::size_t>(m_BlockWidth) * kTexelBytes;
    const std::size_t rows = rowBytes == 0 ? 0 : rgba.size() / rowBytes;
    std::size_t row = 0;
    // Whole bands that the rows hold are sent as they stand where no column is to be added.
    if (m_Rows == 0 && m_BlockWidth == m_Width) {
        const std::size_t whole = rows / kBlockTexels * kBlockTexels;
        if (whole > 0) {
            m_Upload(m_Top, m_BlockWidth, static_cast<int>(whole), rgba.first(whole * rowBytes));
            m_Top += static_cast<int>(whole);
            row = whole;
        }
    }
    for (; row < rows; ++row) {
        std::memcpy(&m_Band[static_cast<std::size_t>(m_Rows) * blockRowBytes], &rgba[row * rowBytes],
                    rowBytes);
        if (++m_Rows == kBlockTexels)
            Send();
    }
}

void BlockRows::Finish() {
    if (m_Rows > 0)
        Send();
}

void BlockRows::Send() {
    m_Upload(m_Top, m_BlockWidth, kBlockTexels, m_Band);
    m_Top += kBlockTexels;
    m_Rows = 0;
    // What the next band lacks is clear, as are the columns beyond its rows.
    std::ranges::fill(m_Band, 0);
}

} // namespace quorin::texture_cache
