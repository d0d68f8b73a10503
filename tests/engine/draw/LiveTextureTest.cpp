#include "engine/draw/list/LiveTexture.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace quorin {
namespace {

/// The pages of `bytes` that hold memory of their own.
std::size_t CountHeldPages(std::span<const std::uint8_t> bytes) {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(bytes.data()) / pageSize * pageSize;
    const auto end = reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size());
    std::vector<unsigned char> held((end - first + pageSize - 1) / pageSize);
    EXPECT_EQ(mincore(reinterpret_cast<void*>(first), end - first, held.data()), 0);
    std::size_t count = 0;
    for (const unsigned char page : held)
        count += page & 1;
    return count;
}

// A page of glyphs is filled a shelf at a time, from the top: until its glyphs reach a row, the row holds no
// memory, and it reads clear, as a new texture does.
TEST(LiveTextureTest, AGlyphPageHoldsMemoryOnlyForTheRowsWritten) {
    constexpr int kSide = 1024;
    LiveTexture page(kSide, kSide, LiveTexture::Channels::WhiteCoverage);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 40; ++x)
            page.Set(x, y, Texel::White(200));
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    EXPECT_LE(CountHeldPages(page.GetCoverage()), 2 + 8 * kSide / pageSize);
    EXPECT_EQ(page.Get(3, 5), Texel::White(200));
    EXPECT_EQ(page.Get(3, 900), Texel{});
    EXPECT_EQ(page.Get(kSide - 1, kSide - 1), Texel{});
    const LiveTexture::Rows rows = page.TakeChangedRows();
    EXPECT_EQ(rows.begin, 0);
    EXPECT_EQ(rows.end, kSide) << "a new page is uploaded whole, clear where nothing was written";

    LiveTexture colours(300, 300);
    colours.Set(299, 299, Texel{1, 2, 3, 4});
    EXPECT_EQ(colours.Get(0, 0), Texel{});
    EXPECT_EQ(colours.Get(299, 299), (Texel{1, 2, 3, 4}));
}

} // namespace
} // namespace quorin
